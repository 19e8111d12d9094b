# The licences of what the web package carries besides our own code, all of
# it linked into trisecant.wasm: Qt (LGPLv3, its bundled third-party code,
# where its source is and how it was configured), emscripten's run-time
# libraries (musl, libc++, libc++abi, compiler-rt) and the font. Every text
# comes from the installed Debian packages or Debian's Qt source, and every
# version from dpkg. Source packages.sh, cache.sh and windows-notices.sh
# first, then call:
#   web_write_notices PACKAGE_DIR QT_SOURCE QT_PREFIX
# It writes PACKAGE_DIR/licenses/.

web_write_notices() {
  local dest="$1/licenses" qt_source=$2 qt_prefix=$3
  local qt_version qt_package emscripten_package font_package
  qt_version=$(cache_package_version qt6-base-dev) || return 1
  qt_package=$(windows_source_package qt6-base-dev) &&
    emscripten_package=$(windows_source_package emscripten) &&
    font_package=$(windows_source_package fonts-liberation) || return 1

  mkdir -p "$dest/Qt" "$dest/emscripten" "$dest/font" || return 1
  cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$qt_source/LICENSES/GPL-3.0-only.txt" "$dest/Qt/" &&
    python3 "$windows_notices_lib/qt_attributions.py" "$qt_source" "$dest/Qt/third-party.txt" &&
    cp /usr/share/doc/emscripten/copyright "$dest/emscripten/copyright.txt" &&
    cp /usr/share/doc/fonts-liberation/copyright "$dest/font/copyright.txt" &&
    cp /usr/share/common-licenses/GPL-2 "$dest/font/GPL-2.0.txt" || return 1
  {
    echo "Qt ${qt_version%%+*} in this package (linked into trisecant.wasm: QtCore, QtGui,"
    echo "QtWidgets and the wasm platform plugin) is built from Debian's source package"
    echo "${qt_package% *}, version ${qt_package#* } (Debian 12), as Debian has it (with"
    echo "Debian's patches) and with nothing changed."
    echo "On Debian 12, with a deb-src line for Debian 12 in apt's sources, get it with:"
    echo
    echo "    apt-get source ${qt_package% *}=${qt_package#* }"
    echo
    echo "It was built for WebAssembly with Debian 12's emscripten ${emscripten_package#* },"
    echo "by trisecant's scripts/lib/web.sh, configured with these options:"
    echo
    sed -n '/^-/p' "$qt_prefix/trisecant-inputs.txt" | tr '\n' ' ' | fold -s -w 76 | sed 's/^/    /'
    echo
    echo
    echo "Qt is linked statically. trisecant's own source is open (MIT License): to"
    echo "link the program with a Qt of your own, build it with scripts/web.sh or"
    echo "scripts/package-web.sh of trisecant's source, pointed at that Qt."
  } >"$dest/Qt/SOURCE.txt" || return 1

  {
    echo "Software by others in this package, its licences, and where its source is."
    echo "All of it is linked into trisecant.wasm. The source packages are Debian's;"
    echo "on Debian 12 \"apt-get source NAME=VERSION\" fetches one."
    echo
    echo "Qt ${qt_version%%+*}: QtCore, QtGui, QtWidgets, the wasm platform plugin"
    echo "  Licence: GNU Lesser General Public License version 3 (Qt/LGPL-3.0-only.txt,"
    echo "  which adds to the GNU GPL version 3 in Qt/GPL-3.0-only.txt)."
    echo "  Third-party code inside it, with its licences: Qt/third-party.txt"
    echo "  Source and build options: Qt/SOURCE.txt (source package ${qt_package})"
    echo
    echo "emscripten's run-time libraries (musl, libc++, libc++abi, compiler-rt) and the"
    echo "JavaScript of trisecant.js"
    echo "  Licences: MIT and the University of Illinois/NCSA licence (emscripten, musl),"
    echo "  Apache 2.0 with LLVM exceptions (libc++, libc++abi, compiler-rt), as Debian's"
    echo "  copyright file states them: emscripten/copyright.txt"
    echo "  Source package: ${emscripten_package}"
    echo
    echo "Liberation Sans Narrow (LiberationSansNarrow-Regular.ttf), built into trisecant.wasm"
    echo "  Licence: GNU GPL version 2 with the font exception, as Debian's copyright"
    echo "  file states it (font/copyright.txt, font/GPL-2.0.txt)"
    echo "  Source package: ${font_package}"
  } >"$dest/README.txt"
}
