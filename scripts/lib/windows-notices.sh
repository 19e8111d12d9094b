#!/usr/bin/env bash
# The licences of what the Windows package carries besides our own code: Qt
# (LGPLv3, its bundled third-party code, where its source is and how it was
# configured, its translations), the GCC runtime and winpthreads of
# mingw-w64; and an overview that also names the font's licence, which the
# build puts beside the program. Every text comes from the installed Debian
# packages or Debian's Qt source, and every version from dpkg, so the
# notices name what was really built. Source cache.sh first, then call:
#   windows_write_notices PACKAGE_DIR QT_SOURCE QT_PREFIX
# It writes PACKAGE_DIR/licenses/ (LF line ends; the caller converts them).

windows_notices_lib="$(dirname "${BASH_SOURCE[0]}")"

# windows_source_package BINARY_PACKAGE: "name version" of its Debian source.
windows_source_package() {
  cache_package_version "$1" source:Package >/dev/null &&
    printf '%s %s\n' "$(cache_package_version "$1" source:Package)" "$(cache_package_version "$1" source:Version)"
}

# The GCC runtime library exception as Debian's copyright file carries it.
windows_gcc_runtime_exception() {
  local text
  text=$(sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/requirements of the license of GCC\.$/p' "$1")
  [ -n "$text" ] || { echo "trisecant: no GCC runtime library exception in $1" >&2; return 1; }
  printf '%s\n' "$text"
}

# The paragraphs of mingw-w64's copyright file that cover winpthreads (its
# tests are not in the DLL), with the licence paragraphs they name.
windows_winpthreads_licence() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
    FNR == NR {
      if ($0 ~ /^Files: mingw-w64-libraries\/winpthreads\// && $0 !~ /tests_pthread/) {
        print
        if (match($0, /\nLicense: [^\n]*/)) names[substr($0, RSTART + 10, RLENGTH - 10)] = 1
      }
      next
    }
    /^License: / { name = $0; sub(/\n.*/, "", name); sub(/^License: /, "", name); if (name in names) print }' "$1" "$1"
}

windows_write_notices() {
  local dest="$1/licenses" qt_source=$2 qt_prefix=$3
  local gcc_copyright=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  local mingw_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  local translations_copyright=/usr/share/doc/qt6-translations-l10n/copyright
  local qt_version qt_package translations_package gcc_package mingw_package font_package gcc_version
  qt_version=$(cache_package_version qt6-base-dev) || return 1
  qt_package=$(windows_source_package qt6-base-dev) &&
    translations_package=$(windows_source_package qt6-translations-l10n) &&
    gcc_package=$(windows_source_package gcc-mingw-w64-x86-64-posix-runtime) &&
    mingw_package=$(windows_source_package mingw-w64-x86-64-dev) &&
    font_package=$(windows_source_package fonts-liberation) || return 1
  gcc_version=$(cache_package_version gcc-mingw-w64-x86-64-posix-runtime)
  gcc_version=${gcc_version%%-*}

  mkdir -p "$dest/Qt" "$dest/GCC-runtime" "$dest/winpthreads" || return 1
  cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$qt_source/LICENSES/GPL-3.0-only.txt" "$dest/Qt/" &&
    cp "$translations_copyright" "$dest/Qt/translations-copyright.txt" &&
    python3 "$windows_notices_lib/qt_attributions.py" "$qt_source" "$dest/Qt/third-party.txt" || return 1
  {
    echo "Qt ${qt_version%%+*} in this package (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins"
    echo "in platforms\\ and styles\\) is built from Debian's source package ${qt_package% *},"
    echo "version ${qt_package#* } (Debian 12), as Debian has it (with Debian's patches) and"
    echo "with nothing changed."
    echo "On Debian 12, with a deb-src line for Debian 12 in apt's sources, get it with:"
    echo
    echo "    apt-get source ${qt_package% *}=${qt_package#* }"
    echo
    echo "It was cross-built for Windows with the mingw-w64 compiler of Debian 12"
    echo "(x86_64-w64-mingw32-g++-posix, GCC $gcc_version), by trisecant's scripts/lib/windows.sh"
    echo "with cmake/x86_64-w64-mingw32.toolchain.cmake, configured with these options:"
    echo
    grep -- '^-D' "$qt_prefix/trisecant-inputs.txt" | sed 's/^/    /'
    echo
    echo "The program loads these DLLs at run time; you may replace them with your own"
    echo "build of Qt ${qt_version%%+*} made from that source."
  } >"$dest/Qt/SOURCE.txt" || return 1

  cp /usr/share/common-licenses/GPL-3 "$dest/GCC-runtime/GPL-3.0.txt" &&
    windows_gcc_runtime_exception "$gcc_copyright" >"$dest/GCC-runtime/GCC-runtime-library-exception-3.1.txt" &&
    cp "$gcc_copyright" "$dest/GCC-runtime/copyright.txt" &&
    windows_winpthreads_licence "$mingw_copyright" >"$dest/winpthreads/copyright.txt" &&
    [ -s "$dest/winpthreads/copyright.txt" ] || return 1

  {
    echo "Software by others in this package, its licences, and where its source is."
    echo "The source packages are Debian's; on Debian 12 \"apt-get source NAME=VERSION\""
    echo "fetches one."
    echo
    echo "Qt ${qt_version%%+*}: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\, styles\\"
    echo "  Licence: GNU Lesser General Public License version 3 (Qt\\LGPL-3.0-only.txt,"
    echo "  which adds to the GNU GPL version 3 in Qt\\GPL-3.0-only.txt)."
    echo "  Third-party code inside these DLLs, with its licences: Qt\\third-party.txt"
    echo "  Source and build options: Qt\\SOURCE.txt (source package ${qt_package})"
    echo
    echo "Qt's translations ${translations_package#* }: translations\\qtbase_*.qm"
    echo "  Licence: GNU GPL version 3 (Qt\\GPL-3.0-only.txt) with the Qt GPL Exception 1.0,"
    echo "  as Debian's copyright file states: Qt\\translations-copyright.txt"
    echo "  Source package: ${translations_package}"
    echo
    echo "GCC $gcc_version runtime: libstdc++-6.dll, libgcc_s_seh-1.dll"
    echo "  Licence: GNU GPL version 3 (GCC-runtime\\GPL-3.0.txt) with the GCC Runtime"
    echo "  Library Exception 3.1 (GCC-runtime\\GCC-runtime-library-exception-3.1.txt);"
    echo "  Debian's copyright file: GCC-runtime\\copyright.txt"
    echo "  Source package: ${gcc_package} (GCC $gcc_version for mingw-w64)"
    echo
    echo "winpthreads of mingw-w64: libwinpthread-1.dll"
    echo "  Licence: MIT (expat) with parts under BSD licences and in the public domain"
    echo "  (winpthreads\\copyright.txt)"
    echo "  Source package: ${mingw_package}"
    echo
    echo "Liberation Sans Narrow: LiberationSansNarrow-Regular.ttf, beside trisecant.exe"
    echo "  Licence: GNU GPL version 2 with the font exception, in"
    echo "  LiberationSansNarrow-LICENSE.txt beside it"
    echo "  Source package: ${font_package}"
  } >"$dest/README.txt"
}

# Run as a command (by the Windows install rules, data/windows), it writes
# DEST/licenses/ with Windows' line ends:
#   windows-notices.sh DEST QT_SOURCE QT_PREFIX
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  source "$windows_notices_lib/cache.sh"
  rm -rf "$1/licenses"
  windows_write_notices "$@"
  find "$1/licenses" -name '*.txt' -exec sed -i 's/\r$//; s/$/\r/' {} +
fi
