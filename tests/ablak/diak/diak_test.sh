#!/usr/bin/env bash
# The slides with real X events in Xvfb: the upper search's example lesson
# presented with Page Down and Page Up, every question answered in the strip
# (typed, a character clicked in the pane, a choice clicked), a slide
# recorded with "Dia felvétele", Ctrl+S, and the file opened again giving the
# same slides. In Hungarian and in English, at 100 % on a 1024 × 768 screen
# and at 140 % on a larger one; the pictures go to the folder given as the
# second argument.
set -u
proba=$1
kimenet=${2:-.}
mkdir -p "$kimenet"
source "$(dirname "${BASH_SOURCE[0]}")/../../xvfb.sh"
sor() {
  for _ in $(seq 200); do
    grep -m1 "^$1" "$tmp/ki" && return
    sleep 0.1
  done
  hiba "$nyelv $z: no '$1' from the program: $(cat "$tmp/ki") $(cat "$tmp/hiba")" >&2
}
# Answers question k as the program says.
valaszol() {
  read -r _ _ dia fajta x y ir <<<"$(sor "KERDES $1 ")"
  xdotool mousemove --sync "$x" "$y" click 1
  if [ "$fajta" = szam ]; then
    xdotool type --delay 30 "$ir"
    xdotool key Return
  fi
}
for z in 100 140; do
  if [ "$z" = 100 ]; then export SZK_XVFB_KEPERNYO=1024x768x24; else export SZK_XVFB_KEPERNYO=1600x1200x24; fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  xvfb_indit
  for nyelv in hu en; do
    : >"$tmp/ki"
    rm -f "$kimenet/xvfb-diak-$nyelv-$z.szklecke"
    "$proba" --nyelv "$nyelv" "$z" "$kimenet/xvfb-diak-$nyelv-$z" >"$tmp/ki" 2>"$tmp/hiba" &
    prog_pid=$!
    # Slides 1-4, each question answered right, Page Down between them.
    k=1
    for dia in 1 2 3 4; do
      valaszol $k
      read -r _ k2 d _ <<<"$(sor "DIA $((k + 1)) ")"
      [ "$d" = "$dia" ] || hiba "$nyelv $z: at slide $d, not $dia"
      k=$((k + 2))
      [ "$dia" = 4 ] || xdotool key Next
    done
    pont=$(sor "DIA 8 " | cut -d' ' -f7-)
    [ "$pont" = "4 4" ] || hiba "$nyelv $z: score $pont, not 4 4"
    # Back with Page Up: slide 3 asks again.
    xdotool key Prior
    valaszol 9
    read -r _ _ d _ <<<"$(sor "DIA 10 ")"
    [ "$d" = 3 ] || hiba "$nyelv $z: Page Up went to $d, not 3"
    read -r _ x y <<<"$(sor FELVETEL)"
    xdotool mousemove --sync "$x" "$y" click 1
    felvett=$(sor FELVEVE)
    [ "$felvett" = "FELVEVE 6 4" ] || hiba "$nyelv $z: recorded: $felvett, not 6 slides, the new one 4th"
    xdotool key ctrl+s
    mentve=$(sor MENTVE)
    [ "$mentve" = "MENTVE 6 1" ] || hiba "$nyelv $z: saved: $mentve"
    ujra=$(sor UJRA)
    [ "$ujra" = "UJRA 6 1" ] || hiba "$nyelv $z: reopened: $ujra"
    wait "$prog_pid"
    prog_pid=""
    echo "ok   $nyelv $z %: presented, answered, recorded, saved and reopened"
    for f in dia1 dia3 dia4 eloadoi; do
      [ -s "$kimenet/xvfb-diak-$nyelv-$z-$f.png" ] || hiba "no picture $f in $nyelv at $z %"
    done
  done
done
