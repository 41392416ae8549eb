#!/usr/bin/env bash
# The real program in a real X server (Xvfb), driven by X events: it starts,
# shows its window, takes a typed pattern and text, runs a search on a click,
# opens the explanation panel and steps back and forth in it, refuses a pipe
# chosen in the file dialog, and ends on "Vége" during a long search at once
# with exit status 0; then starts in English by --nyelv and by the system's
# language, and in Hungarian by --nyelv over an English system; and last
# opens the experiment window, whose module it loads only then. Leaves
# screenshots in the folder given as the second argument.
set -u
program=$1
kimenet=${2:-.}
mkdir -p "$kimenet"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"

xvfb_indit

# Settings of the test's own, with a student remembered and the results in
# the test's folder: with no student the first counted answer asks for one.
export XDG_CONFIG_HOME="$tmp/beallitasok"
mkdir -p "$XDG_CONFIG_HOME/szovegkeresesek"
printf '[General]\ntanuloNev=E2E\ntanuloAzonosito=e2e\neredmenyMappa=%s\n' "$tmp" \
  >"$XDG_CONFIG_HOME/szovegkeresesek/szovegkereses.conf"

"$program" >"$tmp/prog.log" 2>&1 &
prog_pid=$!
ablak=$(xdotool search --sync --onlyvisible --name '^Szövegkeresések$' | head -n1)
[ -n "$ablak" ] || hiba "no window titled Szövegkeresések"
eval "$(xdotool getwindowgeometry --shell "$ablak")"
[ "$WIDTH" = 660 ] && [ "$HEIGHT" = 580 ] || hiba "window is ${WIDTH}x${HEIGHT}, not 660x580"
ax=$X
ay=$Y
echo "ok   window ${WIDTH}x${HEIGHT} at $X,$Y"
# Started without the experiment window's module and the chart libraries.
# (Qt Svg comes in just after the first paint all the same, through Qt's
# SVG image plugin, when the close button's glyph is looked up.)
grep -qE 'kiserlet\.so|libQt6Charts|libQt6OpenGL' "/proc/$prog_pid/maps" \
  && hiba "the experiment module or its libraries are loaded at start"
echo "ok   no experiment module, Qt Charts or Qt OpenGL at start"

katt() { xdotool mousemove --sync $((ax + $1)) $((ay + $2)) click 1; sleep 0.3; }
kep() { import -window root -crop "660x580+${ax}+${ay}" +repage "$1"; }

katt 150 46                      # the pattern field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "keres"
katt 350 440                     # the lower pane
xdotool type --delay 30 "egy ke-"
xdotool key Return
xdotool type --delay 30 "resés"
sleep 0.5
kep "$tmp/elotte.png"
katt 35 415                      # "Keress!" beside the lower pane
sleep 3                          # 8 steps of 200 ms, and some room
kep "$kimenet/e2e-ablak.png"

# The search ran: the lower counter label changed, the upper one did not.
valtozas() {
  compare -metric AE -crop "$1" "$tmp/elotte.png" "$kimenet/e2e-ablak.png" null: 2>&1 | cut -d' ' -f1
}
[ "$(valtozas 250x22+100+310)" != 0 ] || hiba "the lower counter did not change"
[ "$(valtozas 250x22+100+70)" = 0 ] || hiba "the upper counter changed"
echo "ok   search shown"

# "Magyarázat": the window grows by the panel; three steps back and three
# forward with its buttons; closed, the window is as before.
katt 300 46                      # "Magyarázat"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$ablak")"
[ "$WIDTH" -ge 960 ] && [ "$HEIGHT" = 580 ] || hiba "with the panel the window is ${WIDTH}x${HEIGHT}"
ax=$X
ay=$Y
pw=$WIDTH
kepw() { import -window root -crop "${pw}x580+${ax}+${ay}" +repage "$1"; }
kepw "$tmp/panel_elott.png"
# The panel's step buttons: |◀ ◀ ▶ ▶| at its left edge, below the alignment.
# A move to where the pointer already is never ends with --sync: the
# second and third clicks stay where the first was.
tobbszor() { katt "$1" "$2"; xdotool click 1; sleep 0.3; xdotool click 1; sleep 0.3; }
tobbszor 716 490
kepw "$kimenet/e2e-magyarazat.png"
kulonbseg2() { compare -metric AE -crop "$1" "$2" "$3" null: 2>&1 | cut -d' ' -f1; }
d=$(kulonbseg2 570x200+70+340 "$tmp/panel_elott.png" "$kimenet/e2e-magyarazat.png")
[ "$d" -gt 100 ] || hiba "three steps back did not move the highlight ($d pixels)"
d=$(kulonbseg2 300x300+660+35 "$tmp/panel_elott.png" "$kimenet/e2e-magyarazat.png")
[ "$d" -gt 100 ] || hiba "three steps back did not change the panel ($d pixels)"
tobbszor 748 490
kepw "$tmp/panel_elore.png"
d=$(kulonbseg2 570x200+70+340 "$tmp/panel_elott.png" "$tmp/panel_elore.png")
[ "$d" -lt 60 ] || hiba "three steps forward did not come back to the last step ($d pixels)"
katt 300 46                      # "Magyarázat" up again
sleep 1
eval "$(xdotool getwindowgeometry --shell "$ablak")"
[ "$WIDTH" = 660 ] && [ "$HEIGHT" = 580 ] || hiba "without the panel the window is ${WIDTH}x${HEIGHT}"
ax=$X
ay=$Y
kep "$tmp/panel_utan.png"
d=$(compare -metric AE -crop 250x22+100+310 "$kimenet/e2e-ablak.png" "$tmp/panel_utan.png" null: 2>&1 | cut -d' ' -f1)
[ "$d" = 0 ] || hiba "the lower counter is not the search's own after the panel closed ($d pixels)"
echo "ok   panel: three steps back and forward, window size restored"

