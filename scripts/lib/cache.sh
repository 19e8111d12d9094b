# The dependency cache that the Windows and the web set-ups share: Debian
# has no Qt or GoogleTest for either, so these are built once from Debian's
# own sources into a cache outside the source tree and reused while their
# inputs are unchanged. Source packages.sh first (windows.sh and web.sh
# source this themselves), then call:
#   cache_folder              the cache's folder
#   cache_log NAME            the log of the step NAME in the cache's logs/
#   cache_package_version PACKAGE [FIELD]   a part of the cache keys
#   cache_in_place DEST LOG FUNCTION        a folder of the cache, built once
#   cache_build DEST LOG NAME NOTE FUNCTION the same, saying so
#   cache_googletest_build ...              GoogleTest from Debian's source
#   cache_qt_source           Debian's Qt source, unpacked once; sets CACHE_QT_SOURCE
#   cache_qt VARIABLE ...     a Qt built from it, once
#   cache_forget_other_qt B P before configuring the build folder B
#                             against the Qt in P
# The cache is TRISECANT_CACHE, by default ${XDG_CACHE_HOME:-$HOME/.cache}/trisecant.
# Builds use TRISECANT_JOBS parallel jobs (default: the CPUs this may run on).
# Logs are in the cache's logs/ folder and shown only when a step fails.

cache_folder() { printf '%s' "${TRISECANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trisecant}"; }
cache_jobs() { printf '%s' "${TRISECANT_JOBS:-$(nproc)}"; }
cache_log() {
  mkdir -p "$(cache_folder)/logs" && printf '%s' "$(cache_folder)/logs/$1.log"
}
cache_hash() { sha256sum | cut -c1-16; }

# cache_package_version PACKAGE [FIELD]: the installed version (or FIELD,
# such as source:Version) of the machine's own PACKAGE, not of a foreign
# architecture's twin that another set-up may have installed beside it.
cache_package_version() {
  local version
  version=$(dpkg-query -W -f="\${Architecture} \${${2:-Version}}\n" "$1" 2>/dev/null |
    awk -v native="$(dpkg --print-architecture)" '$1 == native || $1 == "all" { print $2; exit }')
  [ -n "$version" ] || { echo "trisecant: $1 is not installed" >&2; return 1; }
  printf '%s\n' "$version"
}

