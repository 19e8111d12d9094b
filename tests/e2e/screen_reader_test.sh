#!/usr/bin/env bash
# The real program with a real screen reader, as a blind student uses it:
# Orca 43 speaking through speech-dispatcher, on a private display, driven
# from the keyboard alone, in German or English. From what Orca says (its
# debug file): each field's value whole and once, no "text unselected" as the
# focus moves on, a click by Space and by Return each said once with the
# values that the output fields then show, the plot as the stop after the
# last field with its newest point, its menu from the menu key and from
# Shift+F10, and the window named after the program; then the convergence
# chart from Ctrl+K: its description on focus, the cursor's iterations from
# the arrows, its menu from both keys, its switches, and Escape back to the
# form.
# Usage: screen_reader_test.sh PROGRAM de|en
# Exits with 77 (skipped), saying why, where Orca cannot run or start.
set -euo pipefail
program=$(realpath "$1")
language=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/reader_session.sh"

source "$here/xvfb_session.sh"

# Everything runs in a D-Bus session of its own, in a home of its own and,
# where it can be had, in a PID namespace of its own (reader_isolated), all
# under one work folder that goes with the test. The display is made out
# here: the X server takes a display whose lock file names a process it
# cannot see. The session's output goes to a file: without a namespace the
# services that the bus starts (the accessibility registry) keep what they
# were given open a while after the session, and CTest would wait for them.
if [ -z "${TRISECANT_READER_WORK:-}" ]; then
  if why=$(reader_missing) && [ -n "$why" ]; then
    echo "skipped: $why"
    exit 77
  fi
  # The user's own settings, which the session must leave alone.
  dconf=${XDG_CONFIG_HOME:-$HOME/.config}/dconf/user
  dconf_state() { if [ -e "$dconf" ]; then stat -c '%s %Y' "$dconf" && cksum <"$dconf"; else echo none; fi; }
  dconf_before=$(dconf_state)
  work=$(mktemp -d)
  trap 'stop_xvfb; rm -rf "$work"' EXIT
  start_xvfb
  reader_home "$work"
  status=0
  export TRISECANT_READER_WORK=$work
  reader_isolated dbus-run-session --dbus-daemon="$work/dbus-daemon" -- "$0" "$@" >"$work/session.log" 2>&1 </dev/null ||
    status=$?
  # Less the bus's own notes.
  grep -v '^dbus-daemon\[' "$work/session.log" || true
  if [ "$(dconf_state)" != "$dconf_before" ]; then
    echo "FAIL ($2): the session changed the user's own $dconf"
    status=1
  fi
  # Orca turns toolkit-accessibility on as it starts: the session's dconf
  # file is there when the session's bus had the session's home.
  if [ "$status" -ne 77 ] && [ -x /usr/libexec/dconf-service ] && [ ! -s "$XDG_CONFIG_HOME/dconf/user" ]; then
    echo "FAIL ($2): Orca's settings did not reach the session's own dconf file"
    status=1
  fi
  exit "$status"
fi

case "$language" in
  de)
    locale=de_DE.UTF-8 numbers=de_DE.UTF-8 text=Text selected=ausgewählt unselected='nicht mehr ausgewählt'
    button='Button1: ausführen Druckknopf.' plot='Diagramm Bild.' copy='Diagramm kopieren.'
    announcement='Neuer Punkt: x = %s; y = %s. Dreiecksfläche (SqT): %s. Längste Seite zum Quadrat (Sq): %s.'
    newest='Neuester Punkt: x = %s; y = %s;'
    names=('P1 x' 'P1 y' 'P2 x' 'P2 y' 'P3 x' 'P3 y' 'Neuer Punkt x' 'Neuer Punkt y' 'Dreiecksfläche (SqT)'
           'Längste Seite zum Quadrat (Sq)')
    chart_title='Konvergenz — trisecant' chart='Konvergenzdiagramm Bild.' chart_copy='Konvergenzdiagramm kopieren.'
    chart_switch='SqT (Dreiecksfläche)'
    chart_described=('Konvergenzdiagramm: der Fehler jeder Iteration' '1,00, der Median von 6 Schätzungen aus den Fehlern'
                     'Zum Vergleich: Die theoretische Ordnung dieses Sekantenverfahrens mit drei Punkten ist etwa 1,47'
                     'Pfeil links und rechts gehen von Iteration zu Iteration')
    cursor=('Iteration 1 von 20, kein Drehschritt: Fehler 0,406979236282924; SqT 0,015; Sq 0,89.'
            'Iteration 2 von 20, ein Drehschritt: Fehler 0,232279630782217; SqT 0,00499999999999996; Sq 1,16696543209876.'
            'Iteration 20 von 20, kein Drehschritt: Fehler 2,33608031600691E-33; SqT 2,46422664189224E-9; Sq 9,85690656756894E-9.')
    ;;
  en)
    # English texts with German numbers, so that the default texts convert.
    locale=en_US.UTF-8 numbers=de_DE.UTF-8 text=text selected=selected unselected=unselected
    button='Button1: run push button.' plot='Plot image.' copy='Copy plot.'
    announcement='New point: x = %s; y = %s. Triangle area (SqT): %s. Longest side squared (Sq): %s.'
    newest='Newest point: x = %s; y = %s;'
    names=('P1 x' 'P1 y' 'P2 x' 'P2 y' 'P3 x' 'P3 y' 'New point x' 'New point y' 'Triangle area (SqT)'
           'Longest side squared (Sq)')
    chart_title='Convergence — trisecant' chart='Convergence chart image.' chart_copy='Copy chart.'
    chart_switch='SqT (triangle area)'
    chart_described=('Convergence chart: the error of each iteration' '1,00, the median of 6 estimates from the errors'
                     'For reference, the theoretical order of this secant method with three points is about 1,47'
                     'Left and Right arrows go from iteration to iteration')
    cursor=('Iteration 1 of 20, no rotation step: error 0,406979236282924; SqT 0,015; Sq 0,89.'
            'Iteration 2 of 20, a rotation step: error 0,232279630782217; SqT 0,00499999999999996; Sq 1,16696543209876.'
            'Iteration 20 of 20, no rotation step: error 2,33608031600691E-33; SqT 2,46422664189224E-9; Sq 9,85690656756894E-9.')
    ;;
  *) echo "usage: $0 PROGRAM de|en" >&2; exit 2 ;;