# "Fájlbetöltés" through Qt's own dialog, typed into as a user would.
printf 'Betöltött szöveg: árvíztűrő tükörfúrógép\r\nmásodik sor\r\n' >"$tmp/betolt.txt"
kep "$tmp/betoltes_elott.png"
katt 105 562                     # "Fájlbetöltés"
dialogus=$(xdotool search --sync --onlyvisible --name '^Open existing file$' | head -n1)
[ -n "$dialogus" ] || hiba "no dialog titled Open existing file"
sleep 0.5
import -window root "$kimenet/e2e-dialogus.png"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$tmp/betolt.txt"
xdotool key Return
sleep 1
xdotool search --onlyvisible --name '^Open existing file$' >/dev/null && hiba "the dialog stayed open"
kep "$kimenet/e2e-betoltve.png"
valtozas2() {
  compare -metric AE -crop "$1" "$tmp/betoltes_elott.png" "$kimenet/e2e-betoltve.png" null: 2>&1 | cut -d' ' -f1
}
[ "$(valtozas2 560x40+75+105)" != 0 ] || hiba "the upper pane does not show the loaded text"
[ "$(valtozas2 560x40+75+345)" != 0 ] || hiba "the lower pane does not show the loaded text"
echo "ok   file loaded into both panes"

# "Szünet" holds the search at its first step; "Lépés" lets exactly one
# more step through; releasing "Szünet" lets it run to the end.
katt 150 46
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "sor"
katt 420 562                     # "Szünet"
katt 35 415                      # "Keress!" beside the lower pane
sleep 1
kep "$tmp/tartva1.png"
sleep 1
kep "$tmp/tartva2.png"
katt 510 562                     # "Lépés"
sleep 1
kep "$tmp/lepes.png"
# Pixels that differ in the lower pane. The blinking caret alone changes a
# few dozen; a step moves the highlight, some hundreds.
kulonbseg() { compare -metric AE -crop 570x200+70+340 "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
d1=$(kulonbseg "$tmp/tartva1.png" "$tmp/tartva2.png")
d2=$(kulonbseg "$tmp/tartva2.png" "$tmp/lepes.png")
[ "$d1" -lt 60 ] || hiba "the held search moved on ($d1 pixels changed)"
[ "$d2" -gt 100 ] || hiba "Lépés made no step ($d2 pixels changed)"
katt 420 562                     # "Szünet" released
sleep 4
kep "$kimenet/e2e-szunet-utan.png"
echo "ok   Szünet holds, Lépés steps, release runs on"

# Typing into the pattern field during the same search, held and let go a
# step by Alt+L from the field: the keys reach the field, and the pane ends
# as it did above, the search having used the pattern it read at its start.
katt 420 562                     # "Szünet"
katt 35 415                      # "Keress!" beside the lower pane
katt 150 46                      # the pattern field
xdotool key --clearmodifiers End
xdotool type --delay 30 "xy"
xdotool key --clearmodifiers alt+l
sleep 0.5
xdotool type --delay 30 "zw"
kep "$kimenet/e2e-gepelve.png"
katt 420 562                     # "Szünet" released
sleep 4
kep "$tmp/gepeles_utan.png"
d=$(compare -metric AE -crop 570x200+70+340 "$kimenet/e2e-szunet-utan.png" "$tmp/gepeles_utan.png" null: 2>&1 | cut -d' ' -f1)
[ "$d" -lt 60 ] || hiba "typing into the pattern field changed the lower pane ($d pixels)"
d=$(compare -metric AE -crop 170x22+70+35 "$kimenet/e2e-szunet-utan.png" "$tmp/gepeles_utan.png" null: 2>&1 | cut -d' ' -f1)
[ "$d" -gt 20 ] || hiba "the typed keys did not reach the pattern field"
katt 150 46
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "sor"
echo "ok   keys typed during a search reach the pattern field"

# The question mode: the search holds before each shift until the student
# clicks the right character of the pane. Two right clicks let the search
# run to its match; a wrong one would keep it held with its counter at 0.
katt 400 46                      # "Kérdez"
eval "$(xdotool getwindowgeometry --shell "$ablak")"
[ "$HEIGHT" -gt 580 ] || hiba "the question strip did not grow the window (${WIDTH}x${HEIGHT})"
katt 150 46
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "abcab"
katt 300 200                     # the upper pane
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "abcxabcab"
katt 35 165                      # "Keress!" beside the upper pane
sleep 1
import -window root -crop "660x${HEIGHT}+${ax}+${ay}" +repage "$tmp/kerdes1.png"
katt 87 112                      # character 2: where the pattern's start goes
# A right answer stays marked for 0.8 s before the search runs on to the
# next question; a click before that would land in the pane instead.
sleep 2.5
katt 110 112                     # character 5, after the shift by KMPTabla[3] = 3
# A right answer stays marked for a moment before the search runs on: on a
# busy machine that takes longer, so wait for the counter to change.
for _ in $(seq 20); do
  sleep 0.5
  import -window root -crop "660x${HEIGHT}+${ax}+${ay}" +repage "$kimenet/e2e-kerdes.png"
  d=$(compare -metric AE -crop 250x22+100+70 "$tmp/kerdes1.png" "$kimenet/e2e-kerdes.png" null: 2>&1 | cut -d' ' -f1)
  [ "$d" -gt 0 ] && break
done
[ "$d" -gt 0 ] || hiba "the search did not run on after the answers (its counter stayed)"
d=$(compare -metric AE -crop 160x36+495+582 "$tmp/kerdes1.png" "$kimenet/e2e-kerdes.png" null: 2>&1 | cut -d' ' -f1)
[ "$d" -gt 0 ] || hiba "the score did not change"
katt 400 46                      # "Kérdez" up again
eval "$(xdotool getwindowgeometry --shell "$ablak")"
[ "$HEIGHT" = 580 ] || hiba "without the question strip the window is ${WIDTH}x${HEIGHT}"
echo "ok   two questions answered with real clicks, the search ran on"
# Each answer went at once to the student's result file.
eredmeny=$(ls "$tmp"/*_e2e.szkeredmeny 2>/dev/null | head -n1)
[ -n "$eredmeny" ] || hiba "no result file after the answers"
[ "$(grep -o '"fajta": "kerdez"' "$eredmeny" | wc -l)" -ge 2 ] || hiba "the answers are not in $(cat "$eredmeny")"
echo "ok   the answers are in the student's result file"

# A pipe chosen in the real dialog: the general error report comes at once
# (opening it would wait for a writer), and nothing changes.
mkfifo "$tmp/cso.txt"
kep "$tmp/cso_elott.png"
katt 105 562                     # "Fájlbetöltés"
xdotool search --sync --onlyvisible --name '^Open existing file$' >/dev/null
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$tmp/cso.txt"
xdotool key Return
jelentes=$(timeout 10 xdotool search --sync --onlyvisible --name '^szovegkereses$' | head -n1)
[ -n "$jelentes" ] || hiba "no error report for a pipe (the window blocked?)"
sleep 0.5
import -window root "$kimenet/e2e-cso.png"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^szovegkereses$' >/dev/null && hiba "the error report stayed open"
kep "$tmp/cso_utan.png"
for terulet in 560x190+75+105 560x190+75+345; do
  d=$(compare -metric AE -crop "$terulet" "$tmp/cso_elott.png" "$tmp/cso_utan.png" null: 2>&1 | cut -d' ' -f1)
  [ "$d" -lt 60 ] || hiba "a pane changed after the refused pipe ($d pixels)"
done
echo "ok   a pipe is refused at once, nothing changed"

# "Vége" while a search walks a large text: the process ends at once, not
# after the search's remaining steps.
awk 'BEGIN { for (i = 0; i < 40000; i++) printf "Lorem ipsum dolor sit amet, consectetur adipiscing elit.\r\n" }' >"$tmp/nagy.txt"
katt 105 562                     # "Fájlbetöltés"
xdotool search --sync --onlyvisible --name '^Open existing file$' >/dev/null
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$tmp/nagy.txt"
xdotool key Return
# Showing 2.3 MB takes a while: the progress dialog is up meanwhile. How
# long depends on the machine, so a load done before the dialog could be
# seen is no failure here (the window tests check the dialog itself).
haladas=$(timeout 10 xdotool search --sync --onlyvisible --name '^szovegkereses$' | head -n1)
if [ -n "$haladas" ]; then
  import -window root "$kimenet/e2e-haladas.png"
else
  echo "note: the load ended before its progress dialog could be seen"
fi
for _ in $(seq 100); do xdotool search --onlyvisible --name '^szovegkereses$' >/dev/null || break; sleep 0.1; done
sleep 0.5
katt 150 46
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "zq"
katt 35 165                      # "Keress!" beside the upper pane
sleep 1
kep "$kimenet/e2e-nagy-kereses.png"
xdotool mousemove --sync $((ax + 605)) $((ay + 562)) click 1   # "Vége"
kezdet=$(date +%s%N)
for _ in $(seq 100); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$prog_pid" 2>/dev/null; then hiba "the program did not end within 5 s of Vége during a search"; fi
wait "$prog_pid"
kod=$?
ido=$(( ($(date +%s%N) - kezdet) / 1000000 ))
prog_pid=""
[ "$kod" = 0 ] || { cat "$tmp/prog.log"; hiba "exit status $kod"; }
[ "$ido" -lt 3000 ] || hiba "the program took $ido ms to end after Vége"
echo "ok   ended with status 0, $ido ms after Vége during a search over 2.3 MB"

# The language: --nyelv wins over the system's, and an English system alone
# gives English. Each start is ended by its close button ("Close" or "Vége").
nyelv() {  # nyelv SYSTEM TITLE [ARGS...]
  local rendszer=$1 cim=$2
  shift 2
  LANGUAGE=$rendszer "$program" "$@" >"$tmp/prog.log" 2>&1 &
  prog_pid=$!
  local a
  a=$(timeout 20 xdotool search --sync --onlyvisible --name "^$cim\$" | head -n1)
  [ -n "$a" ] || { cat "$tmp/prog.log"; hiba "LANGUAGE=$rendszer $*: no window titled $cim"; }
  eval "$(xdotool getwindowgeometry --shell "$a")"
  sleep 0.5
  [ "$cim" = "Text Searches" ] && import -window root -crop "660x580+${X}+${Y}" +repage "$kimenet/e2e-angol.png"
  xdotool mousemove --sync $((X + 605)) $((Y + 562)) click 1
  for _ in $(seq 100); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.05; done
  wait "$prog_pid"
  local k=$?
  prog_pid=""
  [ "$k" = 0 ] || hiba "LANGUAGE=$rendszer $*: exit status $k"
  echo "ok   LANGUAGE=$rendszer $*: $cim"
}
nyelv hu "Text Searches" --nyelv en
nyelv en "Text Searches"
nyelv en "Szövegkeresések" --nyelv hu

# "Kísérlet" loads the module beside the program and opens its window, which
# closes with the program: "Vége" ends it with status 0.
"$program" >"$tmp/prog.log" 2>&1 &
prog_pid=$!
ablak=$(timeout 20 xdotool search --sync --onlyvisible --name '^Szövegkeresések$' | head -n1)
[ -n "$ablak" ] || hiba "no window titled Szövegkeresések"
eval "$(xdotool getwindowgeometry --shell "$ablak")"
ax=$X
ay=$Y
sleep 0.5
katt 495 46                      # "Kísérlet"
kiserlet=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kísérlet – Szövegkeresések$' | head -n1)
[ -n "$kiserlet" ] || { cat "$tmp/prog.log"; hiba "Kísérlet opened no window"; }
grep -qF "$(dirname "$(readlink -f "$program")")/kiserlet.so" "/proc/$prog_pid/maps" \
  || hiba "the experiment window does not come from the module beside the program"
grep -q libQt6Charts "/proc/$prog_pid/maps" || hiba "the experiment window came without Qt Charts"
sleep 1
import -window "$kiserlet" "$kimenet/e2e-kiserlet.png"
# Out of the main window's way: no window manager moves it here.
xdotool windowmove --sync "$kiserlet" 1000 0
sleep 0.3
katt 605 562                     # "Vége"
for _ in $(seq 100); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$prog_pid" 2>/dev/null; then hiba "the program did not end on Vége with its experiment window open"; fi
wait "$prog_pid"
kod=$?
prog_pid=""
[ "$kod" = 0 ] || { cat "$tmp/prog.log"; hiba "exit status $kod with the experiment window open"; }
echo "ok   Kísérlet loads the module and opens its window; Vége ends both with status 0"
