# Shared by the scripts that build: one configure-and-build step with its
# output in a log, shown only when it fails. Source it, then call
# configure_and_build.

trisecant_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# As many jobs as the processors this process may use (taskset narrows it).
build_jobs=$(nproc)

# configure_and_build DIR LOG [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]:
# configures the project into DIR and builds it (all targets, or those of
# the build arguments, e.g. --target trisecant), writing both steps' output
# to LOG anew. On failure the log's first error is shown.
configure_and_build() {
  local dir=$1 log=$2
  shift 2
  local configure_arguments=() build_arguments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure_arguments+=("$1"); shift; done
  [ $# -gt 0 ] && { shift; build_arguments=("$@"); }
  mkdir -p "$dir" "$(dirname "$log")" || return 1
  if ! { cmake -S "$trisecant_top" -B "$dir" "${configure_arguments[@]}" &&
         cmake --build "$dir" --parallel "$build_jobs" "${build_arguments[@]}"; } >"$log" 2>&1; then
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
