# Shared by the scripts that build: one configure-and-build step with its
# output in a log, shown only when it fails. Source it, then call
# build_preset (or configure_and_build, for a build without a preset).

trisecant_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$trisecant_top/scripts/lib/ticker.sh"
# As many jobs as the processors this process may use (taskset narrows it).
build_jobs=$(nproc)

# build_preset PRESET LOG [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]:
# configures the project with the configure preset PRESET of
# CMakePresets.json and builds with its build preset: all that the preset
# builds, or the targets of the build arguments (e.g. --target trisecant).
# Both steps' output goes to LOG anew; on failure its first error is shown.
build_preset() {
  local preset=$1
  shift
  logged_build "--preset=$preset" "--preset=$preset" "$@"
}

# configure_and_build DIR LOG [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]:
# the same without a preset, into DIR.
configure_and_build() {
  local dir=$1
  shift
  mkdir -p "$dir" || return 1
  logged_build "-B$dir" "$dir" "$@"
}

# logged_build CONFIGURE_WHERE BUILD_WHERE LOG [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]
logged_build() {
  local configure_where=$1 build_where=$2 log=$3
  shift 3
  local configure_arguments=() build_arguments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure_arguments+=("$1"); shift; done
  [ $# -gt 0 ] && { shift; build_arguments=("$@"); }
  mkdir -p "$(dirname "$log")" || return 1
  # The presets are read from the current directory.
  if ! with_ticker building \
    eval '(cd "$trisecant_top" && cmake -S . "$configure_where" "${configure_arguments[@]}" &&
             cmake --build "$build_where" --parallel "$build_jobs" "${build_arguments[@]}") >"$log" 2>&1'; then
    show_build_failure "$log"
    return 1
  fi
}

# show_build_failure LOG: the first error of a failed build with the lines
# around it (the build runs in parallel, so the last lines are often another
# job's), without make's progress lines; the log's end when no error is
# marked.
show_build_failure() {
  local log=$1 first
  first=$(grep -n -m1 -E ': (fatal )?error|CMake Error|Error running|undefined reference|\*\*\* \[' "$log" | cut -d: -f1)
  echo "--- ${log#"$trisecant_top"/}, from the first error:" >&2
  if [ -n "$first" ]; then
    sed -n "$((first > 5 ? first - 5 : 1)),$((first + 30))p" "$log" |
      grep -v -E '^\[ *[0-9]+%\] |^Scanning dependencies|^Consolidate compiler generated' >&2
  else
    tail -n 30 "$log" >&2
  fi
  echo "---" >&2
}
