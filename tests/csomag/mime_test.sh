#!/usr/bin/env bash
# The lesson files' MIME type as a desktop installs it: the database built
# from the package's MIME file maps *.szklecke to the type, and the desktop
# entry offers the program for that type with the file as its argument.
#   mime_test.sh DATA_DIR
set -u
data=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba() { echo "FAIL: $*"; exit 1; }
tipus=application/x-szovegkeresesek-lecke

mkdir -p "$tmp/mime/packages"
cp "$data/hu.szovegkeresesek.szovegkereses.xml" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" >"$tmp/log" 2>&1 || { cat "$tmp/log"; hiba "update-mime-database failed"; }
grep -qx "[0-9]*:$tipus:\*\.szklecke" "$tmp/mime/globs2" || hiba "*.szklecke is not $tipus"
grep -qx "$tipus application/json" "$tmp/mime/subclasses" || hiba "$tipus is no kind of JSON"
echo "ok   *.szklecke is $tipus"

asztal="$data/hu.szovegkeresesek.szovegkereses.desktop"
grep -qx "MimeType=$tipus;" "$asztal" || hiba "the desktop entry does not offer the program for $tipus"
grep -qx "Exec=szovegkereses %f" "$asztal" || hiba "the desktop entry does not pass the file"
echo "ok   the desktop entry opens lessons with the program"
