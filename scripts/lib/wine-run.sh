#!/usr/bin/env bash
# Runs a Windows program under Wine in a given prefix, never the home
# directory's default one, with the DLLs it needs on Wine's search path. The
# Windows toolchain file makes this the emulator of test programs.
# Usage: wine-run.sh --prefix WINEPREFIX [--qt QT_PREFIX] [--dll-dir DIR]... [--locale NAME] [--language NAME] [--] PROGRAM [ARGUMENTS...]
#   --qt       Qt for Windows: its bin/ (the DLLs) goes on the search path and
#              its plugins/ (platforms/qwindows.dll, styles) on Qt's plugin path
#   --dll-dir  another folder of DLLs, such as the compiler's runtime
#   --locale   the user locale the program starts under, its numbers' and
#              Windows's display language: Wine takes it from LC_MESSAGES
#              (LC_ALL unset); TRISECANT_WINE_LOCALE names another
#   --language the language Qt puts first among the user's: Qt on Windows
#              takes it from LANG; TRISECANT_WINE_LANGUAGE names another
# Wine writes the user locale of a program that starts into the prefix's
# registry, so programs that start at the same time in one prefix under
# different locales may read each other's decimal separator: the tests start
# under one, and a test that names another runs alone.
# TRISECANT_WINEDEBUG replaces the default WINEDEBUG=-all (e.g. +loaddll).
set -euo pipefail

usage() { echo "usage: $0 --prefix WINEPREFIX [--qt QT_PREFIX] [--dll-dir DIR]... [--locale NAME] [--language NAME] [--] PROGRAM [ARGUMENTS...]" >&2; exit 2; }

prefix= qt= locale= language= dll_dirs=()
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) [ $# -ge 2 ] || usage; prefix=$2; shift 2 ;;
    --qt) [ $# -ge 2 ] || usage; qt=$2; shift 2 ;;
    --dll-dir) [ $# -ge 2 ] || usage; dll_dirs+=("$2"); shift 2 ;;
    --locale) [ $# -ge 2 ] || usage; locale=$2; shift 2 ;;
    --language) [ $# -ge 2 ] || usage; language=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] && [ -n "$prefix" ] || usage

# Wine would quietly make a bare prefix (no fonts) where none is; the set-up
# makes it once, with the fonts.
if [ ! -f "$prefix/system.reg" ]; then
  echo "wine-run: no Wine prefix in $prefix (scripts/lib/windows.sh: windows_wine_prefix makes it)" >&2
  exit 2
fi

# The prefix maps Z: to /, so a host path is Z: and the path with backslashes.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

search_path=()
[ -n "$qt" ] && search_path+=("$(windows_path "$qt/bin")")
for dir in "${dll_dirs[@]}"; do search_path+=("$(windows_path "$dir")"); done

export WINEPREFIX=$prefix
export WINEDEBUG=${TRISECANT_WINEDEBUG:--all}
# No prompts to install Mono or Gecko, and no menu or file-type folders in
# the home (winemenubuilder).
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
WINEPATH=$(IFS=';'; printf '%s' "${search_path[*]}")
export WINEPATH
if [ -n "$locale" ]; then
  unset LC_ALL
  export LC_MESSAGES=${TRISECANT_WINE_LOCALE:-$locale}
fi
if [ -n "$language" ]; then
  export LANG=${TRISECANT_WINE_LANGUAGE:-$language}
fi

# Wine keeps the host's QT_* variables from Windows programs; it passes
# WINEQT_X on as QT_X. So the caller's QT_* settings (QT_QPA_PLATFORM=offscreen,
# QT_LOGGING_RULES, ...) go on that way, with a host path as value made a Z:
# path, except the host's plugin paths and desktop theme, and a platform
# that Windows Qt does not have (xcb, wayland).
for name in $(compgen -e QT_); do
  value=${!name}
  case $name in
    QT_PLUGIN_PATH | QT_QPA_PLATFORM_PLUGIN_PATH | QT_QPA_PLATFORMTHEME) continue ;;
    QT_QPA_PLATFORM) [[ $value =~ ^(windows|offscreen|minimal)(:|$) ]] || continue ;;
  esac
  [[ $value == /* ]] && value=$(windows_path "$value")
  export "WINE$name=$value"
done
if [ -n "$qt" ]; then
  export WINEQT_PLUGIN_PATH="$(windows_path "$qt/plugins")"
fi
# Qt's offscreen platform reads font files from a folder, on Windows too:
# unless told otherwise, the prefix's, which has Wine's fonts.
[ -n "${QT_QPA_FONTDIR:-}" ] || export WINEQT_QPA_FONTDIR="$(windows_path "$prefix/drive_c/windows/Fonts")"

# exec: the program keeps this process, its standard input and its signals.
# With WINEDEBUG=-all a missing DLL shows only as exit code 53;
# TRISECANT_WINEDEBUG=+loaddll names it.
exec wine "$@"