# cache_remove_leftovers DEST: removes the work folders that interrupted
# runs left beside DEST: DEST's own (the caller holds its lock) and those
# whose lock no running set-up holds.
cache_remove_leftovers() {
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

# cache_in_place DEST LOG FUNCTION: runs FUNCTION DEST WORK in a new folder
# WORK beside DEST, which leaves what it made in WORK/stage, and moves that to
# DEST only when FUNCTION succeeded, so that an interrupted build never looks
# finished. A lock keeps two set-ups from building the same DEST at once; the
# second one then finds it done.
cache_in_place() {
  local dest=$1 log=$2 build=$3 work status lock
  mkdir -p "$(dirname "$dest")"
  exec {lock}>"$dest.lock"
  flock "$lock"
  if [ -d "$dest" ]; then
    exec {lock}>&-
    return 0
  fi
  cache_remove_leftovers "$dest"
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

# cache_build DEST LOG NAME NOTE FUNCTION: unless DEST is there, builds
# NAME into it (cache_in_place DEST LOG FUNCTION), saying so, with NOTE
# after the name, and how long it took.
cache_build() {
  local dest=$1 log=$2 name=$3 note=$4 build=$5 start=$SECONDS
  [ -d "$dest" ] && return 0
  echo "Building $name${note:+ $note} (log: $log)"
  with_ticker "building $name" cache_in_place "$dest" "$log" "$build" || return 1
  echo "$name built in $((SECONDS - start)) s"
}

# cache_install_stage LOG DEST WORK [INSTALL OPTION...]: builds the CMake
# build in WORK/build, installs it under its final path DEST through DESTDIR,
# and leaves it in WORK/stage, with WORK/inputs.txt as its
# trisecant-inputs.txt, for cache_in_place to move into place.
cache_install_stage() {
  local log=$1 dest=$2 work=$3
  shift 3
  run_logged "$log" cmake --build "$work/build" --parallel "$(cache_jobs)" &&
    run_logged "$log" env DESTDIR="$work/destdir" cmake --install "$work/build" "$@" &&
    mv "$work/destdir$dest" "$work/stage" &&
    mv "$work/inputs.txt" "$work/stage/trisecant-inputs.txt"
}

# cache_googletest_build TOOLCHAIN INPUTS OPTIONS LOG DEST WORK: GoogleTest
# from Debian's source in /usr/src/googletest with the toolchain file, its
# inputs and configure options the output of the functions INPUTS and
# OPTIONS; a build function of cache_in_place, for Windows and the web.
cache_googletest_build() {
  local toolchain=$1 inputs=$2 options_of=$3 log=$4 dest=$5 work=$6 options
  mapfile -t options < <("$options_of")
  "$inputs" >"$work/inputs.txt" || return 1
  run_logged "$log" cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$dest" "${options[@]}" &&
    cache_install_stage "$log" "$dest" "$work"
}

# cache_forget_other_qt BUILD QT_PREFIX: a CMake build folder keeps where
# it found Qt, and a changed Qt option names another cache folder; unless the
# folder BUILD found its Qt in QT_PREFIX, its CMake cache goes, so that the
# next configure finds the Qt of QT_PREFIX (the build then redoes only what
# changes with it).
cache_forget_other_qt() {
  local cache="$1/CMakeCache.txt" found
  [ -f "$cache" ] || return 0
  found=$(sed -n 's/^Qt6_DIR:PATH=//p' "$cache")
  [ -z "$found" ] || [ "$found" = "$2/lib/cmake/Qt6" ] || rm -f "$cache"
}

# --- Debian's source of Qt ---------------------------------------------------

# The deb-src line for the archive that the installed qt6-base-dev came from:
# the same address, suite and component as the deb line apt used, and the same
# keyring where the machine's sources name one.
cache_deb_src_line() {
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

# cache_qt_source: unpacks Debian's qt6-base source of the installed host Qt
# version (once) and sets CACHE_QT_SOURCE to its folder. apt runs with a
# private configuration (its own sources list, lists and cache in the cache
# folder), so the system's sources and lists stay as they are.
cache_qt_source() {
  local version cache dest
  version=$(cache_package_version qt6-base-dev source:Version) || return 1
  cache=$(cache_folder)
  dest="$cache/sources/qt6-base_$version"
  CACHE_QT_SOURCE="$dest/source"
  [ -d "$dest" ] && return 0
  echo "Fetching Debian's source of Qt $version (log: $(cache_log qt-source))"
  cache_in_place "$dest" "$(cache_log qt-source)" cache_fetch_qt_source
}

cache_fetch_qt_source() {
  local work=$2 log apt version
  log=$(cache_log qt-source)
  version=$(cache_package_version qt6-base-dev source:Version)
  apt="$(cache_folder)/apt"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download" "$work/stage" ||
    return 1
  cache_deb_src_line >"$apt/sources.list" || return 1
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

# cache_qt VARIABLE FOLDER INPUTS LOG SYSTEM TIME BUILD: sets VARIABLE to the
# cache's Qt for SYSTEM in FOLDER, keyed by INPUTS, and builds it there with
# BUILD (logged as LOG; TIME says how long on 2 cores) unless it is there.
cache_qt() {
  local variable=$1 folder=$2 inputs=$3 log=$4 system=$5 time=$6 build=$7 version dest
  version=$(cache_package_version qt6-base-dev source:Version)
  dest="$(cache_folder)/$folder/qt-${version%%+*}-$(cache_hash <<<"$inputs")"
  printf -v "$variable" '%s' "$dest"
  [ -d "$dest" ] && return 0
  cache_qt_source &&
    cache_build "$dest" "$(cache_log "$log")" "Qt ${version%%+*} for $system" \
      "with $(cache_jobs) jobs, once (on 2 cores about $time)" "$build"
}
