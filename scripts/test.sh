#!/usr/bin/env bash
# From a fresh Debian 12 machine: installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh test
scripts/build.sh all
# Every kind of test: labels unit, oracle (x86-64 only), window and real (ctest -L picks one kind).
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
