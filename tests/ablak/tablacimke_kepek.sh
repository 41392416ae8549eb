#!/usr/bin/env bash
# The table labels' tests in a real X server, keeping their pictures (the
# window with a long pattern's labels, the full-table views, the labels of
# an earlier pattern; Hungarian and English) in the folder given second.
set -u
teszt=$1
kimenet=$2
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
xvfb_indit
mkdir -p "$kimenet"
SZK_KEPEK="$kimenet" "$teszt" >"$tmp/ki" 2>&1 || { cat "$tmp/ki"; hiba "the table label tests failed"; }
for f in tablacimke-hu tablacimke-en tablanezet-bm-hu tablanezet-kmp-en tablacimke-regi-en; do
  [ -s "$kimenet/$f.png" ] || hiba "no picture $f.png"
done
echo "pictures in $kimenet"
