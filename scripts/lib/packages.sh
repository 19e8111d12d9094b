# Shared by the set-up scripts: installs Debian packages that are missing,
# quietly. Source it, then call: ensure_packages PACKAGE...
# apt's long output goes to a log file that is shown only when it fails.

source "$(dirname "${BASH_SOURCE[0]}")/ticker.sh"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "trisecant: root rights are needed; run as root: $*" >&2
    return 1
  fi
}

# Prints those of the given packages that are not installed. A plain name
# means the machine's own architecture (or an architecture-independent
# package), even where a foreign architecture's twin is installed too.
missing_packages() {
  local package native
  native=$(dpkg --print-architecture)
  for package in "$@"; do
    if [[ $package == *:* ]]; then
      dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qx 'install ok installed' && continue
    else
      dpkg-query -W -f='${Status}|${Architecture}\n' "$package" 2>/dev/null |
        grep -qxE "install ok installed\|(all|$native)" && continue
    fi
    printf '%s\n' "$package"
  done
}

# A log for one install step, in the temporary folder: kept, and named, only
# when the step fails (run_logged), removed when it succeeds.
new_setup_log() { mktemp "${TMPDIR:-/tmp}/trisecant-setup.XXXXXX.log"; }

# Runs a command with its output in the log; shows the log if it fails.
run_logged() {
  local log=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    echo "trisecant: failed: $*" >&2
    echo "--- last lines of $log ---" >&2
    tail -n 40 "$log" >&2
    echo "--- the whole log is in $log" >&2
    return 1
  fi
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "trisecant: these packages are missing; run as root: apt-get install ${missing[*]}" >&2
    return 1
  fi
  local log
  log=$(new_setup_log) || return 1
  echo "Installing ${missing[*]}"
  # Several set-ups may run at once: wait for dpkg's lock instead of failing.
  local wait_for_lock=(-o DPkg::Lock::Timeout=600)
  with_ticker "installing" run_logged "$log" as_root apt-get "${wait_for_lock[@]}" update &&
    with_ticker "installing" run_logged "$log" as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}" &&
    rm -f "$log"
}

# ensure_locale NAME (for example de_DE): generates NAME.UTF-8 when missing.
# It is also listed in /etc/locale.gen, so that an upgrade of the locales
# package, which generates the archive anew from that list, keeps it.
ensure_locale() {
  local compact entry="$1.UTF-8 UTF-8"
  if [ -f /etc/locale.gen ] && ! grep -qx "$entry" /etc/locale.gen; then
    if grep -qx "# *$entry" /etc/locale.gen; then
      as_root sed -i "s/^# *$entry\$/$entry/" /etc/locale.gen
    else
      echo "$entry" | as_root tee -a /etc/locale.gen >/dev/null
    fi
  fi
  compact=$(printf '%s.utf8' "$1" | tr '[:upper:]' '[:lower:]')
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$compact" && return 0
  local log
  log=$(new_setup_log) || return 1
  echo "Generating the $1.UTF-8 locale"
  run_logged "$log" as_root localedef -i "$1" -f UTF-8 "$1.UTF-8" && rm -f "$log"
}
