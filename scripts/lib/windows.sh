# Shared by the Windows set-up: the mingw-w64 cross build run under Wine,
# with Qt and GoogleTest for Windows from the dependency cache (cache.sh,
# which this sources). Source packages.sh first, then this, then call:
#   windows_ensure_packages   mingw-w64, Wine, Ninja, Debian's host Qt tools
#   windows_qt                Qt 6 for Windows; sets WINDOWS_QT_PREFIX
#   windows_googletest        GoogleTest for Windows; sets WINDOWS_GTEST_PREFIX
#   windows_wine_prefix [NAME] the Wine prefix, with fonts; sets WINDOWS_WINEPREFIX
#   windows_setup             all four in turn, and a second Wine prefix for
#                             the real program under Xvfb; sets
#                             WINDOWS_DISPLAY_WINEPREFIX
#   windows_wine_session P    a session in prefix P, which ends by itself
#   windows_environment       after windows_setup: exports the prefixes that
#                             the configure preset windows reads
#   windows_cmake_arguments   after windows_setup: fills the array
#                             WINDOWS_CMAKE_ARGUMENTS with the toolchain and
#                             the three prefixes, for configuring a project
#                             without the preset

source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

windows_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
windows_toolchain="$windows_top/cmake/x86_64-w64-mingw32.toolchain.cmake"

windows_ensure_packages() {
  # qt6-base-dev-tools and qt6-l10n-tools are the host's moc, rcc, uic and
  # lrelease that a Windows Qt build and its users run (QT_HOST_PATH=/usr);
  # qt6-base-dev and qt6-tools-dev have their CMake packages. dpkg-dev unpacks
  # the source package; googletest is GoogleTest's source; fonts-wine has the
  # fonts that the Wine prefix gets (Wine only recommends it).
  ensure_packages g++-mingw-w64-x86-64-posix wine64 wine fonts-wine ninja-build cmake dpkg-dev xz-utils \
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev googletest
}

# The mingw compiler's identity, part of every cache key.
windows_compiler_id() {
  x86_64-w64-mingw32-g++-posix --version | head -n 1
  echo "g++-mingw-w64-x86-64-posix $(cache_package_version g++-mingw-w64-x86-64-posix)"
  echo "mingw-w64-x86-64-dev $(cache_package_version mingw-w64-x86-64-dev)"
}

# --- Qt 6 for Windows ----------------------------------------------------------

# The configure options, one a line (part of the cache key). Debian's host Qt
# of the same version gives moc, rcc and uic. Only what the program and its
# tests use is built (qt_unused_features of cache.sh): Core, Gui, Widgets, Test, the
# windows and offscreen platforms, the windowsvista style. OpenGL stays on:
# without it 6.4.2's windows platform plugin does not build. The DirectWrite 3
# font database goes with Direct2D (6.4.2 builds it only then, but the windows
# plugin refers to it whenever directwrite3 is on); the plugin's default is
# GDI's fonts. FreeType stays: the offscreen platform is built only with it.
# The bundled third-party libraries keep the Windows tree free of DLLs of mingw
# packages that happen to be installed.
windows_qt_options() {
  printf '%s\n' \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF
  qt_unused_features | sed 's/-/_/g; s/.*/-DFEATURE_&=OFF/'
}

# Everything the built Qt depends on, one a line; its hash names the cache folder.
windows_qt_inputs() {
  echo "qt6-base source $(cache_package_version qt6-base-dev source:Version)"
  echo "host tools $(cache_package_version qt6-base-dev-tools)"
  echo "toolchain $(sha256sum <"$windows_toolchain" | cut -d' ' -f1)"
  windows_compiler_id
  windows_qt_options
}

# windows_qt: builds Qt for Windows unless the cache has it for the same
# inputs, and sets WINDOWS_QT_PREFIX to it.
windows_qt() {
  local inputs
  inputs=$(windows_qt_inputs) || return 1
  cache_qt WINDOWS_QT_PREFIX windows "$inputs" qt Windows "9 min" windows_build_qt
}

windows_build_qt() {
  local dest=$1 work=$2 log options
  log=$(cache_log qt)
  mapfile -t options < <(windows_qt_options)
  windows_qt_inputs >"$work/inputs.txt" || return 1
  # Installed under its final path through DESTDIR, then moved into place.
  run_logged "$log" cmake -S "$CACHE_QT_SOURCE" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$dest" "${options[@]}" &&
    cache_install_stage "$log" "$dest" "$work" --strip
}

# --- GoogleTest for Windows ----------------------------------------------------

# Static libraries: a test program then needs no GoogleTest DLL beside it.
windows_googletest_options() {
  printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF
}

windows_googletest_inputs() {
  echo "googletest $(cache_package_version googletest)"
  echo "toolchain $(sha256sum <"$windows_toolchain" | cut -d' ' -f1)"
  windows_compiler_id
  windows_googletest_options
}

# windows_googletest: builds GoogleTest for Windows from Debian's source in
# /usr/src/googletest unless the cache has it, and sets WINDOWS_GTEST_PREFIX.
windows_googletest() {
  local inputs dest
  inputs=$(windows_googletest_inputs) || return 1
  dest="$(cache_folder)/windows/googletest-$(cache_package_version googletest)-$(cache_hash <<<"$inputs")"
  WINDOWS_GTEST_PREFIX=$dest
  cache_build "$dest" "$(cache_log googletest)" "GoogleTest for Windows" "" windows_build_googletest
}

windows_build_googletest() {
  cache_googletest_build "$windows_toolchain" windows_googletest_inputs windows_googletest_options \
    "$(cache_log googletest)" "$@"
}

# --- The Wine prefix -----------------------------------------------------------

