# Shared by the web set-up: the program built with Debian's emscripten for
# WebAssembly and run in a browser. Debian has no Qt or GoogleTest for wasm,
# so these are built once from Debian's own sources into the cache (beside
# the Windows Qt) and reused while their inputs are unchanged. Source
# packages.sh, then this (it sources cache.sh: the cache, the source and the
# in-place build), then call:
#   web_ensure_packages   emscripten, Ninja, Debian's host Qt tools
#   web_emsdk             the folder Qt takes for an emsdk; exports EMSDK, NODE_PATH
#   web_qt                Qt 6 for wasm; sets WEB_QT_PREFIX
#   web_googletest        GoogleTest for wasm; sets WEB_GTEST_PREFIX
#   web_setup             all four in turn
#   web_environment       after web_setup: exports what the preset web reads
#   web_build             after web_setup: the preset web's build in build-web/
# The cache, the jobs and the logs are those of cache.sh.

web_emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
web_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

source "$web_top/scripts/lib/cache.sh"

web_ensure_packages() {
  # node-acorn is the parser of emcc's optimiser; the host Qt gives moc, rcc,
  # uic and lrelease to the wasm build (QT_HOST_PATH=/usr); the icon's
  # pictures are made on the build machine (librsvg2-bin, icoutils, python3).
  ensure_packages emscripten node-acorn ninja-build cmake dpkg-dev xz-utils zip \
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev googletest \
    librsvg2-bin icoutils python3
}

web_compiler_id() {
  emcc --version 2>/dev/null | sed -n 1p
  echo "emscripten $(cache_package_version emscripten)"
}

# web_emsdk: Qt looks for $EMSDK/.emscripten and $EMSDK/upstream/emscripten/emcc,
# which Debian's layout does not have; a folder of links to Debian's emscripten
# stands in for it. emcc's optimiser needs Debian's acorn, which a node that is
# not Debian's does not find by itself.
web_emsdk() {
  local dest
  dest="$(cache_folder)/web/emsdk-$(cache_hash <<<"$(web_compiler_id)")"
  export EMSDK=$dest
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  [ -f "$dest/.emscripten" ] && return 0
  cache_in_place "$dest" "$(cache_log web-emsdk)" web_make_emsdk
}

web_make_emsdk() {
  local work=$2 tool root="$2/stage/upstream/emscripten"
  mkdir -p "$root" || return 1
  for tool in emcc em++ emar emranlib; do
    ln -s "/usr/bin/$tool" "$root/$tool" || return 1
  done
  ln -s /usr/share/emscripten/cmake "$root/cmake" &&
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$work/stage/.emscripten"
}

# --- Qt 6 for wasm -------------------------------------------------------------

# The configure options, one a line (part of the cache key). Static and
# without threads (a page without cross-origin isolation has none). Only what
# the program and its tests use (qt_unused_features of cache.sh), and less
# still than for Windows: the page's style is Fusion, so neither the Windows
# style nor the widgets that only it needs (qt_windows_style_widgets); no
# session manager in a browser; and no built-in copy of the MIME database,
# which only file dialogs that a page never shows would read.
web_qt_options() {
  printf '%s\n' \
    -platform wasm-emscripten -static -release -no-feature-thread -qt-host-path /usr \
    -nomake examples -nomake tests -nomake benchmarks \
    -no-feature-style-windows -no-feature-sessionmanager -no-feature-mimetype-database
  { qt_unused_features && qt_windows_style_widgets; } | sed 's/^/-no-feature-/'
}

web_qt_inputs() {
  echo "qt6-base source $(cache_package_version qt6-base-dev source:Version)"
  echo "host tools $(cache_package_version qt6-base-dev-tools)"
  web_compiler_id
  web_qt_options
}

# web_qt: builds Qt for wasm unless the cache has it for the same inputs, and
# sets WEB_QT_PREFIX to it.
web_qt() {
  local inputs
  inputs=$(web_qt_inputs) || return 1
  cache_qt WEB_QT_PREFIX web "$inputs" web-qt WebAssembly "5 min" web_build_qt
}

web_build_qt() {
  local dest=$1 work=$2 log options
  log=$(cache_log web-qt)
  mapfile -t options < <(web_qt_options)
  web_qt_inputs >"$work/inputs.txt" || return 1
  mkdir -p "$work/build" || return 1
  # Installed under its final path through DESTDIR, then moved into place.
  (cd "$work/build" && run_logged "$log" "$CACHE_QT_SOURCE/configure" -prefix "$dest" "${options[@]}" -- \
    -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$web_emscripten_toolchain") &&
    cache_install_stage "$log" "$dest" "$work"
}

# --- GoogleTest for wasm -------------------------------------------------------

web_googletest_options() {
  printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_disable_pthreads=ON
}

web_googletest_inputs() {
  echo "googletest $(cache_package_version googletest)"
  web_compiler_id
  web_googletest_options
}

web_googletest() {
  local inputs dest
  inputs=$(web_googletest_inputs) || return 1
  dest="$(cache_folder)/web/googletest-$(cache_package_version googletest)-$(cache_hash <<<"$inputs")"
  WEB_GTEST_PREFIX=$dest
  cache_build "$dest" "$(cache_log web-googletest)" "GoogleTest for WebAssembly" "" web_build_googletest
}

web_build_googletest() {
  cache_googletest_build "$web_emscripten_toolchain" web_googletest_inputs web_googletest_options \
    "$(cache_log web-googletest)" "$@"
}

# --- All of it -----------------------------------------------------------------

web_setup() {
  web_ensure_packages && web_emsdk && web_qt && web_googletest
}

# web_environment: after web_setup, exports the two prefixes that the
# configure preset web of CMakePresets.json takes from the environment:
#   web_environment && cmake --preset web
web_environment() {
  export TRISECANT_WEB_QT_PREFIX=$WEB_QT_PREFIX TRISECANT_WEB_GTEST_PREFIX=$WEB_GTEST_PREFIX
}

# web_build: after web_setup, configures and builds the preset web (Release,
# the tests, warnings as errors) in build-web/, with the output in
# build-web/build.log, shown when a step fails; the page is then in
# build-web/page.
web_build() {
  local log="$web_top/build-web/build.log"
  mkdir -p "$web_top/build-web" || return 1
  : >"$log"
  web_environment
  cache_forget_other_qt "$web_top/build-web" "$WEB_QT_PREFIX"
  (cd "$web_top" && run_logged "$log" cmake --preset web &&
    run_logged "$log" cmake --build --preset web --parallel "$(cache_jobs)")
}

# web_node_packages: the browser test's node packages (tests/web), as its
# lock file pins them; puppeteer-core drives the installed browsers and
# downloads none.
web_node_packages() {
  local dir="$web_top/tests/web" log
  log=$(cache_log web-npm)
  command -v npm >/dev/null 2>&1 || ensure_packages nodejs npm || return 1
  [ -d "$dir/node_modules/puppeteer-core" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] &&
    return 0
  echo "Installing the browser test's node packages (npm ci; log: $log)"
  : >"$log"
  # npm's own cache goes into this cache, not into the home's ~/.npm.
  (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm_config_cache="$(cache_folder)/npm" \
     run_logged "$log" npm ci --ignore-scripts --no-audit --no-fund)
}
