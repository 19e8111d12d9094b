#!/usr/bin/env bash
# Runs a command as a newcomer runs it on a new Debian 12 machine: in a new
# root made by debootstrap (--variant=minbase, with git and ca-certificates,
# apt configured as on this machine), into which this checkout's HEAD is
# cloned. Nothing that this machine has installed can then hide a missing
# install step. The root has its own mount and PID namespaces: it sees only
# its own processes, every mount goes with it, and so does every process it
# started. It is entered with pivot_root, not chroot, so that the kernel does
# not treat it as a chroot (which refuses new user namespaces).
#
# Usage: scripts/fresh-machine.sh [OPTION...] [--] COMMAND...
#   COMMAND runs under bash in the clone (/root/trisecant), as root, with a
#   new login's environment: env -i, a plain PATH, HOME=/root, no LANG, and
#   XDG_RUNTIME_DIR=/run/user/0.
# Options:
#   --cache     carries the dependency cache (the Qt, GoogleTest and Wine
#               prefixes that the Windows and web set-ups build, not install)
#               into the root, as TRISECANT_CACHE
#   --display   passes this machine's X display ($DISPLAY) into the root
#   --root DIR  makes the root in DIR (a new folder), so that a caller can look
#               into it while COMMAND runs; else in the cache's fresh-machine/
#   --keep      keeps the root afterwards and names its folder
#   --jobs N    TRISECANT_JOBS for COMMAND's builds
#   --save TAR  afterwards keeps the root, without the clone, HOME's caches,
#               /tmp and apt's downloaded packages, as the tar file TAR, also
#               when COMMAND failed (not when it was stopped)
#   --from TAR  starts from such a tar file instead of the pristine root
# After COMMAND, the root's HOME and /tmp are compared with what they held
# before it (the clone and the caches aside); a difference is listed and
# fails the run. The exit code is COMMAND's, or 1 for such a difference.
#
# The pristine root is kept as a tar file in the cache's fresh-machine/ and
# made anew when it is older than a week or its making has changed. Needs
# root rights; installs debootstrap where it is missing.
set -euo pipefail
# The whole script is read before it runs (main at the end), so that a
# change to this file while a long COMMAND runs cannot change what follows.
main() {
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/cache.sh"

carry_cache= display= root= keep= jobs= save= from=
while [ $# -gt 0 ]; do
  case "$1" in
    --cache) carry_cache=1 ;;
    --display) display=1 ;;
    --root) root=$2; shift ;;
    --keep) keep=1 ;;
    --jobs) jobs=$2; shift ;;
    --save) save=$2; shift ;;
    --from) from=$2; shift ;;
    --) shift; break ;;
    -*) echo "fresh-machine: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
[ $# -gt 0 ] || {
  echo "usage: $0 [--cache] [--display] [--root DIR] [--keep] [--jobs N] [--save TAR] [--from TAR] [--] COMMAND..." >&2
  exit 2
}
[ -z "$from" ] || [ -f "$from" ] || { echo "fresh-machine: --from $from: no such file" >&2; exit 2; }
[ -z "$from" ] || from=$(realpath "$from")
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine: needs root (debootstrap, mounts): run it as root or with sudo" >&2; exit 1; }
[ -z "$display" ] || [ -n "${DISPLAY:-}" ] || { echo "fresh-machine: --display, but DISPLAY is not set" >&2; exit 2; }

ensure_packages debootstrap util-linux
store="$(cache_folder)/fresh-machine"
mkdir -p "$store"

# --- the pristine root ---------------------------------------------------------

# The mirror as this machine's apt has it: the first address of Debian's
# archive (not of its security archive) among the package lists.
machine_mirror() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 2>/dev/null |
    awk '$2 !~ /-security$/ { print $1; exit }'
}

