# Shared by the Windows set-up: the mingw-w64 cross build run under Wine.
# Debian has no Qt or GoogleTest for Windows, so these are built once from
# Debian's own sources into a cache outside the source tree and reused while
# their inputs are unchanged. Source packages.sh first, then this, then call:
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
#   windows_forget_other_qt B P  before configuring the build folder B
#                             against the Qt in P
# The cache is TRISECANT_CACHE, by default ${XDG_CACHE_HOME:-$HOME/.cache}/trisecant.
# Builds use TRISECANT_JOBS parallel jobs (default: the CPUs this may run on).
# Logs are in the cache's logs/ folder and shown only when a step fails.

windows_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
windows_toolchain="$windows_top/cmake/x86_64-w64-mingw32.toolchain.cmake"

windows_cache() { printf '%s' "${TRISECANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trisecant}"; }
windows_jobs() { printf '%s' "${TRISECANT_JOBS:-$(nproc)}"; }
windows_log() {
  mkdir -p "$(windows_cache)/logs" && printf '%s' "$(windows_cache)/logs/$1.log"
}
windows_hash() { sha256sum | cut -c1-16; }

windows_ensure_packages() {
  # qt6-base-dev-tools and qt6-l10n-tools are the host's moc, rcc, uic and
  # lrelease that a Windows Qt build and its users run (QT_HOST_PATH=/usr);
  # qt6-base-dev and qt6-tools-dev have their CMake packages. dpkg-dev unpacks
  # the source package; googletest is GoogleTest's source; fonts-wine has the
  # fonts that the Wine prefix gets (Wine only recommends it).
  ensure_packages g++-mingw-w64-x86-64-posix wine64 wine fonts-wine ninja-build cmake dpkg-dev xz-utils \
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev googletest
}

# windows_version PACKAGE [FIELD]: the installed version (or FIELD, such as
# source:Version) of the machine's own PACKAGE, not of a foreign
# architecture's twin that another set-up may have installed beside it.
windows_version() {
  local version
  version=$(dpkg-query -W -f="\${Architecture} \${${2:-Version}}\n" "$1" 2>/dev/null |
    awk -v native="$(dpkg --print-architecture)" '$1 == native || $1 == "all" { print $2; exit }')
  [ -n "$version" ] || { echo "trisecant: $1 is not installed" >&2; return 1; }
  printf '%s\n' "$version"
}

# The mingw compiler's identity, part of every cache key.
windows_compiler_id() {
  x86_64-w64-mingw32-g++-posix --version | head -n 1
  echo "g++-mingw-w64-x86-64-posix $(windows_version g++-mingw-w64-x86-64-posix)"
  echo "mingw-w64-x86-64-dev $(windows_version mingw-w64-x86-64-dev)"
}

