#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds, and runs every test:
# the g++ build's tests (labels unit, oracle (x86-64 only), window, real and install:
# ctest -L picks one kind), the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded fuzzing run of the number texts, and the
# tests of an unoptimised clang++ build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh test
scripts/build.sh all
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh
scripts/clang-check.sh