make_pristine() {
  local tar=$1 work mirror
  mirror=$(machine_mirror)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian/
  work=$(mktemp -d "$store/making.XXXXXX")
  echo "Making a new Debian 12 root with debootstrap from $mirror"
  if ! debootstrap --variant=minbase --include=git,ca-certificates bookworm "$work/root" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log" >&2
    rm -rf --one-file-system "$work"
    return 1
  fi
  # apt and dpkg as on this machine: its sources (the security and updates
  # suites with them) and its own settings, those that no Debian package
  # ships (here, for example, dpkg's force-unsafe-io).
  rm -f "$work/root/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$work/root/etc/apt/sources.list.d/" 2>/dev/null || true
  [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$work/root/etc/apt/"
  local setting
  for setting in /etc/apt/apt.conf.d/* /etc/dpkg/dpkg.cfg.d/*; do
    [ -f "$setting" ] || continue
    dpkg -S "$setting" >/dev/null 2>&1 || cp "$setting" "$work/root$(dirname "$setting")/"
  done
  rm -rf "$work/root/var/cache/apt/archives/"*.deb "$work/root/var/lib/apt/lists/"*_Packages
  tar -C "$work/root" -cf "$work/root.tar" . && mv "$work/root.tar" "$tar"
  rm -rf --one-file-system "$work"
}

# The tar file's name carries what it is made of: this way of making it and
# the machine's settings that go into it.
local key
key=$({ declare -f make_pristine machine_mirror; cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
  /etc/apt/apt.conf.d/* /etc/dpkg/dpkg.cfg.d/* 2>/dev/null || true; } | cache_hash)
pristine="$store/bookworm-minbase-$key.tar"
if [ -n "$from" ]; then
  pristine=$from
else
  exec {lock}>"$store/pristine.lock"
  flock "$lock"
  if [ ! -f "$pristine" ] || [ -n "$(find "$pristine" -mtime +7)" ]; then
    started=$SECONDS
    rm -f "$store"/bookworm-minbase*.tar
    make_pristine "$pristine"
    echo "New root made in $((SECONDS - started)) s"
  fi
  exec {lock}>&-
fi

# --- this root -----------------------------------------------------------------

started=$SECONDS
if [ -n "$root" ]; then
  [ ! -e "$root" ] || { echo "fresh-machine: $root exists" >&2; exit 2; }
  mkdir -p "$root"
  root=$(realpath "$root")
else
  mkdir -p "$store/roots"
  root=$(mktemp -d "$store/roots/root.XXXXXX")
fi
remove_root() {
  if [ -n "$keep" ]; then
    echo "fresh-machine: kept the root in $root"
  else
    # Nothing is mounted here outside the root's own mount namespace, which
    # ended with its last process.
    rm -rf --one-file-system "$root"
  fi
  rm -f "$root.before" "$root.after" "$root.times"
}
trap remove_root EXIT
tar -C "$root" -xf "$pristine"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# The machine's own trust settings: the certificate files that its
# variables name (NODE_EXTRA_CA_CERTS and the like) come along, under
# /etc/machine-trust, and the variables point there. They belong to this
# machine (its network's proxy, say), not to Debian.
trust=()
while IFS='=' read -r name value; do
  case "$name" in *CA_CERT* | *CA_BUNDLE* | *CAINFO* | *SSL_CERT_FILE* | *_CERT_FILE | *SSL_ROOTS*) ;; *) continue ;; esac
  [ -f "$value" ] || continue
  mkdir -p "$root/etc/machine-trust$(dirname "$value")"
  cp -L "$value" "$root/etc/machine-trust$value"
  trust+=("$name=/etc/machine-trust$value")
done < <(env)

git clone --quiet --no-hardlinks "$top" "$root/root/trisecant"
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
  echo "fresh-machine: note: uncommitted changes are not in the root, which has HEAD ($(git -C "$top" rev-parse --short HEAD))"
fi

# A login's runtime folder, which a desktop session's login manager makes.
mkdir -m 700 -p "$root/run/user/0"
environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb
  XDG_RUNTIME_DIR=/run/user/0 "${trust[@]}")
mounts=()
if [ -n "$carry_cache" ]; then
  mkdir -p "$root/var/cache/trisecant"
  mounts+=("$(cache_folder)" /var/cache/trisecant)
  environment+=(TRISECANT_CACHE=/var/cache/trisecant)
fi
if [ -n "$display" ]; then
  mkdir -p "$root/tmp/.X11-unix"
  mounts+=(/tmp/.X11-unix /tmp/.X11-unix)
  environment+=("DISPLAY=$DISPLAY")
fi
[ -z "$jobs" ] || environment+=("TRISECANT_JOBS=$jobs")
[ -z "${CI:-}" ] || environment+=("CI=$CI")
echo "fresh-machine: a new Debian 12 root${from:+ (from $from)} in $root, ready in $((SECONDS - started)) s; running: $*"

# What HOME and /tmp hold: paths with their sizes (folders without). Not
# counted: the clone, the caches, the display's sockets, and root's .ssh,
# which systemd's tmpfiles (provision.conf) make when a package pulls
# systemd in.
inventory() {
  (cd "$root" && find root tmp -xdev \( -path root/trisecant -o -path root/.cache -o -path tmp/.X11-unix \
    -o -path root/.ssh \) -prune \
    -o -printf '%y %p %s\n' | awk '$1 == "d" { $3 = "" } { print }' | sort)
}
inventory >"$root.before"

# Enters the root: in new mount and PID namespaces, the root bound onto
# itself so that it is a mount point of its own, the system's file systems
# mounted in it, then pivot_root into it and the old root gone.
enter() {
  local root=$1 count=$2
  shift 2
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  local i
  for ((i = 0; i < count; i += 2)); do
    mount --bind "${@:i+1:1}" "$root${@:i+2:1}"
  done
  shift "$count"
  cd "$root"
  mkdir -p .old-root
  pivot_root . .old-root
  cd /
  umount -l /.old-root
  rmdir /.old-root
  cd /root/trisecant
  exec /usr/bin/env -i "$@"
}

# Stopped itself, it stops the root: the end of the root's first process ends
# every process of its PID namespace. unshare ignores TERM and INT while it
# waits, so that first process, its child, is killed; should unshare itself be
# killed, it kills the child (--kill-child).
status=0 interrupted=
unshare --mount --pid --fork --kill-child --propagation private \
  bash -c "$(declare -f enter); enter \"\$@\"" enter "$root" "${#mounts[@]}" "${mounts[@]}" \
  "${environment[@]}" /bin/bash -c "$*" &
local child=$!
trap 'interrupted=1; kill -KILL $(cat "/proc/$child/task/$child/children" 2>/dev/null) 2>/dev/null' TERM INT HUP
while :; do
  wait "$child" && status=0 || status=$?
  kill -0 "$child" 2>/dev/null || break
done
trap - TERM INT HUP
if [ -n "$interrupted" ]; then
  echo "fresh-machine: stopped" >&2
  exit 1
fi

inventory >"$root.after"
if ! cmp -s "$root.before" "$root.after"; then
  echo "fresh-machine: the command changed the root's HOME or /tmp (+ made, - removed):" >&2
  diff "$root.before" "$root.after" | grep '^[<>]' | sed 's/^</-/; s/^>/+/' | head -n 40 >&2 || true
  [ "$status" -ne 0 ] || status=1
fi
if [ -n "$save" ]; then
  saving=$SECONDS
  # The mount points of the root's namespace are empty folders by now.
  if tar -C "$root" --exclude=./root/trisecant --exclude=./root/.cache --exclude='./tmp/*' \
    --exclude='./run/user/0/*' --exclude='./var/cache/apt/archives/*.deb' -cf "$save.part" . &&
    mv "$save.part" "$save"; then
    echo "fresh-machine: kept this root as $save ($((SECONDS - saving)) s)"
  else
    rm -f "$save.part"
    echo "fresh-machine: could not keep this root as $save" >&2
    [ "$status" -ne 0 ] || status=1
  fi
fi
# The processor time of the root's processes (every one that the namespace
# reaped), with the unpacking and the clone: the children's line of bash's
# times, run in this shell, since in a command substitution it would count
# that subshell's.
times >"$root.times"
cpu=$(sed -n 2p "$root.times" | awk '{ for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s[i] = t[1] * 60 + t[2] }
  printf "%d s of CPU (%d user, %d system)", s[1] + s[2], s[1], s[2] }')
echo "fresh-machine: done in $((SECONDS - started)) s with exit code $status, $cpu"
exit "$status"
}
main "$@"