# windows_remove_leftovers DEST: removes the work folders that interrupted
# runs left beside DEST: DEST's own (the caller holds its lock) and those
# whose lock no running set-up holds.
windows_remove_leftovers() {
  local partial held
  for partial in "$(dirname "$1")"/*.partial.*; do
    [ -d "$partial" ] || continue
    if [ "${partial%.partial.*}" = "$1" ]; then
      rm -rf "$partial"
    else
      exec {held}>>"${partial%.partial.*}.lock"
      flock -n "$held" && rm -rf "$partial"
      exec {held}>&-
    fi
  done
}

# windows_in_place DEST LOG FUNCTION: runs FUNCTION DEST WORK in a new folder
# WORK beside DEST, which leaves what it made in WORK/stage, and moves that to
# DEST only when FUNCTION succeeded, so that an interrupted build never looks
# finished. A lock keeps two set-ups from building the same DEST at once; the
# second one then finds it done.
windows_in_place() {
  local dest=$1 log=$2 build=$3 work status lock
  mkdir -p "$(dirname "$dest")"
  exec {lock}>"$dest.lock"
  flock "$lock"
  if [ -d "$dest" ]; then
    exec {lock}>&-
    return 0
  fi
  windows_remove_leftovers "$dest"
  work=$(mktemp -d "$dest.partial.XXXXXX")
  : >"$log"
  status=0
  "$build" "$dest" "$work" || status=$?
  if [ "$status" -eq 0 ]; then
    mv "$work/stage" "$dest" || status=$?
  fi
  rm -rf "$work"
  exec {lock}>&-
  return "$status"
}

# windows_cached DEST LOG NAME NOTE FUNCTION: unless DEST is there, builds
# NAME into it (windows_in_place DEST LOG FUNCTION), saying so, with NOTE
# after the name, and how long it took.
windows_cached() {
  local dest=$1 log=$2 name=$3 note=$4 build=$5 start=$SECONDS
  [ -d "$dest" ] && return 0
  echo "Building $name${note:+ $note} (log: $log)"
  windows_in_place "$dest" "$log" "$build" || return 1
  echo "$name built in $((SECONDS - start)) s"
}

# windows_install_stage LOG DEST WORK [INSTALL OPTION...]: builds the CMake
# build in WORK/build, installs it under its final path DEST through DESTDIR,
# and leaves it in WORK/stage, with WORK/inputs.txt as its
# trisecant-inputs.txt, for windows_in_place to move into place.
windows_install_stage() {
  local log=$1 dest=$2 work=$3
  shift 3
  run_logged "$log" cmake --build "$work/build" --parallel "$(windows_jobs)" &&
    run_logged "$log" env DESTDIR="$work/destdir" cmake --install "$work/build" "$@" &&
    mv "$work/destdir$dest" "$work/stage" &&
    mv "$work/inputs.txt" "$work/stage/trisecant-inputs.txt"
}

# windows_googletest_build TOOLCHAIN INPUTS OPTIONS LOG DEST WORK: GoogleTest
# from Debian's source in /usr/src/googletest with the toolchain file, its
# inputs and configure options the output of the functions INPUTS and
# OPTIONS; a build function of windows_in_place, for Windows and the web.
windows_googletest_build() {
  local toolchain=$1 inputs=$2 options_of=$3 log=$4 dest=$5 work=$6 options
  mapfile -t options < <("$options_of")
  "$inputs" >"$work/inputs.txt" || return 1
  run_logged "$log" cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$dest" "${options[@]}" &&
    windows_install_stage "$log" "$dest" "$work"
}

# windows_forget_other_qt BUILD QT_PREFIX: a CMake build folder keeps where
# it found Qt, and a changed Qt option names another cache folder; unless the
# folder BUILD found its Qt in QT_PREFIX, its CMake cache goes, so that the
# next configure finds the Qt of QT_PREFIX (the build then redoes only what
# changes with it).
windows_forget_other_qt() {
  local cache="$1/CMakeCache.txt" found
  [ -f "$cache" ] || return 0
  found=$(sed -n 's/^Qt6_DIR:PATH=//p' "$cache")
  [ -z "$found" ] || [ "$found" = "$2/lib/cmake/Qt6" ] || rm -f "$cache"
}

# --- Debian's source of Qt ---------------------------------------------------

# The deb-src line for the archive that the installed qt6-base-dev came from:
# the same address, suite and component as the deb line apt used, and the same
# keyring where the machine's sources name one.
windows_deb_src_line() {
  local origin uri suite component keyring
  origin=$(apt-cache policy qt6-base-dev |
    awk '/^ \*\*\* / { installed = 1; next } installed && $2 ~ /:\/\// { print $2, $3; exit }')
  [ -n "$origin" ] || { echo "trisecant: apt knows no archive for the installed qt6-base-dev" >&2; return 1; }
  uri=${origin% *}
  suite=${origin#* }
  component=${suite#*/}
  suite=${suite%%/*}
  # deb822 stanzas (Signed-By:) and one-line entries ([signed-by=...]) that name the address.
  keyring=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk -v uri="$uri" 'BEGIN { RS = ""; FS = "\n" }
      { found = 0; key = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/ && index($i " ", " " uri " ")) found = 1
          if ($i ~ /^Signed-By: *\//) { key = $i; sub(/^Signed-By: */, "", key) }
        }
        if (found && key != "") { print key; exit } }')
  if [ -z "$keyring" ]; then
    keyring=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      grep -E "^deb[[:space:]].*[[:space:]]${uri//./\\.}/?[[:space:]]" |
      grep -oE 'signed-by=[^] ]+' | head -n 1 | cut -d= -f2)
  fi
  printf 'deb-src %s%s %s %s\n' "${keyring:+[signed-by=$keyring] }" "$uri" "$suite" "$component"
}

