#!/usr/bin/env bash
# Makes the two Windows packages of trisecant on a Debian 12 machine: a zip of
# a folder that runs as it is unpacked, and an installer made with Debian's
# NSIS. It installs what it needs, builds Qt for Windows once into the cache
# (scripts/lib/windows.sh), cross-builds the program in Release into
# build-windows-package/, makes both packages there with cpack from the
# install rules of data/windows (the program, the DLLs it loads, Qt's
# plugins, the font, the licences, a README; cmake/WindowsPackage.cmake), and
# tests both under Wine in Xvfb (tests/windows/package_test.sh). The last two
# lines are the paths of the installer and, last, of the zip.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
source scripts/lib/packages.sh
source scripts/lib/build.sh
source scripts/lib/windows.sh

build="$top/build-windows-package"
native="$build/linux"     # the Linux tools of the test: the expected block, the window closer
log="$build/package.log"  # cpack's output
step_start=$SECONDS
elapsed() { echo "package-windows: $1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }

echo "package-windows: installing what is missing"
scripts/install-dependencies.sh run
# nsis has makensis, which cpack runs; python3 reads Qt's attribution files;
# qt6-translations-l10n has Qt's own texts in other languages; the rest is the
# test: Xvfb and xdotool drive the window, libgtest-dev and libx11-dev build
# the Linux tools, unzip unpacks the zip as a user would, and the locales are
# the users whose language the installer speaks (Wine maps only a locale the
# system has).
windows_ensure_packages
ensure_packages nsis unzip python3 qt6-translations-l10n xvfb xdotool libx11-dev libgtest-dev
for locale in de_DE fr_CH es_ES ru_RU it_IT; do ensure_locale "$locale"; done
windows_qt
cache_qt_source
windows_wine_prefix
WINDOWS_GTEST_PREFIX=  # no tests in this build
windows_cmake_arguments
elapsed "packages and Qt for Windows ready"

echo "package-windows: cross-building the program (log: build-windows-package/build.log)"
# -O2 as the Debian package has it; GCC 12 warns falsely in libstdc++ at -O3.
cache_forget_other_qt "$build" "$WINDOWS_QT_PREFIX"
configure_and_build "$build" "$build/build.log" "${WINDOWS_CMAKE_ARGUMENTS[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF \
  -DTRISECANT_WINDOWS_QT_SOURCE="$CACHE_QT_SOURCE"
echo "package-windows: building the Linux tools of the test (log: build-windows-package/linux/build.log)"
configure_and_build "$native" "$native/build.log" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -- --target write_blocks make_triangles send_wm_delete
elapsed "built"

# The version, the package's name and the rest come from CMake.
source "$build/package-facts.sh"
zip="$build/$package_name.zip"
setup="$build/$package_name-setup.exe"

# cpack makes both from the install rules (cmake/WindowsPackage.cmake): the
# zip's entries in the UTC time of the release date (libarchive writes the
# local time), the installer with data/windows/NSIS.template.in.
rm -f "$zip" "$setup"
: >"$log"
(cd "$build" && run_logged "$log" env TZ=UTC cpack --config CPackConfig.cmake)
[ -f "$zip" ] && [ -f "$setup" ] || { echo "package-windows: cpack made no $zip or $setup" >&2; exit 1; }
elapsed "zip and installer made"

# --- The test ------------------------------------------------------------------

echo "package-windows: testing both under Wine in Xvfb"
# The block of one click on the window's default texts, which are the first
# triangle, as the Linux build writes it (write_blocks appends).
rm -f "$build/expected-block.txt"
"$native/tests/blocks/make_triangles" 1 | "$native/tests/blocks/write_blocks" "$build/expected-block.txt"
tests/windows/package_test.sh "$zip" "$setup" "$build/expected-block.txt" "$native/tests/send_wm_delete"
elapsed "tested"

unpacked_kb=$(($(unzip -l "$zip" | tail -n 1 | awk '{print $1}') / 1024))
echo "package-windows: $(du -h "$setup" | cut -f1) installer, $(du -h "$zip" | cut -f1) zip, $unpacked_kb KB unpacked"
echo "$setup"
echo "$zip"
