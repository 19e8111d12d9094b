#!/usr/bin/env bash
# The two Windows packages under Wine in Xvfb, in a Wine prefix of their own
# made afresh, as a user's machine would meet them:
#   the installer: a silent install, its files, the Start-menu entry and the
#   entry in the list of installed programs; the program started from the
#   Start-menu entry, where a silent install and a silent uninstall must
#   fail and change nothing while it runs; one click of Button1, the window
#   closed; result.txt in the user's Documents folder must be the expected
#   block with Windows' line ends; a silent install again, which must now
#   replace every file; then the silent uninstall that the list of programs
#   names, which must leave nothing of the program behind;
#   the zip: unpacked, the program started from its folder, with no other
#   folder on Wine's DLL search path, one click, the same block; every DLL
#   it loads that Wine does not provide must come from the unpacked folder;
#   the console program trisecant-run.exe, in both: a program of the console
#   subsystem that imports only Windows' own DLLs; run from the installed
#   folder and from the unpacked one, in a folder of its own, it appends the
#   same block to result.txt, from its arguments and from standard input;
#   the installer's pages: started while that program runs, it asks to close
#   it, and goes on after Retry; through its pages by keyboard, its finish
#   page starts the program in Documents; the installer and the uninstaller
#   speak the user's language, English when it is none of the program's.
# Usage: package_test.sh ZIP SETUP EXPECTED_BLOCK SEND_WM_DELETE
#   EXPECTED_BLOCK: the block of one click on the default texts, as the Linux
#   build writes it (LF line ends).
# KEEP_PACKAGE_TEST=1 keeps its Wine prefix and logs (wine.log, zip.log,
# pages-trace.log) and names their folder.
# Each check counts (scripts/lib/report.sh); run on its own, the last line is
# "N passed, M failed".
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: $0 ZIP SETUP EXPECTED_BLOCK SEND_WM_DELETE" >&2; exit 2; }
zip=$(realpath "$1") setup=$(realpath "$2") expected=$(realpath "$3") send_wm_delete=$(realpath "$4")
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/xvfb_session.sh"
source "$here/../../scripts/lib/report.sh"

# check WHAT COMMAND...: one counted check. A failed one shows what Wine
# wrote since the check before it (show_wine_output).
check() {
  local what=$1
  shift
  if "$@"; then passed; step "ok: $what"; else failed "$what"; show_wine_output; fi
  wine_output_seen
}

work=$(mktemp -d)
inherited_report=${TRISECANT_REPORT:-}
report_begin
cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null
    timeout 60 wineserver -w 2>/dev/null
  fi
  stop_xvfb
  if [ -n "${KEEP_PACKAGE_TEST:-}" ]; then echo "package test: kept $work" >&2; else rm -rf "$work"; fi
  # The counts' file, when this script made it (report_begin's own trap).
  [ -n "$inherited_report" ] || rm -f "$TRISECANT_REPORT"
}
trap cleanup EXIT

# Wine links the prefix's Documents and Desktop to the home folder and turns
# Start-menu entries into desktop menu entries there: a home of its own keeps
# both inside this test. Mesa, drawing for the program in Wine, keeps its
# shader cache in XDG_CACHE_HOME, else in the home that the user database
# names, whatever HOME says.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
# Debian's wineserver makes its socket's folder in TMPDIR and leaves it
# there when it ends: one of this test's own keeps /tmp clean.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
unset WINEPATH
# The user's locale, as Wine maps it to Windows': a decimal comma, which the
# default texts of the fields are written in.
export LANG=de_DE.UTF-8
unset LC_ALL LC_NUMERIC LC_MESSAGES

