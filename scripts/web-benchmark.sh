#!/usr/bin/env bash
# Not a test: the web edition's speed and size, measured here. Prints the
# time from opening the page to the form's first drawn frame in headless
# Chromium from a server on 127.0.0.1 (fresh and on a reload), the size of
# trisecant.wasm gzipped, and one click of Button1 in the page against one
# click of the native x86-64 Linux program (offscreen), side by side; then
# a first and a second visit: their first frame and the bytes the server
# sent, the service worker's fetches included (the second visit's files
# come from the service worker), from the page folder as it is and with the
# package's brotli files sent in place of trisecant.wasm and trisecant.js; and
# what a click costs the storage with 1, 2000 and 20 000 blocks stored.
# Uses the web check's builds (build-web/, build-web/x86-64/).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/web.sh"

build="$top/build-web"
native="$build/x86-64"
web_setup && ensure_packages chromium brotli && web_node_packages
echo "Building the web edition and the native click benchmark"
web_build
configure_and_build "$native" "$native/build.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -- --target bench_click

# The page as the package has it: trisecant.wasm and trisecant.js also in
# brotli and gzipped, as the install rules make them (web/CMakeLists.txt).
site="$build/benchmark-site"
echo "Compressing the program's files as the package does (brotli -q 11, gzip -9)"
rm -rf "$site" && cp -r "$build/page" "$site"
for file in trisecant.wasm trisecant.js; do
  brotli -q 11 -c "$site/$file" >"$site/$file.br"
  gzip -9 -n -c "$site/$file" >"$site/$file.gz"
done
page=$(cd "$top/tests/web" && node page_benchmark.mjs --page "$build/page" --site "$site")
native_line=$("$native/tests/bench_click" 201 | head -n 1)
page_us=$(sed -n 's/^one click in the page: median \([0-9]*\) us.*/\1/p' <<<"$page")
native_us=$(sed -n 's/^one click (offscreen): median \([0-9.]*\) us.*/\1/p' <<<"$native_line")
wasm=$(stat -c %s "$build/page/trisecant.wasm")
wasm_gz=$(gzip -9 -n -c "$build/page/trisecant.wasm" | wc -c)

sed -n 1p <<<"$page"
awk -v b="$wasm" -v g="$wasm_gz" 'BEGIN { printf "trisecant.wasm: %.2f MB, gzipped %.2f MB\n", b / 1e6, g / 1e6 }'
sed -n 2p <<<"$page"
echo "native x86-64 $native_line"
awk -v p="$page_us" -v n="$native_us" 'BEGIN { printf "one click: the page takes %.1f times as long as the native program\n", p / n }'
sed -n '3,$p' <<<"$page"
echo "One click against 1, 2000 and 20000 stored blocks (tests/web/store_benchmark.mjs)"
(cd "$top/tests/web" && node store_benchmark.mjs --page "$build/page")
