# Shell functions for a real screen reader on a private display: Orca with
# speech-dispatcher and espeak-ng, on the accessibility bus of a D-Bus
# session of its own, in a home of its own.
#
# Outside the session: reader_missing, then reader_home WORK_DIR (the home
# that the bus and everything it starts get), then run the session through
# reader_isolated. Inside it, after xvfb_session.sh's display: start_reader
# WORK_DIR first, press for each key, finish_reader last.
# What Orca says is read from its debug file (the lines SPEECH OUTPUT).

# Prints why a screen reader cannot run here; nothing when it can.
reader_missing() {
  local tool
  for tool in orca dbus-run-session speech-dispatcher openbox xdotool Xvfb; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; return; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || echo "at-spi2-core's bus launcher is not installed"
}

# reader_home WORK_DIR: a home, runtime, configuration and temporary folder
# under WORK_DIR, for the session bus and all it starts. The bus gives its
# services the environment it was started with, and dconf's service writes
# the settings Orca changes (toolkit-accessibility) into
# $XDG_CONFIG_HOME/dconf/user: with the caller's HOME that is the real one.
reader_home() {
  local work=$1
  export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
  export XDG_CACHE_HOME=$HOME/.cache
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$TMPDIR" "$work/orca"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Without a sound device speech-dispatcher never finishes a sentence and
  # Orca waits for it for ever: the sound goes to ALSA's null device.
  cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  # The bus listens in the runtime folder: by its own configuration it would
  # listen in /tmp, and a bus ended with its namespace leaves its socket.
  printf '#!/bin/sh\nexec dbus-daemon --address=unix:dir=%s "$@"\n' "$XDG_RUNTIME_DIR" >"$work/dbus-daemon"
  chmod +x "$work/dbus-daemon"
  # Orca's own customizations, which it reads from its settings folder as it
  # starts. Its debug file keeps what it says (SPEECH OUTPUT) and no more:
  # all that Orca notes there made it so slow in a click's flood of changes
  # that its queue passed the 100 events past which it ignores the click's
  # notification, where Orca as people run it, with no debug file, keeps up.
  # On SIGUSR1 it notes "READER TEST: idle" and empties the file's buffer
  # once it has dealt with every event it has been given: GLib runs a
  # low-priority idle source only when nothing else is ready, Orca's own
  # queue of events included. The file "signals" says that SIGUSR1 is
  # Orca's now: before, it would end Orca.
  cat >"$work/orca/orca-customizations.py" <<'EOF'
import os
import signal
from gi.repository import GLib
from orca import debug

_println = debug.println

def _println_said(level, text="", timestamp=False):
    if text.startswith("SPEECH OUTPUT"):
        _println(level, text, timestamp)

debug.println = _println_said

def _idle():
    _println(debug.LEVEL_SEVERE, "READER TEST: idle", True)
    if debug.debugFile:
        debug.debugFile.flush()
    return False

def _on_usr1():
    GLib.idle_add(_idle, priority=GLib.PRIORITY_LOW)
    return True

GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGUSR1, _on_usr1)
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "signals"), "w").close()
EOF
}

# Orca does not start while another process named orca runs under its uid
# anywhere on the machine (/usr/bin/orca asks pgrep -u UID -x orca), so two
# of these tests at once, or a user's own Orca, would stop it. A PID
# namespace of its own, with a /proc of its own, hides the others.
# reader_isolated COMMAND... runs COMMAND there: as root in a new PID and
# mount namespace, otherwise in a user namespace too. Only /proc is made
# private before a new one is mounted on it: in a chroot / is no mount point
# and cannot be. When COMMAND's first process ends, the kernel ends every
# other one in the namespace (the services the bus started among them);
# --kill-child ends the namespace when unshare is ended. Where no namespace
# can be had (no user namespaces without root) COMMAND runs as it is, and
# reader_shared says why.
reader_shared=
reader_isolated() {
  local mount_proc='mount --make-private /proc && mount -t proc -o nosuid,nodev,noexec proc /proc && "$@"; status=$?; exit $status'
  local namespace=(unshare --pid --fork --kill-child --mount --propagation unchanged) why
  [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user "${namespace[@]:1}")
  if ! command -v unshare >/dev/null 2>&1; then
    reader_shared="unshare is not installed"
  elif ! why=$("${namespace[@]}" sh -c "$mount_proc" reader-namespace true 2>&1); then
    reader_shared="no PID namespace of its own: ${why:-unshare failed}"
  fi
  export reader_shared
  if [ -n "$reader_shared" ]; then
    "$@"
  else
    "${namespace[@]}" sh -c "$mount_proc" reader-namespace "$@"
  fi
}

# How long anything the test waits for may take: Orca's start took 8 s on a
# quiet machine, a click's words more than 5 s on a loaded one.
reader_deadline=60

