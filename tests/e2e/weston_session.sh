# Shell functions for a Wayland compositor of our own: weston drawing into a
# window of the Xvfb display, so that xdotool's clicks on that window reach
# the Wayland clients inside it. Source it after xvfb_session.sh and call
# start_xvfb first. Needs weston.
# weston logs the protocol it speaks (libwayland's WAYLAND_DEBUG=server) into
# its log, where wait_for_first_frame reads when a client's window is shown.

# start_weston: sets WAYLAND_DISPLAY, XDG_RUNTIME_DIR (a private one) and
# weston_window, the X window that shows weston's screen. The kiosk shell
# puts a client's window at the screen's top left corner, without a frame.
start_weston() {
  local socket
  weston_runtime_dir=$(mktemp -d)
  chmod 700 "$weston_runtime_dir"
  export XDG_RUNTIME_DIR=$weston_runtime_dir
  socket=trisecant-test-$$
  WAYLAND_DEBUG=server weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --idle-time=0 \
    --width=1200 --height=1000 --socket="$socket" >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    weston_window=$(xwininfo -root -children 2>/dev/null |
      sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n1)
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$weston_window" ] && break
    sleep 0.1
  done
  if [ ! -S "$XDG_RUNTIME_DIR/$socket" ] || [ -z "$weston_window" ]; then
    echo "weston did not start:" >&2
    cat "$XDG_RUNTIME_DIR/weston.log" >&2
    return 1
  fi
  export WAYLAND_DISPLAY=$socket
}

# wait_for_first_frame: waits up to 30 s until weston has shown a frame of a
# client's surface, that is, sent the done event of a frame callback the
# client asked for. weston sends it after the repaint that put the window on
# the screen, and from that repaint on a click at the window reaches it.
wait_for_first_frame() {
  local log=$weston_runtime_dir/weston.log
  for _ in $(seq 300); do
    awk '
      /\.frame\(new id wl_callback@[0-9]+\)/ { id = $0; sub(/.*wl_callback@/, "", id); sub(/\).*/, "", id); asked[id] = 1 }
      /-> wl_callback@[0-9]+\.done\(/ {
        id = $0; sub(/.*wl_callback@/, "", id); sub(/\..*/, "", id)
        if (id in asked) { found = 1; exit }
      }
      END { exit !found }' "$log" && return 0
    sleep 0.1
  done
  echo "weston showed no frame of a client in 30 s" >&2
  return 1
}

# Safe to call again, and under set -e whatever weston's exit code.
stop_weston() {
  if [ -n "${weston_pid:-}" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
  fi
  if [ -n "${weston_runtime_dir:-}" ]; then
    rm -rf "$weston_runtime_dir"
    weston_runtime_dir=
  fi
}