esac

work=$TRISECANT_READER_WORK
cleanup() {
  if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  stop_reader
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL ($language): $*"
  failures=$((failures + 1))
}
show() { printf "    %s\n" "$@"; }

export LANG=$locale LANGUAGE='' LC_ALL=''
if ! start_reader "$work"; then
  echo "skipped: $reader_why"
  exit 77
fi

# The text as an extended regular expression that matches it alone.
literal() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }

# field_said_once SAID NAME VALUE: the field's focus said its name and its whole
# value once, and no part of the value on its own.
field_said_once() {
  local said=$1 name=$2 value=$3 whole cut
  grep -qxF "$name $text." <<<"$said" || { fail "$name: its name was not said"; show "${said[@]}"; }
  whole=$(grep -cxE -e "$(literal "$value")( $selected)?\.?" <<<"$said" || true)
  [ "$whole" -eq 1 ] || fail "$name: '$value' was said whole $whole times, not once"
  # A value cut short, as Qt 6.4's own attribute runs made Orca say it.
  cut=$(grep -xE '[-+0-9,.E]+( '"$selected"')?\.?' <<<"$said" | grep -vxE -e "$(literal "$value")( $selected)?\.?" || true)
  [ -z "$cut" ] || fail "$name: also said '$cut'"
  if grep -qF "$unselected" <<<"$said"; then fail "$name: '$unselected' was said"; fi
}

cd "$work"
# The keys, each with what Orca says last for it, which it is given time to
# say (and then to deal with all it was given) before the next key: a click
# is said a moment after it is done, and on a loaded machine Orca took more
# than 5 s to say it.
name() { literal "$1 $text."; }
pattern=$(literal "$announcement" | sed 's/%s/.*/g')
reader_mark                  # 0: the window and its first field
LC_NUMERIC=$numbers QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
wait_for_window Form1 >/dev/null
reader_settle "$(name "${names[0]}")"
for i in 1 2 3 4 5; do       # 1-5: P1 y to P3 y
  press "$(name "${names[$i]}")" Tab
done
press "$(literal "$button")" Tab          # 6: Button1
press ".*$pattern.*" space                # 7: a click
press ".*$pattern.*" Return               # 8: a click
for i in 6 7 8 9; do         # 9-12: the four output fields
  press "$(name "${names[$i]}")" Tab
done
press "$(literal "$plot")" Tab            # 13: the plot
press "$(literal "$copy")" Menu Down      # 14: its menu, its first item
press "$(literal "$plot")" Escape         # 15: back on the plot
press "$(literal "$copy")" shift+F10 Down # 16: its menu again
press "$(literal "$plot")" Escape         # 17
press "$(name "${names[0]}")" Tab         # 18: around to the first field
press "$(literal "$chart")" ctrl+k        # 19: the chart's window, its focus on the chart
press ".*$(literal "${cursor[0]}").*" Right # 20: the cursor on iteration 1
press ".*$(literal "${cursor[1]}").*" Right # 21: on iteration 2
press ".*$(literal "${cursor[2]}").*" End   # 22: on the last
press "$(literal "$chart_copy")" Menu Down      # 23: the chart's menu
press "$(literal "$chart")" Escape              # 24: back on the chart
press "$(literal "$chart_copy")" shift+F10 Down # 25: its menu again
press "$(literal "$chart")" Escape              # 26
press ".*$(literal "$chart_switch").*" Tab      # 27: the first switch
press "$(name "${names[0]}")" Escape            # 28: the window closed, back in the form
finish_reader
[ -z "$reader_late" ] || fail "$reader_late"

