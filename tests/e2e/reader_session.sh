# Shell functions for a real screen reader on a private display: Orca with
# speech-dispatcher and espeak-ng, on the accessibility bus of a D-Bus
# session of its own. Source it inside dbus-run-session, after
# xvfb_session.sh; call start_reader WORK_DIR first, stop_reader last.
# What Orca says is read from its debug file (the lines SPEECH OUTPUT).

# Prints why a screen reader cannot run here; nothing when it can.
reader_missing() {
  local tool
  for tool in orca dbus-run-session speech-dispatcher openbox xdotool Xvfb; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; return; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || echo "at-spi2-core's bus launcher is not installed"
}

# start_reader WORK_DIR: a home of its own, a window manager, the
# accessibility bus and Orca, which is up when it has said its first words.
start_reader() {
  reader_work=$1
  export HOME=$reader_work/home XDG_RUNTIME_DIR=$reader_work/runtime XDG_CONFIG_HOME=$reader_work/home/.config
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$reader_work/orca"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Without a sound device speech-dispatcher never finishes a sentence and
  # Orca waits for it for ever: the sound goes to ALSA's null device.
  cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  openbox >/dev/null 2>&1 &
  reader_pids=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  reader_pids+=($!)
  orca -u "$reader_work/orca" --debug-file "$reader_work/orca.log" >/dev/null 2>&1 &
  reader_pids+=($!)
  reader_marks=()
  # Up once it has said its first words (it has written enough by then).
  for _ in $(seq 300); do
    if grep -q 'SPEECH OUTPUT' "$reader_work/orca.log" 2>/dev/null; then
      sleep 2
      return 0
    fi
    sleep 0.1
  done
  return 1
}

stop_reader() {
  local pid
  for pid in "${reader_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Orca stuck in a call to the program or to speech-dispatcher does not
  # end by itself.
  for pid in "${reader_pids[@]}"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  reader_pids=()
  # Orca started speech-dispatcher, which outlives the session bus.
  pid=$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
}

# Orca writes its debug file through a buffer, which it empties when it has
# written enough or when it ends: what it says is read once it has ended, and
# each utterance is put with the key before it by the times in the file.

# press WAIT KEY...: notes the time, presses the keys and gives Orca WAIT
# seconds to say what they bring.
press() {
  local wait=$1
  shift
  reader_marks+=("$(date +%H:%M:%S.%6N)")
  [ "$#" -gt 0 ] && xdotool key "$@"
  sleep "$wait"
}

# Ends Orca. Its buffer is emptied first by the lines it writes about a few
# presses of Shift, which it does not say; when it ends, it loses it.
finish_reader() {
  reader_marks+=("$(date +%H:%M:%S.%6N)")
  local pid=${reader_pids[-1]}
  for _ in $(seq 12); do xdotool key Shift_L; sleep 0.1; done
  sleep 1
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

# Everything Orca said, one utterance a line, each after its time.
spoken_with_times() {
  sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)' *{.*\$/\1 \2/p" "$reader_work/orca.log" 2>/dev/null
}

# said_after N: what Orca said after the Nth press (from 0) and before the next.
said_after() {
  local from=${reader_marks[$1]} to=${reader_marks[$(($1 + 1))]}
  spoken_with_times | awk -v from="$from" -v to="$to" '$1 >= from && $1 < to { sub(/^[^ ]* /, ""); print }'
}
