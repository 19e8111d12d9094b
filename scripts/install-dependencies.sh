#!/usr/bin/env bash
# Installs what building, running and testing trisecant needs on Debian 12,
# skipping whatever is already there. Runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake make            # the build
  qt6-base-dev              # Qt 6 Widgets
  libgtest-dev              # GoogleTest
  locales                   # a comma locale for the tests
  fonts-dejavu-core         # a font for the window
  xvfb xdotool libx11-dev   # the test of the real window
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for package in "${packages[@]}"; do
  [ "${package:0:1}" = "#" ] && continue
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the program under a German locale, whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
