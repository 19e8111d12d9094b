#!/usr/bin/env bash
# Builds the program and every test with clang++ into build-clang/ and runs
# the tests there, unoptimised (-O0, workflow preset clang), where the g++
# build is optimised (-O2): the oracle tests then hold the software extended
# real to the x87 at both levels. Warnings are errors, so any warning fails
# the build. The output is in build-clang/workflow.log.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"

install_packages() { "$top/scripts/install-dependencies.sh" test && ensure_packages clang; }

report_begin
phase "clang++ -O0" "clang++ -O0 build, warnings as errors, and its tests (build-clang/)"
required "installing the packages" install_packages
# The preset's compiler is the clang++ on the path.
run_workflow clang "$top/build-clang" "with $(clang++ --version | head -n 1)"
phase_end
report_end
