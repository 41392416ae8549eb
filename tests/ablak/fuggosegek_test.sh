#!/usr/bin/env bash
# The libraries each binary asks for at start (its NEEDED entries): the
# program, and the start-up benchmark's side that starts as the program
# does, take none of the experiment window's; its module takes them.
#   fuggosegek_test.sh MODULE PROGRAM...
set -u
hiba() { echo "FAIL: $*"; exit 1; }
kell() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

modul=$1
shift
m=$(kell "$modul")
for l in libQt6Charts libQt6Svg libQt6Widgets; do
  grep -q "^$l\.so" <<<"$m" || hiba "$(basename "$modul") does not ask for $l: $(echo $m)"
done
echo "ok   $(basename "$modul") asks for Qt Charts and Qt Svg"
for p in "$@"; do
  [ -n "$p" ] || continue  # a binary this build leaves out
  k=$(kell "$p")
  grep -q '^libQt6Widgets\.so' <<<"$k" || hiba "$(basename "$p"): no NEEDED entries read"
  if grep -E '^(libQt6Charts|libQt6Svg|libQt6OpenGL|libQt6OpenGLWidgets)\.so|kiserlet\.so' <<<"$k"; then
    hiba "$(basename "$p") asks at start for the experiment window's libraries"
  fi
  echo "ok   $(basename "$p") asks for none of them: $(echo $k)"
done