# windows_wine_prefix [NAME]: makes a Wine prefix for this Wine version (once)
# and sets WINDOWS_WINEPREFIX to it; NAME gives another, separate prefix.
# Programs started in one prefix share one Wine session: while a program that
# began it without a display (tests on Qt's offscreen platform) still runs, a
# program started in the same prefix with DISPLAY set gets no window. Runs on
# Xvfb that may overlap headless ones need a prefix of their own.
# Debian's Wine does not find its own fonts until they lie in the prefix's
# Windows font folder; then "MS Sans Serif" and the other standard faces are
# Wine's.
windows_wine_prefix() {
  local inputs dest start
  inputs=$(wine --version 2>/dev/null; cache_package_version fonts-wine; echo "without winemenubuilder") || return 1
  dest="$(cache_folder)/windows/wine-prefix-${1:+$1-}$(cache_hash <<<"$inputs")"
  WINDOWS_WINEPREFIX=$dest
  [ -f "$dest/system.reg" ] && return 0
  start=$SECONDS
  echo "Making the Wine prefix${1:+ $1} (log: $(cache_log wine-prefix))"
  cache_in_place "$dest" "$(cache_log wine-prefix)" windows_make_wine_prefix || return 1
  echo "Wine prefix made in $((SECONDS - start)) s"
}

windows_make_wine_prefix() {
  local work=$2 log
  log=$(cache_log wine-prefix)
  mkdir -p "$work/stage" || return 1
  # wineserver -w waits until the prefix's server has written everything and
  # ended, so that the folder can be moved into place. winemenubuilder, which
  # Wine starts with every session, makes menu and file-type folders in the
  # home: it is turned off in the prefix itself, for every program run in it.
  local no_menus=(env WINEPREFIX="$work/stage" WINEDEBUG=-all
                  WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d')
  run_logged "$log" "${no_menus[@]}" wineboot -i &&
    run_logged "$log" "${no_menus[@]}" wine reg add 'HKCU\Software\Wine\DllOverrides' \
      /v winemenubuilder.exe /t REG_SZ /d '' /f &&
    run_logged "$log" env WINEPREFIX="$work/stage" wineserver -w &&
    cp /usr/share/wine/fonts/* "$work/stage/drive_c/windows/Fonts/" &&
    [ -f "$work/stage/system.reg" ]
}

# --- Wine sessions -------------------------------------------------------------

# windows_wine_session PREFIX: unless a Wine server runs for PREFIX already,
# begins a session there: its server, and its helper programs (services,
# devices) started with no standard files. Wine programs that start at the
# same moment in a session that is still coming up can fail, and the helpers
# keep open the output of the program that started them, for which a build
# or ctest then waits. The server ends by itself a minute after the last
# program of the prefix; it is never killed, since another check may be
# running its programs in the same prefix of the cache (a kill ended them
# at once, and their tests failed without a word).
windows_wine_session() {
  local prefix=$1
  windows_wine_server_runs "$prefix" && return 0
  (WINEPREFIX=$prefix setsid wineserver -p60 </dev/null >/dev/null 2>&1 &)
  for _ in $(seq 100); do
    windows_wine_server_runs "$prefix" && break
    sleep 0.05
  done
  WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Whether a Wine server runs for the prefix: it works in a folder named by
# the prefix folder's device and inode, in hexadecimal, where it listens.
windows_wine_server_runs() {
  local device inode name pid
  read -r device inode < <(stat -c '%d %i' "$1") || return 1
  name=$(printf 'server-%x-%x' "$device" "$inode")
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$name" ] && [ -S "/proc/$pid/cwd/socket" ] &&
      return 0
  done
  return 1
}

# --- All of it -----------------------------------------------------------------

# The real program's tests under Xvfb get the prefix named display
# (WINDOWS_DISPLAY_WINEPREFIX), the headless test programs the other one.
windows_setup() {
  windows_ensure_packages && windows_qt && windows_googletest &&
    windows_wine_prefix display && WINDOWS_DISPLAY_WINEPREFIX=$WINDOWS_WINEPREFIX &&
    windows_wine_prefix
}

# windows_environment: after windows_setup, exports the four prefixes that
# the configure preset windows of CMakePresets.json takes from the
# environment: windows_environment && cmake --preset windows
windows_environment() {
  export TRISECANT_WINDOWS_QT_PREFIX=$WINDOWS_QT_PREFIX TRISECANT_WINDOWS_GTEST_PREFIX=$WINDOWS_GTEST_PREFIX \
    TRISECANT_WINEPREFIX=$WINDOWS_WINEPREFIX TRISECANT_DISPLAY_WINEPREFIX=${WINDOWS_DISPLAY_WINEPREFIX:-}
}

# windows_cmake_arguments: after windows_setup, fills WINDOWS_CMAKE_ARGUMENTS
# with what configuring a project for Windows needs:
#   windows_cmake_arguments && cmake -S . -B build-windows "${WINDOWS_CMAKE_ARGUMENTS[@]}"
# Building runs Wine too (gtest_discover_tests), always in this prefix.
windows_cmake_arguments() {
  WINDOWS_CMAKE_ARGUMENTS=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain"
    -DTRISECANT_WINDOWS_QT_PREFIX="$WINDOWS_QT_PREFIX"
    -DTRISECANT_WINDOWS_GTEST_PREFIX="$WINDOWS_GTEST_PREFIX"
    -DTRISECANT_WINEPREFIX="$WINDOWS_WINEPREFIX"
  )
  [ -z "${WINDOWS_DISPLAY_WINEPREFIX:-}" ] ||
    WINDOWS_CMAKE_ARGUMENTS+=(-DTRISECANT_DISPLAY_WINEPREFIX="$WINDOWS_DISPLAY_WINEPREFIX")
}
