# Shell functions for driving the real program on a private Xvfb display.
# Source it; call start_xvfb first. Needs Xvfb and xdotool.

# start_xvfb [WIDTHxHEIGHT]: the screen is 1280x1024 unless given.
# -noreset: without it the server resets whenever its last client leaves, and
# a reset drops every connection still in its handshake. xdotool polling for
# a window leaves every 0.1 s, so a program slow to connect (under qemu, on a
# loaded machine) was now and then told that the display cannot be reached.
start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}

# Safe to call again, and under set -e whatever Xvfb's exit code.
stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

# Prints the id of the visible window with this exact title, waiting up to
# 30 s: on two loaded cores Wine has taken more than 10 s to show one.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named $1 appeared" >&2
  return 1
}

# Clicks at (x, y) of the window's client area.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.1
}

# Replaces the text of the field at (x, y) by typing, as a user would: the
# keys go through XTEST to the field the click put the focus in (Wine's
# windows take no keys sent to a window with --window).
type_into() {
  click_at "$1" "$2" "$3"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$4"
}
