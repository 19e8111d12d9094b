#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds, and runs every test:
# the g++ build's tests (labels unit, window and real: ctest -L picks one kind),
# then the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh test
scripts/build.sh all
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/sanitize.sh
