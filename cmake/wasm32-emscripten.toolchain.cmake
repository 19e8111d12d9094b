# Build for WebAssembly with Debian's emscripten, through the toolchain file
# of a Qt built for wasm, which loads this one after its own (the configure
# preset web):
#   cmake -S . -B build-web -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=<Qt for wasm>/lib/cmake/Qt6/qt.toolchain.cmake \
#     -DQT_CHAINLOAD_TOOLCHAIN_FILE=cmake/wasm32-emscripten.toolchain.cmake \
#     -DTRISECANT_WEB_GTEST_PREFIX=...
# Debian has no Qt or GoogleTest for wasm: scripts/lib/web.sh builds both
# from Debian's sources into a cache and names them in the environment
# (web_environment). The prefix may also come from the environment.

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT TRISECANT_WEB_GTEST_PREFIX AND DEFINED ENV{TRISECANT_WEB_GTEST_PREFIX})
  set(TRISECANT_WEB_GTEST_PREFIX "$ENV{TRISECANT_WEB_GTEST_PREFIX}")
endif()
set(TRISECANT_WEB_GTEST_PREFIX "${TRISECANT_WEB_GTEST_PREFIX}" CACHE PATH
    "GoogleTest for wasm; see cmake/wasm32-emscripten.toolchain.cmake")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRISECANT_WEB_GTEST_PREFIX)
if(TRISECANT_WEB_GTEST_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${TRISECANT_WEB_GTEST_PREFIX}")
endif()

# Test programs, and gtest_discover_tests' listing of them at build time,
# run under node. emscripten 3.1.6's output takes node's own fetch for the
# browser's and fails, unless node leaves it out.
find_program(TRISECANT_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TRISECANT_NODE};--no-experimental-fetch")
