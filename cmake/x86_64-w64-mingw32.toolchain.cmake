# Cross build for 64-bit Windows on a Debian x86-64 host, with mingw-w64 (posix
# threads) and the programs run under Wine:
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.toolchain.cmake \
#     -DTRISECANT_WINDOWS_QT_PREFIX=... -DTRISECANT_WINDOWS_GTEST_PREFIX=... \
#     -DTRISECANT_WINEPREFIX=...
# Debian has no Qt or GoogleTest for Windows: scripts/lib/windows.sh builds both
# from Debian's sources into a cache, makes the Wine prefix and gives these
# arguments (windows_cmake_arguments). Each variable may also come from the
# environment variable of the same name. Building Qt itself needs only the
# compilers: the prefixes may be empty then.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

foreach(variable TRISECANT_WINDOWS_QT_PREFIX TRISECANT_WINDOWS_GTEST_PREFIX TRISECANT_WINEPREFIX)
  if(NOT ${variable} AND DEFINED ENV{${variable}})
    set(${variable} "$ENV{${variable}}")
  endif()
  set(${variable} "${${variable}}" CACHE PATH "See cmake/x86_64-w64-mingw32.toolchain.cmake")
endforeach()
# try_compile() projects read this file again: hand the prefixes on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  TRISECANT_WINDOWS_QT_PREFIX TRISECANT_WINDOWS_GTEST_PREFIX TRISECANT_WINEPREFIX)

# Headers, libraries and CMake packages come from the Windows trees only;
# programs (moc, rcc, uic, lrelease) from the host, which Qt's configuration
# finds through the QT_HOST_PATH it was built with.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
foreach(prefix IN ITEMS "${TRISECANT_WINDOWS_QT_PREFIX}" "${TRISECANT_WINDOWS_GTEST_PREFIX}")
  if(prefix)
    list(APPEND CMAKE_FIND_ROOT_PATH "${prefix}")
  endif()
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The folders of the compiler's runtime DLLs, which the program needs beside
# it and Wine on its search path: libstdc++-6.dll and libgcc_s_seh-1.dll lie
# with the compiler, libwinpthread-1.dll with the mingw-w64 libraries.
set(TRISECANT_MINGW_RUNTIME_DIRS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE _trisecant_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_trisecant_dll}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(_trisecant_dll "${_trisecant_dll}" REALPATH)
  get_filename_component(_trisecant_dll_dir "${_trisecant_dll}" DIRECTORY)
  list(APPEND TRISECANT_MINGW_RUNTIME_DIRS "${_trisecant_dll_dir}")
endforeach()
list(REMOVE_DUPLICATES TRISECANT_MINGW_RUNTIME_DIRS)

# Test programs, and gtest_discover_tests' listing of them at build time, run
# under Wine through scripts/lib/wine-run.sh, in the given prefix, with Qt's
# DLLs and the compiler's runtime DLLs on Wine's search path.
if(TRISECANT_WINEPREFIX)
  get_filename_component(_trisecant_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  set(_trisecant_emulator "${_trisecant_top}/scripts/lib/wine-run.sh" --prefix "${TRISECANT_WINEPREFIX}")
  if(TRISECANT_WINDOWS_QT_PREFIX)
    list(APPEND _trisecant_emulator --qt "${TRISECANT_WINDOWS_QT_PREFIX}")
  endif()
  foreach(dir IN LISTS TRISECANT_MINGW_RUNTIME_DIRS)
    list(APPEND _trisecant_emulator --dll-dir "${dir}")
  endforeach()
  set(CMAKE_CROSSCOMPILING_EMULATOR "${_trisecant_emulator}")
endif()