# windows_qt_source: unpacks Debian's qt6-base source of the installed host Qt
# version (once) and sets WINDOWS_QT_SOURCE to its folder. apt runs with a
# private configuration (its own sources list, lists and cache in the cache
# folder), so the system's sources and lists stay as they are.
windows_qt_source() {
  local version cache dest
  version=$(windows_version qt6-base-dev source:Version) || return 1
  cache=$(windows_cache)
  dest="$cache/sources/qt6-base_$version"
  WINDOWS_QT_SOURCE="$dest/source"
  [ -d "$dest" ] && return 0
  echo "Fetching Debian's source of Qt $version (log: $(windows_log qt-source))"
  windows_in_place "$dest" "$(windows_log qt-source)" windows_fetch_qt_source
}

windows_fetch_qt_source() {
  local work=$2 log apt version
  log=$(windows_log qt-source)
  version=$(windows_version qt6-base-dev source:Version)
  apt="$(windows_cache)/apt"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download" "$work/stage" ||
    return 1
  windows_deb_src_line >"$apt/sources.list" || return 1
  local options=(
    -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
    # The cache may lie where apt's download user cannot write.
    -o APT::Sandbox::User="$(id -un)"
  )
  cat "$apt/sources.list" >>"$log"
  # apt checks the files against the signed index; dpkg-source's warning that
  # it cannot check the maintainer's signature (no debian-keyring) is expected.
  run_logged "$log" apt-get "${options[@]}" update &&
    (cd "$work/download" && run_logged "$log" apt-get "${options[@]}" source --download-only "qt6-base=$version") &&
    run_logged "$log" dpkg-source --no-copy -x "$work/download"/qt6-base_*.dsc "$work/stage/source"
}

# --- Qt 6 for Windows ----------------------------------------------------------

# What of Qt the program and its tests never use, for Windows and the web
# alike, one feature a line (Qt's names): the modules beyond Core, Gui,
# Widgets and Test; the widgets, dialogs and styles it never makes (it makes
# line edits, push buttons, labels, a scroll area, context menus, tool tips,
# message boxes and a file dialog, whose parts stay; the main window, tool
# bar and menu bar stay too, since Widgets keeps functions of theirs that
# 6.3 removed); the document formats, image formats other than PNG, BMP and
# XPM (drag and drop's cursors), and calendars and services it never asks
# for. Debian's tarball has no wintab, which tablet events need.
qt_unused_features() {
  printf '%s\n' \
    sql network dbus printsupport concurrent xml \
    datetimeedit calendarwidget lcdnumber dial splashscreen textbrowser syntaxhighlighter \
    keysequenceedit completer fscompleter toolbox statusbar mdiarea \
    graphicsview graphicseffect tablewidget treewidget listwidget columnview datawidgetmapper undoview \
    colordialog fontdialog progressdialog errormessage wizard style-stylesheet \
    pdf textodfwriter textmarkdownreader textmarkdownwriter movie picture \
    undocommand undostack undogroup systemtrayicon tabletevent \
    jpeg gif ico imageformat_ppm imageformat_xbm \
    jalalicalendar hijricalendar islamiccivilcalendar sharedmemory systemsemaphore
}

# Widgets that the program never makes either, but to which the windowsvista
# style refers whatever Qt leaves out: only a Qt without that style (the
# web's) can leave them out too.
qt_windows_style_widgets() {
  printf '%s\n' commandlinkbutton radiobutton spinbox progressbar textedit inputdialog tabbar tabwidget \
    tableview dockwidget
}

# The configure options, one a line (part of the cache key). Debian's host Qt
# of the same version gives moc, rcc and uic. Only what the program and its
# tests use is built (qt_unused_features): Core, Gui, Widgets, Test, the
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
  echo "qt6-base source $(windows_version qt6-base-dev source:Version)"
  echo "host tools $(windows_version qt6-base-dev-tools)"
  echo "toolchain $(sha256sum <"$windows_toolchain" | cut -d' ' -f1)"
  windows_compiler_id
  windows_qt_options
}

