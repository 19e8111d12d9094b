#!/usr/bin/env bash
# Makes the Debian package of trisecant from a Release build in build-package/
# (the presets package), checks that it holds both programs and the console
# program's manual page, checks it with lintian, and prints the path of the
# .deb as its last line.
# Install it with: sudo apt install ./build-package/trisecant_<version>_amd64.deb
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
source scripts/lib/packages.sh
source scripts/lib/build.sh
scripts/install-dependencies.sh run
# CPack finds the binaries with file and their libraries' packages with
# dpkg-shlibdeps (dpkg-dev); lintian checks the result.
ensure_packages dpkg-dev file lintian

# Debian's flags for the build, hardening included, as its own packages get
# them. They also set the optimisation (-O2): Release's own -O3 is left out,
# as g++ 12 gives false warnings in libstdc++'s string code at -O3.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

log=build-package/build.log
echo "Building and packing into build-package/ (log: $log)"
build_preset package "$top/$log"
cpack --preset package >>"$log" 2>&1 || { show_build_failure "$log"; exit 1; }

# The package's name comes from CMake.
source build-package/package-facts.sh
deb="build-package/$package_name.deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }
# The console program and its manual page are in it beside the window's.
for file in ./usr/bin/trisecant ./usr/bin/trisecant-run ./usr/share/man/man1/trisecant-run.1.gz; do
  dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -qx "$file" ||
    { echo "package.sh: $deb holds no $file" >&2; exit 1; }
done
# Any error or warning of lintian fails the script.
lintian --fail-on error,warning --info "$deb" >&2
echo "$top/$deb"
