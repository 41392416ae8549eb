#!/usr/bin/env bash
# The program's command line as a user meets it, with no display at all:
# --help and --version print and end, a wrong command line is refused on
# standard error with exit 2, and neither touches the window system.
#   parancssor_test.sh PROGRAM
set -u
prog=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba() { echo "FAIL: $*"; exit 1; }

# fut LANGUAGE ARGS...: runs the program with no display; its exit status
# in $kod, its output in $ki and $hibaki.
fut() {
  local nyelv=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" LANGUAGE="$nyelv" \
    "$prog" "$@" >"$tmp/ki" 2>"$tmp/hiba"
  kod=$?
  ki=$(cat "$tmp/ki")
  hibaki=$(cat "$tmp/hiba")
}

fut hu --help
[ "$kod" = 0 ] || hiba "--help exited with $kod: $hibaki"
[ -z "$hibaki" ] || hiba "--help wrote on stderr: $hibaki"
case "$ki" in "Használat: szovegkereses "*"--nagyitas N"*"--version"*) ;; *) hiba "--help printed: $ki" ;; esac
echo "ok   --help with no display"

fut en -h
case "$ki" in "Usage: szovegkereses "*) ;; *) hiba "-h on an English system printed: $ki" ;; esac
fut hu --nyelv en --help
case "$ki" in "Usage: szovegkereses "*) ;; *) hiba "--nyelv en --help printed: $ki" ;; esac
echo "ok   the help in the chosen language"

fut hu --version
[ "$kod" = 0 ] && [ -z "$hibaki" ] || hiba "--version: exit $kod, stderr $hibaki"
[[ "$ki" =~ ^szovegkereses\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || hiba "--version printed: $ki"
echo "ok   --version: $ki"

# elutasit LANGUAGE MESSAGE ARGS...
elutasit() {
  local nyelv=$1 vart=$2
  shift 2
  fut "$nyelv" "$@"
  [ "$kod" = 2 ] || hiba "$* exited with $kod"
  [ -z "$ki" ] || hiba "$* wrote on stdout: $ki"
  [ "$hibaki" = "$vart" ] || hiba "$* said: $hibaki"
}
elutasit hu "szovegkereses: Ismeretlen kapcsoló: --nincs" --nincs
elutasit en "szovegkereses: Unknown option: --nincs" --nincs
elutasit hu "szovegkereses: Fölösleges argumentum: b.szklecke" a.szklecke b.szklecke
elutasit hu "szovegkereses: A --nagyitas értéke 100 és 300 közötti egész szám legyen: 400" \
  --nagyitas 400
elutasit en "szovegkereses: The value of --nagyitas must be a whole number from 100 to 300: 400" \
  --nagyitas 400
elutasit hu "szovegkereses: A(z) --nagyitas után hiányzik az érték." --nagyitas
echo "ok   an unknown option, a second file, a zoom out of bounds: exit 2 with no display"