# cached_qt VARIABLE FOLDER INPUTS LOG SYSTEM TIME BUILD: sets VARIABLE to the
# cache's Qt for SYSTEM in FOLDER, keyed by INPUTS, and builds it there with
# BUILD (logged as LOG; TIME says how long on 2 cores) unless it is there.
cached_qt() {
  local variable=$1 folder=$2 inputs=$3 log=$4 system=$5 time=$6 build=$7 version dest
  version=$(windows_version qt6-base-dev source:Version)
  dest="$(windows_cache)/$folder/qt-${version%%+*}-$(windows_hash <<<"$inputs")"
  printf -v "$variable" '%s' "$dest"
  [ -d "$dest" ] && return 0
  windows_qt_source &&
    windows_cached "$dest" "$(windows_log "$log")" "Qt ${version%%+*} for $system" \
      "with $(windows_jobs) jobs, once (on 2 cores about $time)" "$build"
}

# windows_qt: builds Qt for Windows unless the cache has it for the same
# inputs, and sets WINDOWS_QT_PREFIX to it.
windows_qt() {
  local inputs
  inputs=$(windows_qt_inputs) || return 1
  cached_qt WINDOWS_QT_PREFIX windows "$inputs" qt Windows "9 min" windows_build_qt
}

windows_build_qt() {
  local dest=$1 work=$2 log options
  log=$(windows_log qt)
  mapfile -t options < <(windows_qt_options)
  windows_qt_inputs >"$work/inputs.txt" || return 1
  # Installed under its final path through DESTDIR, then moved into place.
  run_logged "$log" cmake -S "$WINDOWS_QT_SOURCE" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$dest" "${options[@]}" &&
    windows_install_stage "$log" "$dest" "$work" --strip
}

# --- GoogleTest for Windows ----------------------------------------------------

# Static libraries: a test program then needs no GoogleTest DLL beside it.
windows_googletest_options() {
  printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF
}

windows_googletest_inputs() {
  echo "googletest $(windows_version googletest)"
  echo "toolchain $(sha256sum <"$windows_toolchain" | cut -d' ' -f1)"
  windows_compiler_id
  windows_googletest_options
}

# windows_googletest: builds GoogleTest for Windows from Debian's source in
# /usr/src/googletest unless the cache has it, and sets WINDOWS_GTEST_PREFIX.
windows_googletest() {
  local inputs dest
  inputs=$(windows_googletest_inputs) || return 1
  dest="$(windows_cache)/windows/googletest-$(windows_version googletest)-$(windows_hash <<<"$inputs")"
  WINDOWS_GTEST_PREFIX=$dest
  windows_cached "$dest" "$(windows_log googletest)" "GoogleTest for Windows" "" windows_build_googletest
}

windows_build_googletest() {
  windows_googletest_build "$windows_toolchain" windows_googletest_inputs windows_googletest_options \
    "$(windows_log googletest)" "$@"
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
  inputs=$(wine --version 2>/dev/null; windows_version fonts-wine) || return 1
  dest="$(windows_cache)/windows/wine-prefix-${1:+$1-}$(windows_hash <<<"$inputs")"
  WINDOWS_WINEPREFIX=$dest
  [ -f "$dest/system.reg" ] && return 0
  start=$SECONDS
  echo "Making the Wine prefix${1:+ $1} (log: $(windows_log wine-prefix))"
  windows_in_place "$dest" "$(windows_log wine-prefix)" windows_make_wine_prefix || return 1
  echo "Wine prefix made in $((SECONDS - start)) s"
}

windows_make_wine_prefix() {
  local work=$2 log
  log=$(windows_log wine-prefix)
  mkdir -p "$work/stage" || return 1
  # wineserver -w waits until the prefix's server has written everything and
  # ended, so that the folder can be moved into place.
  run_logged "$log" env WINEPREFIX="$work/stage" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' \
    wineboot -i &&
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
  WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' wine cmd /c exit </dev/null >/dev/null 2>&1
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
