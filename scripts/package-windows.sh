#!/usr/bin/env bash
# Makes the two Windows packages of trisecant on a Debian 12 machine: a zip of
# a folder that runs as it is unpacked, and an installer made with Debian's
# NSIS. It installs what it needs, builds Qt for Windows once into the cache
# (scripts/lib/windows.sh), cross-builds the program in Release into
# build-windows-package/, assembles the folder (the program, the DLLs its
# import tables name, Qt's plugins, the font, the licences, a README), zips
# it, makes the installer, and tests both under Wine in Xvfb
# (tests/windows/package_test.sh). The last two lines are the paths of the
# installer and, last, of the zip.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
source scripts/lib/packages.sh
source scripts/lib/build.sh
source scripts/lib/windows.sh
source scripts/lib/windows-dlls.sh
source scripts/lib/windows-notices.sh

build="$top/build-windows-package"
native="$build/linux"     # the Linux tools of the test: the expected block, the window closer
log="$build/package.log"  # making the installer
step_start=$SECONDS
elapsed() { echo "package-windows: $1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }

echo "package-windows: installing what is missing"
scripts/install-dependencies.sh run
# nsis has makensis; python3 reads Qt's attribution files;
# qt6-translations-l10n has Qt's own texts in other languages; the rest is the
# test: Xvfb and xdotool drive the window, libgtest-dev and libx11-dev build
# the Linux tools, unzip unpacks the zip as a user would.
windows_ensure_packages
ensure_packages nsis zip unzip python3 qt6-translations-l10n xvfb xdotool libx11-dev libgtest-dev
ensure_locale de_DE
windows_qt
windows_qt_source
windows_wine_prefix
WINDOWS_GTEST_PREFIX=  # no tests in this build
windows_cmake_arguments
elapsed "packages and Qt for Windows ready"

echo "package-windows: cross-building the program (log: build-windows-package/build.log)"
# -O2 as the Debian package has it; GCC 12 warns falsely in libstdc++ at -O3.
configure_and_build "$build" "$build/build.log" "${WINDOWS_CMAKE_ARGUMENTS[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF
echo "package-windows: building the Linux tools of the test (log: build-windows-package/linux/build.log)"
configure_and_build "$native" "$native/build.log" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -- --target write_blocks make_triangles send_wm_delete
elapsed "built"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
publisher=$(cache_value TRISECANT_MAINTAINER | sed 's/ *<.*//')
release_date=$(sed -n 's/^set(TRISECANT_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$publisher" ] && [ -n "$release_date" ] ||
  { echo "package-windows: no version, publisher or release date in the build" >&2; exit 1; }
# Every file of both packages carries the release date as its time, and so
# does the PE header of every program and DLL, which strip writes anew: the
# same sources give the same zip.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date" +%s)}
name="trisecant-$version-windows-x86_64"
folder="$build/$name"
zip="$build/$name.zip"
setup="$build/$name-setup.exe"
qt=$WINDOWS_QT_PREFIX

# --- The folder --------------------------------------------------------------

echo "package-windows: assembling $name/"
rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles"
x86_64-w64-mingw32-strip -o "$folder/trisecant.exe" "$build/app/trisecant.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
# The native look of Windows' buttons and fields, when Qt has it.
if [ -f "$qt/plugins/styles/qwindowsvistastyle.dll" ]; then
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
else
  rmdir "$folder/styles"
fi
# Where the compiler keeps its runtime DLLs, and Qt's DLLs.
dll_dirs=("$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
  [ -f "$found" ] || { echo "package-windows: the compiler has no $dll" >&2; exit 1; }
  dll_dirs+=("$(dirname "$(realpath "$found")")")
done
mapfile -t plugins < <(find "$folder/platforms" "$folder/styles" -name '*.dll' 2>/dev/null)
windows_copy_dlls "$folder" dll_dirs "$folder/trisecant.exe" "${plugins[@]}"
echo "package-windows: system DLLs used: $WINDOWS_SYSTEM_DLLS" >>"$log"
# Debian's runtime DLLs carry their debugging information; Qt's are stripped
# already, which stripping again leaves as they are.
find "$folder" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# Qt looks for its plugins beside the program only, never in a folder that
# its build or the folder above happens to name.
cp data/windows/qt.conf "$folder/qt.conf"

# The narrow face of the form's texts and its licence, beside the program,
# where the build puts them and the program looks for the face.
for file in LiberationSansNarrow-Regular.ttf LiberationSansNarrow-LICENSE.txt; do
  cp "$build/app/$file" "$folder/$file"
done
# Qt's own texts (a message box's buttons) in each language the program has,
# where Qt looks for them (translations\, qt.conf).
mkdir -p "$folder/translations"
languages=$(find translations -name 'trisecant_*.ts' | sed 's/.*trisecant_\(.*\)\.ts$/\1/' | LC_ALL=C sort)
for language in $languages; do
  cp "/usr/share/qt6/translations/qtbase_$language.qm" "$folder/translations/"
done

cp LICENSE "$folder/LICENSE.txt"
sed "s/@VERSION@/$version/g" data/windows/README.txt.in >"$folder/README.txt"
windows_write_notices "$folder" "$WINDOWS_QT_SOURCE" "$qt"
# Windows' line end in every text a user opens.
find "$folder" \( -name '*.txt' -o -name qt.conf \) -exec sed -i 's/\r$//; s/$/\r/' {} +

find "$folder" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
elapsed "folder assembled"

# --- The zip -------------------------------------------------------------------

# The same folder gives the same zip: sorted entries, the fixed times, no
# owner or extra time fields (-X), DOS times in UTC.
rm -f "$zip"
(cd "$build" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q "$zip" -@)

# --- The installer -------------------------------------------------------------

installer="$build/installer"
rm -rf "$installer" && mkdir -p "$installer"
: >"$log"
# For NSIS: a path in Windows' form below the installation folder.
windows_relative() { local path=${1#"$folder"}; printf '%s' "${path//\//\\}"; }
if find "$folder" | grep -q '[$"`]'; then
  echo "package-windows: a file name in $folder has a character NSIS would read as code" >&2
  exit 1
fi
{
  while IFS= read -r dir; do
    echo "SetOutPath \"\$INSTDIR$(windows_relative "$dir")\""
    find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/File "&"/'
  done < <(find "$folder" -type d | LC_ALL=C sort)
} >"$installer/install-files.nsh"
{
  find "$folder" -type f | LC_ALL=C sort | while IFS= read -r file; do
    echo "Delete \"\$INSTDIR$(windows_relative "$file")\""
  done
  # Deepest first, the installation folder itself last (by the script).
  find "$folder" -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r dir; do
    echo "RMDir \"\$INSTDIR$(windows_relative "$dir")\""
  done
} >"$installer/uninstall-files.nsh"
size_kb=$(du -s --apparent-size --block-size=1024 "$folder" | cut -f1)
run_logged "$log" makensis -V2 -NOCD \
  -DVERSION="$version" -DPUBLISHER="$publisher" -DICON="$build/icons/trisecant.ico" \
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
