#!/usr/bin/env bash
# Makes the web package of trisecant on a Debian 12 machine: a zip of one
# folder that any static web server serves as it is: index.html with its
# style and script, the program's trisecant.js and trisecant.wasm (each also
# gzipped and in brotli, for servers that send precompressed files), the
# icon, a README, our licence and those of what trisecant.wasm carries. The
# build is the web check's (build-web/, scripts/lib/web.sh); the same
# sources give the same zip. The last line is the zip's path.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/cache.sh"
source "$top/scripts/lib/windows-notices.sh"
source "$top/scripts/lib/web.sh"
source "$top/scripts/lib/web-notices.sh"

build="$top/build-web"
version=$(sed -n 's/^project(trisecant VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
release_date=$(sed -n 's/^set(TRISECANT_RELEASE_DATE \([0-9-]*\)).*/\1/p' "$top/CMakeLists.txt")
name="trisecant-$version-web"
folder="$build/$name"
zip="$build/$name.zip"
# Every file gets the release date as its time: the same sources give the
# same zip.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date" +%s)}

ensure_packages zip brotli python3 fonts-liberation
web_setup
echo "Building the web edition (log: build-web/build.log)"
web_build

rm -rf "$folder"
mkdir -p "$folder"
page="$build/page"
cp "$page/index.html" "$page/page.css" "$page/page-build.js" "$page/page-words.js" "$page/stored-files.js" "$page/page.js" "$page/trisecant.js" "$page/trisecant.wasm" \
  "$page/manifest.webmanifest" "$page/service-worker.js" "$page/icon-192.png" "$page/icon-512.png" \
  "$page/trisecant.png" "$folder/"
for file in trisecant.wasm trisecant.js; do
  gzip -9 -n -c "$folder/$file" >"$folder/$file.gz"
  brotli -q 11 -c "$folder/$file" >"$folder/$file.br"
done
sed "s/@VERSION@/$version/g" "$top/data/web/README.txt.in" >"$folder/README.txt"
cp "$top/LICENSE" "$folder/LICENSE.txt"
cache_qt_source
web_write_notices "$folder" "$CACHE_QT_SOURCE" "$WEB_QT_PREFIX"
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# The same folder gives the same zip: sorted entries, the fixed times, no
# extra fields (owners, times in UTC).
rm -f "$zip"
(cd "$build" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q "$zip" -@)
echo "package-web: $(du -h "$zip" | cut -f1) zip, trisecant.wasm $(du -h "$folder/trisecant.wasm" | cut -f1)" \
  "($(du -h "$folder/trisecant.wasm.gz" | cut -f1) gzipped, $(du -h "$folder/trisecant.wasm.br" | cut -f1) in brotli)"
echo "$zip"
