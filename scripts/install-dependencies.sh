#!/usr/bin/env bash
# Installs what trisecant needs on Debian 12, skipping whatever is there.
# Usage: install-dependencies.sh [run|test]
#   run:  what building and running the program needs (the default)
#   test: that, and what building and running every test needs
set -euo pipefail
source "$(dirname "$0")/lib/packages.sh"

run_packages=(
  g++ cmake make            # the build
  qt6-base-dev              # Qt 6 Widgets
  qt6-l10n-tools            # lrelease, which compiles the translations, and lupdate
  qt6-tools-dev             # Qt6LinguistTools' CMake package: qt_add_translations
  qt6-translations-l10n     # Qt's own texts (a message box's buttons) in the user's language
  librsvg2-bin icoutils     # rsvg-convert and icotool: the icon's PNGs and .ico from its SVG
  python3                   # writes the window icon's pixels; reads ctest's JUnit file for the checks' counts
  fonts-liberation          # the narrow face that stands in for the form's "MS Sans Serif"
  fonts-dejavu-core         # the fallback for any other text
)
test_packages=(
  libgtest-dev              # GoogleTest
  qt6-base-private-dev      # turns Qt's accessibility on offscreen, to count what a click tells a screen reader
  locales                   # the locales the number tests read and write in
  xvfb xdotool libx11-dev   # the test of the real window
  x11-utils                 # xwininfo: finds weston's window on the Xvfb display
  weston qt6-wayland        # the real window on Wayland: a compositor of our own, Qt's plugin
  desktop-file-utils appstream man-db  # the checks of the installed files
  orca python3-pyatspi dbus-daemon at-spi2-core openbox  # the test with a real screen reader
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng  # what it speaks through (to ALSA's null device)
)

case "${1:-run}" in
  run) ensure_packages "${run_packages[@]}" ;;
  test)
    ensure_packages "${run_packages[@]}" "${test_packages[@]}"
    # The number tests need locales with a comma (de_DE), a point (en_US, and fr_CH and en_ZA,
    # where the C library's point differs from other tables' comma) and a two-byte separator
    # (ps_AF: U+066B); the translations' tests the languages' own (fr_FR, es_ES, ru_RU).
    for name in de_DE en_US fr_CH en_ZA ps_AF fr_FR es_ES ru_RU; do ensure_locale "$name"; done
    ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