name=$(basename "$zip" .zip)
version=${name#trisecant-}
version=${version%%-*}
drive_c="$WINEPREFIX/drive_c"
install_dir="$drive_c/Program Files/trisecant"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/trisecant.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\trisecant'
gap='             '
package="$work/unpacked/$name"

# What Wine and the Windows programs write goes to wine.log (the zip's
# program, traced, to zip.log); a failed check shows what was new there
# since the check before it, so that the failure explains itself.
wine_log="$work/wine.log"
: >"$wine_log"
wine_logs=("$wine_log" "$work/zip.log")
wine_logs_seen=(0 0)
wine_output_seen() {
  local i
  for i in "${!wine_logs[@]}"; do
    wine_logs_seen[i]=$(stat -c %s "${wine_logs[i]}" 2>/dev/null || echo 0)
  done
}
show_wine_output() {
  local i lines
  for i in "${!wine_logs[@]}"; do
    [ -f "${wine_logs[i]}" ] || continue
    mapfile -t lines < <(tail -c +$((wine_logs_seen[i] + 1)) "${wine_logs[i]}" | grep -v ':loaddll:' |
                           tr -d '\r' | tail -n 25)
    [ ${#lines[@]} -gt 0 ] || continue
    echo "   what Wine wrote since the check before (${wine_logs[i]##*/}):" >&2
    printf '     %s\n' "${lines[@]}" >&2
  done
}

# wine_ends: waits until every program of the prefix has ended and
# wineserver with them, as the end of a program that started others.
wine_ends() {
  timeout 300 wineserver -w && return 0
  echo "Wine's programs still ran after 300 s" | tee -a "$wine_log" >&2
  return 1
}

make_prefix() {
  if ! { wineboot -i && wineserver -w; } >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    return 1
  fi
  cp /usr/share/wine/fonts/* "$drive_c/windows/Fonts/"
}

# What the program does without, and so the clicks below cannot show: the
# face of the form's texts, Qt's own German texts, the licences and the
# README, every text with Windows' line ends.
package_extras() {
  local file ok=0
  for file in LiberationSansNarrow-Regular.ttf LiberationSansNarrow-LICENSE.txt translations/qtbase_de.qm \
              LICENSE.txt README.txt licenses/README.txt qt.conf; do
    [ -s "$package/$file" ] || { echo "no $file in the zip" >&2; ok=1; }
  done
  while IFS= read -r file; do
    if grep -q -v $'\r$' "$file"; then echo "${file#"$package"/} has a line without CR LF" >&2; ok=1; fi
  done < <(find "$package" \( -name '*.txt' -o -name qt.conf \))
  return $ok
}

# readme_says FILE PATTERN...: whether FILE has a line matching each
# extended PATTERN; readme_never FILE PATTERN: whether it has none.
readme_says() {
  local file=$1 pattern ok=0
  shift
  for pattern in "$@"; do
    grep -q -E -e "$pattern" "$file" || { echo "${file##*/} never says /$pattern/" >&2; ok=1; }
  done
  return $ok
}
readme_never() {
  ! grep -n -i -E -e "$2" "$1" >&2 || { echo "the installed README.txt says /$2/" >&2; return 1; }
}
# What both README.txt say of the decimal separator.
separator_words=('"0,5"' '"0\.5"' 'Region' 'Regional format')

# registry_query ARGUMENTS...: what Windows' reg query prints of the
# uninstall key, and its exit code. reg prints every answer, a key or value
# that is not there too, on its standard output. Under load it has been
# seen to print nothing at all while the key was there (a query just before
# and just after found it): that is no answer, and it is asked again, up to
# three times; each such miss is logged in wine.log.
registry_query() {
  local try output status
  for try in 1 2 3; do
    status=0
    output=$(wine reg query "$uninstall_key" "$@" 2>>"$wine_log") || status=$?
    [ -n "$output" ] && break
    echo "reg query $*: printed nothing, exit code $status (try $try)" >>"$wine_log"
  done
  printf '%s\n' "$output" | tr -d '\r'
  return $status
}

# The value of one entry of the uninstall key, as Windows' reg prints it.
registry_value() {
  registry_query /v "$1" /reg:64 | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# click_and_close RESULT: waits for the window, clicks Button1, waits for
# the 20 rows in RESULT (up to 120 s) and closes the window. With
# program_pid set, it then waits for that process and fails unless it ended
# with 0; without, it waits for every program of the prefix to end.
click_and_close() {
  local result=$1 window rows=0 status deadline=$((SECONDS + 120))
  window=$(titled_window Form1) || return 1
  click_at "$window" 550 92
  while [ "$SECONDS" -lt "$deadline" ]; do
    rows=$(grep -c "$gap" "$result" 2>/dev/null)
    [ "${rows:-0}" -ge 21 ] && break
    sleep 0.1
  done
  [ "${rows:-0}" -ge 21 ] || echo "after 120 s, ${rows:-0} lines of the block in ${result##*/}" >&2
  "$send_wm_delete" "$window" || return 1
  if [ -z "${program_pid:-}" ]; then
    wine_ends || { echo "the program did not end" >&2; return 1; }
    return 0
  fi
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || { echo "the program ended with $status" >&2; return 1; }
}

# same_block FILE: whether FILE is the expected block with Windows' line ends.
same_block() {
  cmp -s "$work/expected-crlf.txt" "$1" && return 0
  echo "result.txt differs from the expected block:" >&2
  diff <(tr -d '\r' <"$1") "$expected" | head -n 10 >&2
  return 1
}

# console_program EXE: whether trisecant-run.exe is a console program that
# needs no DLL of the package.
console_program() {
  local headers dlls
  # Read whole first: grep -q would end the pipe early, which pipefail fails.
  headers=$(x86_64-w64-mingw32-objdump -p "$1") || return 1
  grep -q -E '^Subsystem[[:space:]]+0*3[[:space:]]' <<<"$headers" ||
    { echo "${1##*/} is not of the console subsystem" >&2; return 1; }
  dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | grep -v -i -E '^(kernel32|msvcrt|user32|advapi32)\.dll$')
  [ -z "$dlls" ] || { echo "${1##*/} imports $dlls" >&2; return 1; }
}

# console_run WINDOWS_EXE FOLDER: trisecant-run.exe started from FOLDER (a
# path of the build machine) on the window's defaults, once with them as
# its arguments and once as a line of its standard input with a CR LF:
# each exits with 0 and appends the Linux block with CR LF to result.txt.
console_run() {
  local exe=$1 folder=$2 status=0
  mkdir -p "$folder"
  rm -f "$folder/result.txt"
  (cd "$folder" && exec wine "$exe" 0.5 0.3 1 1.1 0.9 1) >>"$wine_log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "from its arguments it exited with $status" >&2; return 1; }
  same_block "$folder/result.txt" || return 1
  mv "$folder/result.txt" "$folder/from-arguments.txt"
  printf '0.5; 0.3; 1; 1.1; 0.9; 1\r\n' >"$folder/triangles.txt"
  (cd "$folder" && exec wine "$exe" --input - <triangles.txt) >>"$wine_log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "from standard input it exited with $status" >&2; return 1; }
  same_block "$folder/result.txt"
}

# The installed files: the zip's, byte for byte, but for README.txt, which
# tells of the installed program; and the uninstaller.
installed_files() {
  [ -f "$install_dir/uninstall.exe" ] || { echo "no uninstall.exe" >&2; return 1; }
  diff <(cd "$package" && find . -type f | LC_ALL=C sort) \
       <(cd "$install_dir" && find . -type f ! -path ./uninstall.exe | LC_ALL=C sort) >&2 || return 1
  local file
  while IFS= read -r file; do
    cmp -s "$package/$file" "$install_dir/$file" || { echo "$file differs from the zip's" >&2; return 1; }
  done < <(cd "$package" && find . -type f ! -path ./README.txt)
}

# The entry in the list of programs as reg prints it; a key that is gone
# prints an error, which is an answer.
uninstall_entry() { registry_query /reg:64; }

# What the installation is: every file with its checksum, the Start-menu
# entry and the entry in the list of programs.
installation() {
  (cd "$install_dir" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
  sha256sum "$shortcut"
  uninstall_entry
}
unchanged() {
  diff "$work/installation-before.txt" <(installation) >&2
}

# Files that an older version would have differently: the program and a Qt
# DLL, which are in use while it runs, and the README, which is not. Extra
# bytes after a program's or a DLL's image change nothing when they run.
mark_as_older() {
  local file
  for file in trisecant.exe Qt6Core.dll README.txt; do
    printf 'older\r\n' >>"$install_dir/$file" || return 1
  done
}

expect_value() {
  local value
  value=$(registry_value "$1")
  [ "$value" = "$2" ] || { echo "$1 is '$value', not '$2'" >&2; return 1; }
}
registry_entry() {
  local dir='C:\Program Files\trisecant' ok=0 size
  expect_value DisplayName trisecant || ok=1
  expect_value DisplayVersion "$version" || ok=1
  expect_value Publisher "The trisecant authors" || ok=1
  expect_value DisplayIcon "$dir\\trisecant.exe,0" || ok=1
  expect_value InstallLocation "$dir" || ok=1
  expect_value UninstallString "\"$dir\\uninstall.exe\"" || ok=1
  expect_value QuietUninstallString "\"$dir\\uninstall.exe\" /S" || ok=1
  expect_value NoModify 0x1 || ok=1
  expect_value NoRepair 0x1 || ok=1
  size=$(registry_value EstimatedSize)
  [[ $size =~ ^0x[0-9a-f]+$ ]] && [ $((size)) -gt 1000 ] || { echo "EstimatedSize is '$size'" >&2; ok=1; }
  # A 64-bit entry: none in the 32-bit view.
  if registry_query /reg:32 >/dev/null; then echo "an entry in the 32-bit view" >&2; ok=1; fi
  return $ok
}

# The key gone: reg query fails and says so.
no_registry_entry() {
  local output
  if output=$(registry_query /reg:64); then
    echo "the key is still there:" >&2
    printf '%s\n' "$output" >&2
    return 1
  fi
}

# nothing_left PATH: fails, naming what is there, unless PATH is gone.
nothing_left() {
  [ ! -e "$1" ] && return 0
  echo "left behind:" >&2
  find "$1" >&2
  return 1
}

# Wine's log names every DLL loaded: "native" ones are files of the package
# (or of Windows' own folder, which Wine fills with its builtin ones).
loaded_from_package() {
  local outside
  grep -q "Loaded L\"C:\\\\\\\\unpacked\\\\\\\\$name\\\\\\\\platforms\\\\\\\\qwindows.dll\"" "$work/zip.log" ||
    { echo "platforms\\qwindows.dll was not loaded from the package" >&2; return 1; }
  outside=$(grep -o 'Loaded L"[^"]*" at [0-9a-fA-F]*: native' "$work/zip.log" |
    grep -v -i -F -e "C:\\\\unpacked\\\\$name\\\\" -e 'C:\\windows\\' || true)
  [ -z "$outside" ] || { echo "DLLs loaded from elsewhere:" >&2; echo "$outside" >&2; return 1; }
}

# uninstall_in_place [/S]: the uninstaller itself, in place. Run as Windows
# runs it from the list of programs, it copies itself away and returns at
# once; _?= makes it run where it is and return its own exit code. A batch
# file keeps the folder's spaces in the one argument.
uninstall_in_place() {
  printf '@"C:\\Program Files\\trisecant\\uninstall.exe" %s _?=C:\\Program Files\\trisecant\r\n@exit /b %%errorlevel%%\r\n' \
    "${1:-}" >"$drive_c/uninstall-in-place.bat"
  timeout 300 wine cmd /c 'C:\uninstall-in-place.bat' >>"$wine_log" 2>&1
}

# The installed README.txt: the separator, the Start menu, and no zip to
# unpack; the zip's tells how to unpack it.
installed_readme() {
  readme_says "$install_dir/README.txt" "${separator_words[@]}" 'Start menu' &&
    readme_never "$install_dir/README.txt" 'zip|unpack|extract'
}
zip_readme() { readme_says "$package/README.txt" "${separator_words[@]}" 'Extract All'; }

# Every file the zip's again, the marked README.txt too.
replaced() {
  installed_files || return 1
  if tail -c 7 "$install_dir/README.txt" | grep -q older; then
    echo "README.txt was not replaced" >&2
    return 1
  fi
}

# titled_window TITLE [OTHER_ID]: the id of the visible window with TITLE
# (NSIS ends a caption with a space), other than OTHER_ID, as soon as there
# is one; it fails after 120 s.
titled_window() {
  local id deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null | grep -v -x -e "${2:-none}" | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "after 120 s no window \"$1\"; the windows are:" >&2
  xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null
  return 1
}

# press_return WINDOW: the Return key, which presses the page's default
# button; keys go to the window that a click put the focus in, here in a
# corner that holds no control.
press_return() {
  click_at "$1" 3 3
  xdotool key Return
}

window_height() { xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^HEIGHT=//p'; }
# taller WINDOW HEIGHT: whether WINDOW is more than HEIGHT pixels high.
taller() {
  local height
  height=$(window_height "$1")
  [ -n "$height" ] && [ -n "$2" ] && [ "$height" -gt "$2" ] ||
    { echo "window '$1' is ${height:-no} pixels high, not more than ${2:-none}" >&2; return 1; }
}

window_shown() { titled_window "$1" >/dev/null; }
asks_first() { [ -n "$1" ] && nothing_left "$install_dir"; }

# The pages' installation is done when its last registry value is written.
installed_by_pages() {
  local deadline=$((SECONDS + 300))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(registry_value NoRepair)" = 0x1 ] && installed_files && return 0
    sleep 0.2
  done
  echo "the installation did not end in 300 s" >&2
  return 1
}

# installer_says TEXT: waits until the traced installer of the pages shows
# TEXT (as Wine's trace writes it), as long as it runs, up to 300 s. The
# installer takes a key only after the text that it shows just before:
# MUI's "finished" header just before it enables Next, the finish page's
# own text (data/windows/NSIS.template.in) as it makes that page.
installer_says() {
  local deadline=$((SECONDS + 300))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$setup_pid" 2>/dev/null; do
    grep -q -F -e "$1" "$work/pages-trace.log" && return 0
    sleep 0.1
  done
  grep -q -F -e "$1" "$work/pages-trace.log" && return 0
  echo "the installer never showed $1; the last texts it showed:" >&2
  grep -o 'set_window_text .*' "$work/pages-trace.log" | tail -n 5 >&2
  return 1
}

# shows_title LOCALE TITLE PROGRAM [ARGUMENTS...]: whether PROGRAM, started
# under the user locale LOCALE, shows a window titled TITLE; it is then ended.
shows_title() {
  local locale=$1 title=$2 pid status=0
  shift 2
  LANG=$locale wine "$@" >>"$wine_log" 2>&1 &
  pid=$!
  titled_window "$title" >/dev/null || status=1
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return $status
}

phase "package" "Windows packages: a fresh Wine prefix, the zip's contents"
required "starting Xvfb" start_xvfb
required "making the Wine prefix" make_prefix
required "unpacking $(basename "$zip")" unzip -q "$zip" -d "$work/unpacked"
sed 's/$/\r/' "$expected" >"$work/expected-crlf.txt"
check "the zip holds the face, Qt's texts, the licences and README.txt, texts with CR LF" package_extras
check "the zip's README.txt tells of the separator and how to unpack it" zip_readme
check "the zip holds trisecant-run.exe, a console program that needs no DLL of the package" \
  console_program "$package/trisecant-run.exe"
check "both README.txt tell of the console program" \
  eval 'grep -q "trisecant-run --input" "$package/README.txt"'
phase_end

phase "installer" "Windows installer: silent install, over the running program, silent uninstall"
# Each run of an installer is bounded: one that waits for an answer that
# nobody gives fails its check rather than stopping the test.
timeout 300 wine "$setup" /S >>"$wine_log" 2>&1
check "silent install exits with 0" [ $? -eq 0 ]
wine_ends
check "installed files are the zip's, with uninstall.exe" installed_files
check "the installed README.txt tells of the separator, of no zip" installed_readme
check "the installed README.txt tells of the console program" \
  eval 'grep -q "trisecant-run --input" "$install_dir/README.txt"'
check "the Start-menu entry is there" [ -f "$shortcut" ]
check "the entry in the list of installed programs" registry_entry
check "installed console program: from its folder, the Linux block with CR LF, from arguments and input" \
  console_run "C:\\Program Files\\trisecant\\trisecant-run.exe" "$drive_c/console-installed"

# The Start-menu entry starts the program as Explorer would, in the entry's
# working directory: the Documents folder, which Wine links to the home
# folder. start returns once the program runs (its exit code is the zip's
# check below). While it runs, neither a silent install nor a silent
# uninstall may touch anything; once it ended, an install replaces all.
documents="$drive_c/users/$(id -un)/Documents"
rm -f "$documents/result.txt"
required "marking three installed files as an older version's" mark_as_older
installation >"$work/installation-before.txt"
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\trisecant.lnk" >>"$wine_log" 2>&1
check "installed program: started from the Start-menu entry" [ $? -eq 0 ]
required "installed program: its window" window_shown Form1
timeout 300 wine "$setup" /S >>"$wine_log" 2>&1
check "silent install while the program runs exits with 2" [ $? -eq 2 ]
check "silent install while the program runs changes nothing" unchanged
uninstall_in_place /S
check "silent uninstall while the program runs exits with 2" [ $? -eq 2 ]
check "silent uninstall while the program runs changes nothing" unchanged
program_pid=
check "installed program: one click, window closed, program ended" click_and_close "$documents/result.txt"
check "installed program: result.txt in Documents is the Linux block with CR LF" \
  same_block "$documents/result.txt"
timeout 300 wine "$setup" /S >>"$wine_log" 2>&1
check "silent install once the program ended exits with 0" [ $? -eq 0 ]
wine_ends
check "silent install once the program ended replaces every file" replaced

# The silent uninstall as the list of programs names it. Started so,
# NSIS's uninstaller copies itself into the temporary folder, starts the
# copy, which removes everything, the uninstaller too, and ends at once
# with 0: its exit code tells only that the copy started; the end of every
# program of the prefix is the end of the uninstall.
quiet=$(registry_value QuietUninstallString)
uninstaller=${quiet%\" /S}
uninstaller=${uninstaller#\"}
[ -n "$uninstaller" ] || echo "the list of programs names no QuietUninstallString" >>"$wine_log"
timeout 300 wine "$uninstaller" /S >>"$wine_log" 2>&1
check "silent uninstall exits with 0" [ $? -eq 0 ]
wine_ends
check "the installation folder is gone" nothing_left "$install_dir"
check "the Start-menu entry is gone" [ ! -e "$shortcut" ]
check "the entry in the list of installed programs is gone" no_registry_entry
check "result.txt in Documents stays" [ -f "$documents/result.txt" ]
phase_end

phase "zip" "Windows zip: the program from its unpacked folder"
# On C:, as a user would unpack it, so that no folder of the build machine
# is near it; started from a folder of its own, which gets result.txt.
mkdir -p "$drive_c/unpacked" "$drive_c/run"
cp -r "$package" "$drive_c/unpacked/"
(cd "$drive_c/run" && WINEDEBUG=+loaddll exec wine "C:\\unpacked\\$name\\trisecant.exe") \
  >"$work/zip.log" 2>&1 &
program_pid=$!
check "unpacked zip: one click, closed with exit code 0" click_and_close "$drive_c/run/result.txt"
check "unpacked zip: result.txt is the Linux block with CR LF" same_block "$drive_c/run/result.txt"
check "unpacked zip: every DLL not of Windows is loaded from the package" loaded_from_package
check "unpacked zip's console program: the Linux block with CR LF, from arguments and input" \
  console_run "C:\\unpacked\\$name\\trisecant-run.exe" "$drive_c/console-unpacked"
phase_end

phase "pages" "Windows installer: its pages by keyboard, its languages"
# A trisecant from anywhere holds the mark: here the unpacked zip's. The
# installer, started in German, asks before its first page; Retry, once the
# program ended, goes on to the pages: Install, Next, and Finish with "Run
# trisecant" ticked, which starts the program from its Start-menu entry.
rm -f "$documents/result.txt"
(cd "$drive_c/run" && exec timeout 600 wine "C:\\unpacked\\$name\\trisecant.exe") >>"$wine_log" 2>&1 &
program_pid=$!
form=$(titled_window Form1)
# Traced (WINEDEBUG=+win), the installer names every text it shows as it
# shows it: installer_says waits for the end of the installation and for
# the finish page, before the key that each one takes.
LANG=de_DE.UTF-8 WINEDEBUG=+win timeout 600 wine "$setup" >"$work/pages-trace.log" 2>&1 &
setup_pid=$!
caption="Installation von trisecant $version"
question=$(titled_window "$caption")
question_height=$(window_height "$question")
check "interactive install while the program runs: a question before any page, nothing installed" \
  asks_first "$question"
"$send_wm_delete" "$form"
wait "$program_pid"
program_pid=
press_return "$question"
wizard=$(titled_window "$caption" "$question")
check "Retry once the program ended: the pages, in a window taller than the question" \
  taller "$wizard" "$question_height"
press_return "$wizard"
check "Install: the files and the entry in the list of programs" installed_by_pages
if installer_says 'L"Die Installation wurde erfolgreich abgeschlossen."' && press_return "$wizard" &&
   installer_says 'L"trisecant ist installiert.'; then
  press_return "$wizard"
else
  kill "$setup_pid" 2>/dev/null
fi
wait "$setup_pid"
check "Finish: the installer exits with 0" [ $? -eq 0 ]
check "Run trisecant: the program from the finish page, one click, window closed" \
  click_and_close "$documents/result.txt"
check "Run trisecant: result.txt in Documents is the Linux block with CR LF" same_block "$documents/result.txt"

# The language of the installer's and the uninstaller's texts, as their
# titles (NSIS's own words) show it: the user's, chosen as the program
# chooses (fr_CH is French), English for one that the program does not have.
while IFS='|' read -r -u 3 locale install_title uninstall_title; do
  check "installer in $locale: \"$install_title\"" shows_title "$locale" "$install_title" "$setup"
  check "uninstaller in $locale: \"$uninstall_title\"" shows_title "$locale" "$uninstall_title" \
    "C:\\Program Files\\trisecant\\uninstall.exe" '_?=C:\trisecant-title'
done 3<<LANGUAGES
de_DE.UTF-8|Installation von trisecant $version|Deinstallation von trisecant $version
fr_CH.UTF-8|Installation de trisecant $version|Désinstallation de trisecant $version
es_ES.UTF-8|Instalación de trisecant $version|Desinstalación de trisecant $version
ru_RU.UTF-8|Установка trisecant $version|Удаление trisecant $version
it_IT.UTF-8|trisecant $version Setup|trisecant $version Uninstall
C.UTF-8|trisecant $version Setup|trisecant $version Uninstall
LANGUAGES
phase_end
# Whether reg printed nothing and was asked again (registry_query).
misses=$(grep -c 'printed nothing' "$wine_log")
[ "$misses" -eq 0 ] || step "reg query printed nothing $misses times and was asked again (wine.log)"
report_end
