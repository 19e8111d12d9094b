# Cross build for 64-bit ARM Linux on a Debian x86-64 host:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.toolchain.cmake
# Needs g++-aarch64-linux-gnu and qemu-user, and the arm64 libraries through
# Debian's multiarch (dpkg --add-architecture arm64; qt6-base-dev:arm64,
# libgtest-dev:arm64, libx11-dev:arm64). scripts/arm64-check.sh installs them.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The target's libraries are Debian's multiarch ones under /usr/lib/aarch64-linux-gnu,
# so find_package() finds the arm64 Qt6 and GTest configurations there.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Test programs, and gtest_discover_tests' listing of them, run under qemu.
# No -L: the ELF interpreter is then the multiarch libc6:arm64 in /lib, which
# runs threads; with the cross toolchain's libc (-L /usr/aarch64-linux-gnu)
# even a small std::thread program hangs.
find_program(TRISECANT_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TRISECANT_QEMU_AARCH64})
