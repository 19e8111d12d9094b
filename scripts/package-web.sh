#!/usr/bin/env bash
# Makes the web package of trisecant on a Debian 12 machine: a zip of one
# folder that any static web server serves as it is: index.html with its
# style and script, the program's trisecant.js and trisecant.wasm (each also
# gzipped and in brotli, for servers that send precompressed files), the
# icon, a README, our licence and those of what trisecant.wasm carries. The
# build is the web check's (build-web/, scripts/lib/web.sh); cpack packs its
# install rules (web/CMakeLists.txt); the same sources give the same zip.
# The last line is the zip's path.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/cache.sh"
source "$top/scripts/lib/windows-notices.sh"
source "$top/scripts/lib/web.sh"
source "$top/scripts/lib/web-notices.sh"

build="$top/build-web"
log="$build/package.log"  # cpack's output

ensure_packages brotli unzip python3 fonts-liberation
web_setup
echo "Building the web edition (log: build-web/build.log)"
web_build
# The version, the package's name and the rest come from CMake.
source "$build/package-facts.sh"
zip="$build/$package_name.zip"

# The licences, which the install rules take from here (web/CMakeLists.txt).
rm -rf "$build/web-notices"
cache_qt_source
web_write_notices "$build/web-notices" "$CACHE_QT_SOURCE" "$WEB_QT_PREFIX"

# cpack packs the install rules (cmake/WebPackage.cmake), the entries in the
# UTC time of the release date (libarchive writes the local time).
rm -f "$zip"
(cd "$build" && run_logged "$log" env TZ=UTC cpack --config CPackConfig.cmake)
[ -f "$zip" ] || { echo "package-web: cpack made no $zip" >&2; exit 1; }
# entry_size FILE: the size of FILE in the zip, as du -h writes it.
entry_size() { unzip -l "$zip" "$package_name/$1" | awk 'NR == 4 { print $1 }' | numfmt --to=iec; }
echo "package-web: $(du -h "$zip" | cut -f1) zip, trisecant.wasm $(entry_size trisecant.wasm)" \
  "($(entry_size trisecant.wasm.gz) gzipped, $(entry_size trisecant.wasm.br) in brotli)"
echo "$zip"
