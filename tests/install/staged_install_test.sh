#!/usr/bin/env bash
# Installs the build into a staging folder as a package would (DESTDIR,
# prefix /usr) and compares the files and their modes (PATH MODE, one a line) with the expected list.
# Usage: staged_install_test.sh BUILD-DIR EXPECTED-LIST
set -euo pipefail
build=$1
expected=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 ||
  { cat "$stage.log" >&2; rm -f "$stage.log"; exit 1; }
rm -f "$stage.log"
if ! diff -u "$expected" <(cd "$stage" && find . ! -type d -printf '%P %m\n' | LC_ALL=C sort); then
  echo "FAIL: the staged install differs from $expected (- expected, + installed)" >&2
  exit 1
fi
echo "staged install: $(wc -l <"$expected") files as expected"
