#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds, and starts
# the program in the current directory, where it appends to result.txt.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-dependencies.sh" run
"$top/scripts/build.sh" program
exec "$top/build/app/trisecant"