# start_reader WORK_DIR: a window manager, the accessibility bus and Orca,
# which is up when it has said its first words and come to rest. If it
# does not come up, returns 1 with the reason in reader_why.
start_reader() {
  reader_work=$1
  reader_log=$reader_work/orca.log
  reader_marks=() reader_offsets=() reader_late=
  openbox >/dev/null 2>&1 &
  reader_pids=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  reader_pids+=($!)
  # Orca says why it stops on its standard output.
  orca -u "$reader_work/orca" --debug-file "$reader_log" >"$reader_work/orca.out" 2>&1 &
  reader_pids+=($!)
  reader_orca=$!
  local deadline=$((SECONDS + reader_deadline))
  while [ ! -e "$reader_work/orca/signals" ]; do
    if ! kill -0 "$reader_orca" 2>/dev/null; then
      reader_why="Orca ended as it started: $(tr '\n' ' ' <"$reader_work/orca.out")"
      if [ -n "$reader_shared" ]; then
        reader_why+="(processes named orca under uid $(id -u): $(pgrep -d ' ' -u "$(id -u)" -x orca || echo none);"
        reader_why+=" $reader_shared)"
      fi
      return 1
    fi
    reader_why="Orca did not start within $reader_deadline s"
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  # Up once it has said its first words and come to rest.
  reader_why="Orca did not speak within $reader_deadline s"
  while reader_sync; do
    grep -q 'SPEECH OUTPUT' "$reader_log" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  reader_why="Orca did not come to rest within $reader_deadline s"
  return 1
}

stop_reader() {
  local pid
  # Orca's own ending, on SIGTERM, waits for speech-dispatcher and the
  # program and may never end; its debug file is whole as it is (see
  # reader_home), so it is killed outright.
  [ -z "${reader_orca:-}" ] || kill -9 "$reader_orca" 2>/dev/null || true
  for pid in "${reader_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${reader_pids[@]}"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" || true
  done
  reader_pids=() reader_orca=
  # Orca started speech-dispatcher, which outlives the session bus.
  pid=$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
} 2>/dev/null

# reader_wait_for OFFSET COMMAND...: polls the debug file from byte OFFSET on
# until COMMAND, reading it on its standard input, succeeds.
reader_wait_for() {
  local offset=$1 i
  shift
  for ((i = 0; i < reader_deadline * 20; i++)); do
    tail -c +$((offset + 1)) "$reader_log" 2>/dev/null | "$@" && return 0
    sleep 0.05
  done
  return 1
}

reader_size() { stat -c %s "$reader_log" 2>/dev/null || echo 0; }

# Waits until Orca has dealt with everything it was given (see reader_home).
reader_sync() {
  local offset
  offset=$(reader_size)
  kill -USR1 "$reader_orca" 2>/dev/null || return 1
  reader_wait_for "$offset" grep -qF 'READER TEST: idle'
}

# Each utterance is put with the key before it by the times in the file.
# reader_mark notes the time of a key (and where the file then ended).
reader_mark() {
  reader_offsets+=("$(reader_size)")
  reader_marks+=("$(date +%H:%M:%S.%6N)")
}

# reader_settle SAID: waits until Orca has said, since the last mark, a line
# that the extended regular expression SAID matches whole, and then until it
# has dealt with all it was given. What comes later than that is put with
# the next key. Past the deadline it notes in reader_late what was missing,
# and every later key is left out.
reader_settle() {
  [ -z "$reader_late" ] || return 0
  local said=$1 from=${reader_marks[-1]} offset=${reader_offsets[-1]} deadline=$((SECONDS + reader_deadline))
  while reader_sync; do
    tail -c +$((offset + 1)) "$reader_log" | reader_said_since "$from" "$said" && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      reader_late="after key $((${#reader_marks[@]} - 1)) Orca did not say '$said' within $reader_deadline s"
      return 0
    fi
    sleep 0.05
  done
  reader_late="after key $((${#reader_marks[@]} - 1)) Orca did not come to rest within $reader_deadline s"
  return 0
}

reader_said_since() {
  reader_utterances | awk -v from="$1" '$1 >= from { sub(/^[^ ]* /, ""); print }' | grep -qxE -e "$2"
}

# press SAID KEY...: notes the time, presses the keys and waits for Orca to
# say SAID (see reader_settle).
press() {
  local said=$1
  shift
  reader_mark
  [ -n "$reader_late" ] || xdotool key "$@"
  reader_settle "$said"
}

# Ends Orca: what it said up to here is read from then on.
finish_reader() {
  reader_mark
  reader_sync || true
  stop_reader
  reader_utterances <"$reader_log" >"$reader_work/said"
}

# The SPEECH OUTPUT lines on standard input, one utterance a line, each after
# its time.
reader_utterances() {
  sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)' *{.*\$/\1 \2/p"
}

# Everything Orca said, one utterance a line, each after its time.
spoken_with_times() { cat "$reader_work/said" 2>/dev/null; }

# said_after N: what Orca said after the Nth key (from 0) and before the next.
said_after() {
  local from=${reader_marks[$1]} to=${reader_marks[$(($1 + 1))]}
  spoken_with_times | awk -v from="$from" -v to="$to" '$1 >= from && $1 < to { sub(/^[^ ]* /, ""); print }'
}
