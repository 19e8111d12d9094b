#!/usr/bin/env bash
# Runs a validator and fails when it fails or when it prints a line that
# matches PATTERN: the validators pass files with hints or warnings that
# should be fixed all the same.
# Usage: run_validator.sh PATTERN COMMAND [ARGUMENT...]
set -uo pipefail
pattern=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || { echo "FAIL: $1 exited with $status" >&2; exit 1; }
if printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
  echo "FAIL: $1 reported the lines above" >&2
  exit 1
fi
