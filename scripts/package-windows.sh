#!/usr/bin/env bash
# Makes the two Windows packages of trisecant on a Debian 12 machine: a zip of
# a folder that runs as it is unpacked, and an installer made with Debian's
# NSIS. It installs what it needs, builds Qt for Windows once into the cache
# (scripts/lib/windows.sh), cross-builds the program in Release into
# build-windows-package/, installs it with `cmake --install` into one folder
# for each package (the install rules of data/windows: the program, the DLLs
# it loads, Qt's plugins, the font, the licences, a README), zips the one,
# makes the installer from the other, and tests both under Wine in Xvfb
# (tests/windows/package_test.sh). The last two lines are the paths of the
# installer and, last, of the zip.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
source scripts/lib/packages.sh
source scripts/lib/build.sh
source scripts/lib/windows.sh

build="$top/build-windows-package"
native="$build/linux"     # the Linux tools of the test: the expected block, the window closer
log="$build/package.log"  # installing the folders, making the installer
step_start=$SECONDS
elapsed() { echo "package-windows: $1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }

echo "package-windows: installing what is missing"
scripts/install-dependencies.sh run
# nsis has makensis; python3 reads Qt's attribution files;
# qt6-translations-l10n has Qt's own texts in other languages; the rest is the
# test: Xvfb and xdotool drive the window, libgtest-dev and libx11-dev build
# the Linux tools, unzip unpacks the zip as a user would, and the locales are
# the users whose language the installer speaks (Wine maps only a locale the
# system has).
windows_ensure_packages
ensure_packages nsis zip unzip python3 qt6-translations-l10n xvfb xdotool libx11-dev libgtest-dev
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

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
publisher=$(cache_value TRISECANT_MAINTAINER | sed 's/ *<.*//')
release_date=$(sed -n 's/^set(TRISECANT_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
app_id=$(sed -n 's/^set(TRISECANT_APP_ID \([A-Za-z0-9.]*\))$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$publisher" ] && [ -n "$release_date" ] && [ -n "$app_id" ] ||
  { echo "package-windows: no version, publisher, release date or id in the build" >&2; exit 1; }
# Every file of both packages carries the release date as its time, and so
# does the PE header of every program and DLL, which strip writes anew: the
# same sources give the same zip.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date" +%s)}
name="trisecant-$version-windows-x86_64"
folder="$build/$name"
zip="$build/$name.zip"
setup="$build/$name-setup.exe"

# --- The folders ---------------------------------------------------------------

# install_folder FOLDER PACKAGE: the install rules' folder with PACKAGE's
# README (zip or installer), every file with the release date as its time.
install_folder() {
  rm -rf "$1"
  cmake --install "$build" --prefix "$1" --strip --component Unspecified >>"$log" 2>&1 &&
    cmake --install "$build" --prefix "$1" --component "$2" >>"$log" 2>&1 ||
    { echo "package-windows: installing failed (log: ${log#"$top"/})" >&2; tail -n 20 "$log" >&2; exit 1; }
  find "$1" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

echo "package-windows: installing $name/ for the zip and the installer"
: >"$log"
install_folder "$folder" zip
installer="$build/installer"
rm -rf "$installer"
install_folder "$installer/$name" installer
elapsed "folders installed"

# --- The zip -------------------------------------------------------------------

# The same folder gives the same zip: sorted entries, the fixed times, no
# owner or extra time fields (-X), DOS times in UTC.
rm -f "$zip"
(cd "$build" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q "$zip" -@)

# --- The installer -------------------------------------------------------------

installed="$installer/$name"
# For NSIS: a path in Windows' form below the installation folder.
windows_relative() { local path=${1#"$installed"}; printf '%s' "${path//\//\\}"; }
if find "$installed" | grep -q '[$"`]'; then
  echo "package-windows: a file name in $installed has a character NSIS would read as code" >&2
  exit 1
fi
{
  while IFS= read -r dir; do
    echo "SetOutPath \"\$INSTDIR$(windows_relative "$dir")\""
    find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/File "&"/'
  done < <(find "$installed" -type d | LC_ALL=C sort)
} >"$installer/install-files.nsh"
{
  find "$installed" -type f | LC_ALL=C sort | while IFS= read -r file; do
    echo "Delete \"\$INSTDIR$(windows_relative "$file")\""
  done
  # Deepest first, the installation folder itself last (by the script).
  find "$installed" -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r dir; do
    echo "RMDir \"\$INSTDIR$(windows_relative "$dir")\""
  done
} >"$installer/uninstall-files.nsh"
size_kb=$(du -s --apparent-size --block-size=1024 "$installed" | cut -f1)
run_logged "$log" makensis -V2 -NOCD -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DPUBLISHER="$publisher" -DAPP_ID="$app_id" -DICON="$build/icons/trisecant.ico" \
  -DINSTALL_FILES="$installer/install-files.nsh" -DUNINSTALL_FILES="$installer/uninstall-files.nsh" \
  -DESTIMATED_SIZE_KB="$size_kb" -DOUTFILE="$setup" "$top/data/windows/trisecant.nsi"
elapsed "zip and installer made"

# --- The test ------------------------------------------------------------------

echo "package-windows: testing both under Wine in Xvfb"
# The block of one click on the window's default texts, which are the first
# triangle, as the Linux build writes it (write_blocks appends).
rm -f "$build/expected-block.txt"
"$native/tests/blocks/make_triangles" 1 | "$native/tests/blocks/write_blocks" "$build/expected-block.txt"
tests/windows/package_test.sh "$zip" "$setup" "$build/expected-block.txt" "$native/tests/send_wm_delete"
elapsed "tested"

echo "package-windows: $(du -h "$setup" | cut -f1) installer, $(du -h "$zip" | cut -f1) zip, $size_kb KB unpacked"
echo "$setup"
echo "$zip"
