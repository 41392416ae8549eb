#!/usr/bin/env bash
# The user's typing during a search, with real X events in Xvfb: "Keress!"
# beside the upper pane at 200 ms a step, a click at the start of the pane's
# second line, 0.7 s, then "Q". The steps meanwhile show beside the caret,
# the "Q" lands where the click put it and replaces nothing, and the search
# stops with the count so far and a note in its row. In Hungarian and in
# English; the pictures go to the folder given as the second argument.
set -u
proba=$1
kimenet=${2:-.}
mkdir -p "$kimenet"
source "$(dirname "${BASH_SOURCE[0]}")/../../xvfb.sh"
xvfb_indit
for nyelv in hu en; do
  "$proba" --nyelv "$nyelv" "$kimenet/szerkesztes_$nyelv.png" >"$tmp/ki" 2>"$tmp/hiba" &
  prog_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/ki" ] && break; sleep 0.1; done
  read -r gx gy sx sy <"$tmp/ki"
  xdotool mousemove --sync "$gx" "$gy" click 1
  sleep 0.5
  xdotool mousemove --sync "$sx" "$sy" click 1
  sleep 0.7
  xdotool type "Q"
  wait "$prog_pid"
  prog_pid=""
  ertek() { grep -m1 "^$1 " "$tmp/ki" | cut -d' ' -f2-; }
  [ "$(ertek BAJTOK_EGYEZNEK)" = 1 ] || hiba "$nyelv: the pane's bytes are not the text with Q at line 2: $(cat "$tmp/ki")"
  [ "$(ertek KURZOR_MARADT)" = 1 ] || hiba "$nyelv: a step moved the user's caret: $(cat "$tmp/ki")"
  [ "$(ertek LEPESEK)" -ge 2 ] || hiba "$nyelv: fewer than two steps between the click and the key: $(cat "$tmp/ki")"
  [ "$(ertek TOVABB)" = 0 ] || hiba "$nyelv: the stopped search enabled Tovább"
  case $nyelv in
    hu) vart="A keresés leállt: a szöveg megváltozott"; szam="Hasonlításszám: [0-9]+" ;;
    en) vart="Search stopped: the text was changed"; szam="Comparisons: [0-9]+" ;;
  esac
  [ "$(ertek MEGJEGYZES)" = "$vart" ] || hiba "$nyelv: the row says '$(ertek MEGJEGYZES)'"
  [[ "$(ertek FELIRAT)" =~ ^$szam$ ]] || hiba "$nyelv: the counter reads '$(ertek FELIRAT)'"
  echo "ok   $nyelv: typed Q at the caret, $(ertek LEPESEK) steps shown beside it, $(ertek FELIRAT)"
done
