#!/usr/bin/env bash
# Drags a pane's selection to its end with real X events in Xvfb: the breaks
# the drag did not touch (a lone LF and a lone CR) must stay as they were.
set -u
proba=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../xvfb.sh"
xvfb_indit
"$proba" >"$tmp/ki" 2>"$tmp/hiba" &
prog_pid=$!
for _ in $(seq 100); do [ -s "$tmp/ki" ] && break; sleep 0.1; done
read -r x1 y1 x2 y2 <"$tmp/ki"
xdotool mousemove --sync "$x1" "$y1"; sleep 0.3
xdotool mousedown 1; sleep 0.3
for d in 5 10 20 40 60 80; do xdotool mousemove --sync $((x1 + d)) $((y1 + d / 4)); sleep 0.1; done
xdotool mousemove --sync "$x2" "$y2"; sleep 0.3
xdotool mousemove --sync $((x2 + 1)) "$y2"; sleep 0.3
xdotool mouseup 1
wait "$prog_pid"
kapott=$(grep -m1 '^BAJTOK ' "$tmp/ki" | cut -d' ' -f2-)
vart='\nefgh\rijklabcd'
if [ "$kapott" != "$vart" ]; then
  echo "FAIL: after the drag the pane holds '$kapott', expected '$vart'"
  cat "$tmp/hiba"
  exit 1
fi
echo "ok   dragged text moved, the other breaks kept"
