#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++ -O1, workflow preset sanitize) into build-sanitize/ and runs every test
# there, the real window's too, but not the screen reader's. Any finding fails its test; leaks inside
# system libraries are suppressed by tests/sanitizer/lsan.supp, never leaks
# of our own code. The output of the build and the tests is in
# build-sanitize/workflow.log.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/check.sh"

report_begin
phase sanitizers "AddressSanitizer and UndefinedBehaviorSanitizer: g++ build and its tests (build-sanitize/)"
required "installing the packages" "$top/scripts/install-dependencies.sh" test
run_workflow sanitize "$top/build-sanitize"
phase_end
report_end