said=$(said_after 0)
grep -qE "^Form1 — trisecant" <<<"$said" || { fail "the window was not named Form1 — trisecant"; show "$said"; }
field_said_once "$said" "${names[0]}" "0,5"

inputs=('0,5' '0,3' '1' '1,1' '0,9' '1')
for i in 1 2 3 4 5; do
  field_said_once "$(said_after "$i")" "${names[$i]}" "${inputs[$i]}"
done

said=$(said_after 6)
grep -qxF "$button" <<<"$said" || { fail "Button1 was not said"; show "$said"; }
if grep -qF "$unselected" <<<"$said"; then fail "'$unselected' before Button1"; fi

# The output fields' values, as Orca reads them on Tab.
outputs=()
for i in 6 7 8 9; do
  said=$(said_after $((i + 3)))
  value=$(grep -xE "[-+0-9,.EINFNA]+ $selected\." <<<"$said" | head -n1 | sed "s/ $selected\.\$//" || true)
  [ -n "$value" ] || { fail "${names[$i]}: no value was said"; show "$said"; }
  field_said_once "$said" "${names[$i]}" "$value"
  outputs+=("$value")
done

# A click by Space, then by Return: each said once, with those values, and
# neither said again later.
expected=$(printf "$announcement" "${outputs[@]}")
for step in 7 8; do
  said=$(said_after "$step")
  count=$(grep -cE "$pattern" <<<"$said" || true)
  [ "$count" -eq 1 ] || { fail "click $((step - 6)) on Button1 was said $count times, not once"; show "$said"; }
  grep -qF "$expected" <<<"$said" || { fail "click $((step - 6)) did not say: $expected"; show "$said"; }
done
count=$(for step in $(seq 7 18); do said_after "$step"; done | grep -cE "$pattern" || true)
[ "$count" -eq 2 ] || fail "the two clicks were said $count times from the first to the end"

# The plot: the stop after the last field, with the newest point, and its menu.
said=$(said_after 13)
grep -qxF "$plot" <<<"$said" || { fail "the plot's stop was not said"; show "$said"; }
grep -qF "$(printf "$newest" "${outputs[0]}" "${outputs[1]}")" <<<"$said" ||
  { fail "the plot's description did not say the newest point"; show "$said"; }
for step in 14 16; do
  said=$(said_after "$step")
  grep -qxF "$copy" <<<"$said" || { fail "the plot's menu did not open from the keyboard (step $step)"; show "$said"; }
done

# Past the plot the focus wraps to the first field.
said=$(said_after 18)
grep -qxF "${names[0]} $text." <<<"$said" || { fail "Tab after the plot did not reach P1 x"; show "$said"; }

# The chart: its window and stop with the description, each cursor
# iteration said once in full, its menu from both keys, a switch, and the
# form's field again after Escape.
said=$(said_after 19)
grep -qF "$chart_title" <<<"$said" || { fail "the chart's window was not named $chart_title"; show "$said"; }
grep -qxF "$chart" <<<"$said" || { fail "the chart's stop was not said"; show "$said"; }
for part in "${chart_described[@]}"; do
  grep -qF "$part" <<<"$said" || { fail "the chart's description did not say: $part"; show "$said"; }
done
for step in 20 21 22; do
  said=$(said_after "$step")
  count=$(grep -cF "${cursor[$((step - 20))]}" <<<"$said" || true)
  [ "$count" -eq 1 ] || { fail "the cursor's iteration was said $count times, not once (step $step)"; show "$said"; }
done
for step in 23 25; do
  said=$(said_after "$step")
  grep -qxF "$chart_copy" <<<"$said" || { fail "the chart's menu did not open from the keyboard (step $step)"; show "$said"; }
done
said=$(said_after 27)
grep -qF "$chart_switch" <<<"$said" || { fail "Tab from the chart did not reach its first switch"; show "$said"; }
said=$(said_after 28)
grep -qxF "${names[0]} $text." <<<"$said" || { fail "Escape did not close the chart back to P1 x"; show "$said"; }

if [ "$failures" -gt 0 ]; then
  echo "--- what Orca said ($language) ---"
  spoken_with_times
  exit 1
fi
echo "ok ($language): every check held over $(spoken_with_times | wc -l) utterances"
