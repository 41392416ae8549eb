#!/usr/bin/env bash
# Performing a search and filling in a table with real X events in Xvfb:
# the lower search's steps clicked one by one (a CR LF break among them,
# the third click wrong), the score and the steps shown checked against the
# same search without the exercise; then the upper table's entries typed,
# one of them wrong. In Hungarian and in English; the pictures go to the
# folder given as the second argument.
set -u
proba=$1
kimenet=${2:-.}
mkdir -p "$kimenet"
source "$(dirname "${BASH_SOURCE[0]}")/../../xvfb.sh"
xvfb_indit
# Waits until the program printed a line starting with $1, and gives it.
sor() {
  for _ in $(seq 150); do
    grep -m1 "^$1" "$tmp/ki" && return
    sleep 0.1
  done
  hiba "$nyelv: no '$1' from the program: $(cat "$tmp/ki")" >&2
}
ertek() { grep -m1 "^$1 " "$tmp/ki" | cut -d' ' -f2-; }
for nyelv in hu en; do
  : >"$tmp/ki"
  "$proba" --nyelv "$nyelv" "$kimenet/xvfb-vegrehajtas-$nyelv" >"$tmp/ki" 2>"$tmp/hiba" &
  prog_pid=$!
  read -r _ x y <<<"$(sor KERESS)"
  xdotool mousemove --sync "$x" "$y" click 1
  for i in $(seq 0 7); do
    read -r _ _ x y <<<"$(sor "LEPES $i ")"
    xdotool mousemove --sync "$x" "$y" click 1
  done
  sor JO >/dev/null
  [ "$(ertek JO)" = 7 ] && [ "$(ertek OSSZES)" = 8 ] ||
    hiba "$nyelv: right steps $(ertek JO) of $(ertek OSSZES), not 7 of 8: $(cat "$tmp/ki")"
  [ "$(ertek KIEMELESEK_EGYEZNEK)" = 1 ] || hiba "$nyelv: the steps shown differ from the run without the exercise"
  echo "ok   $nyelv: 8 steps clicked, $(ertek VISSZAJELZES)"

  read -r _ x y <<<"$(sor TABLA)"
  xdotool mousemove --sync "$x" "$y" click 1
  # KMPTabla[5] … [1] of abcab are 1 2 3 3 3; the second is typed wrong.
  k=0
  for ertek in 1 4 3 3 3; do
    sor "KERDES $k " >/dev/null
    k=$((k + 1))
    xdotool type --delay 30 "$ertek"
    xdotool key Return
    if [ "$ertek" = 4 ]; then
      sor TABLA_ROSSZ_LATSZIK >/dev/null
      xdotool key space  # "Tovább", which the answer left focused
    fi
  done
  sor TABLAPONT >/dev/null
  [ "$(ertek TABLAPONT)" = "4 5" ] || hiba "$nyelv: table entries right: $(ertek TABLAPONT), not 4 of 5"
  sor KESZ >/dev/null
  wait "$prog_pid"
  prog_pid=""
  echo "ok   $nyelv: the table typed in, 4 of 5 right"
done
for f in rossz vege tabla; do
  for nyelv in hu en; do
    [ -s "$kimenet/xvfb-vegrehajtas-$nyelv-$f.png" ] || hiba "no picture $f in $nyelv"
  done
done
