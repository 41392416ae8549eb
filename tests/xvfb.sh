# Sourced by the tests that drive a program in an X server of their own:
# a temporary folder $tmp, removed on exit with the server ($xvfb_pid) and
# the program ($prog_pid, set by the test); hiba, which fails the test; and
# xvfb_indit, which starts the server and points DISPLAY at it.
tmp=$(mktemp -d)
xvfb_pid=""
prog_pid=""
takarit() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap takarit EXIT
# Settings of their own: what the program remembered at an earlier exit (of a
# user, or of another test) must not change what a test sees.
export XDG_CONFIG_HOME="$tmp/beallitasok"
hiba() { echo "FAIL: $*"; exit 1; }

# On a free display number, chosen by the server itself; the screen is
# 1024 × 768 unless SZK_XVFB_KEPERNYO gives another (WxHxD).
xvfb_indit() {
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "${SZK_XVFB_KEPERNYO:-1024x768x24}" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || hiba "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$tmp/display")"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}
