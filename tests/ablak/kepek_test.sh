#!/usr/bin/env bash
# Window tests in a real X server that keep pictures for a person to look
# at: each test program given after the folder runs with SZK_KEPEK set to
# the folder, and every picture it takes must exist in both languages
# (NAME-hu.png and NAME-en.png).
set -u
kimenet=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
xvfb_indit
mkdir -p "$kimenet"
for teszt in "$@"; do
  SZK_KEPEK="$kimenet" "$teszt" >"$tmp/ki" 2>&1 || { cat "$tmp/ki"; hiba "$(basename "$teszt") failed"; }
done
db=0
for f in "$kimenet"/*-hu.png; do
  [ -s "${f%-hu.png}-en.png" ] || hiba "no English picture beside $(basename "$f")"
  db=$((db + 1))
done
[ "$db" -gt 0 ] || hiba "no pictures"
echo "pictures in $kimenet"
