#!/usr/bin/env bash
# The real program with a real screen reader, as a blind student uses it:
# Orca 43 speaking through speech-dispatcher, on a private display, driven
# from the keyboard alone, in German or English. From what Orca says (its
# debug file): each field's value whole and once, no "text unselected" as the
# focus moves on, a click by Space and by Return each said once with the
# values that the output fields then show, the plot as the stop after the
# last field with its newest point, its menu from the menu key and from
# Shift+F10 saying its first item as it opens and the chart's item with its
# shortcut, a refused value said once in its box and once back in its
# field, and the window named after the program.
# Then the convergence chart from Ctrl+K: its description on focus, the
# cursor's iterations from the arrows, its menu from both keys saying its
# first item as it opens, as the plot's, its
# switches, and Escape back to the form.
# Then 20 quick Returns: the last click said within 3 s of its key, the focus
# after them named within 1 s of the Tab. With BENCH (bench_reader_click) it
# prints, not checks, what a click costs with Orca listening and without.
# Usage: screen_reader_test.sh PROGRAM de|en [BENCH]
# Exits with 77 (skipped), saying why, where Orca cannot run or start.
set -euo pipefail
program=$(realpath "$1")
language=$2
bench=${3:+$(realpath "$3")}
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
    button='Button1: ausführen Druckknopf.' plot='Diagramm Bild.' copy='Diagramm kopieren.' chart_item='Konvergenz…' shortcut='Strg+K.'
    not_yet='Noch kein Klick ist gelaufen: Das Feld zeigt seinen Namen, keinen Wert.'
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
    button='Button1: run push button.' plot='Plot image.' copy='Copy plot.' chart_item='Convergence…' shortcut='Ctrl+K.'
    not_yet='No click has run yet: the field shows its name, not a value.'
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
# say (and then to deal with all it was given) before the next key: on a
# loaded machine Orca once took more than 5 s to say a click.
name() { literal "$1 $text."; }
pattern=$(literal "$announcement" | sed 's/%s/.*/g')
reader_mark                  # 0: the window and its first field
LC_NUMERIC=$numbers QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
wait_for_window Form1 >/dev/null
reader_settle "$(name "${names[0]}")"
# 1-3: before the first click, the last output field says that no click has run yet
press "$(literal "$plot")" shift+Tab
press "$(name "${names[9]}")" shift+Tab
press "$(name "${names[0]}")" Tab Tab
for i in 1 2 3 4 5; do       # 4-8: P1 y to P3 y
  press "$(name "${names[$i]}")" Tab
done
press "$(literal "$button")" Tab          # 9: Button1
press ".*$pattern.*" space                # 10: a click
press ".*$pattern.*" Return               # 11: a click
for i in 6 7 8 9; do         # 12-15: the four output fields
  press "$(name "${names[$i]}")" Tab
done
press "$(literal "$plot")" Tab            # 16: the plot
press "$(literal "$copy")" Menu           # 17: its menu, its first item said as it opens
press "$(literal "$plot")" Escape         # 18: back on the plot
press "$(literal "$copy")" shift+F10      # 19: its menu again
press "$(literal "$plot")" Escape         # 20
press "$(name "${names[0]}")" Tab         # 21: around to the first field
press "$(literal "$button")" Tab Tab Tab Tab Tab Tab  # 22: on to Button1
# 23: a student's quick clicks, 20 Returns 100 ms apart (the pace of the
# keys, not a wait), then at once a Tab to the first output field: the last
# click is said within 3 s of its key and the field within 1 s of the Tab.
reader_mark
if [ -z "$reader_late" ]; then
  for i in $(seq 20); do
    last_return=$(date +%H:%M:%S.%6N)
    xdotool key Return
    sleep 0.1
  done
fi
press "$(name "${names[6]}")" Tab        # 24: New point x
press "$(literal "$plot")" Tab Tab Tab Tab  # 25: the plot
press "$(literal "$copy")" Menu           # 26: its menu
press "$(literal "$shortcut")" Up         # 27: its last item, the chart, and its shortcut
press "$(literal "$plot")" Escape         # 28
press "$(name "${names[0]}")" Tab         # 29: P1 x
reader_mark                               # 30: a value that is no number
[ -n "$reader_late" ] || xdotool type abc
reader_settle 'c *'
press "$(literal "$button")" Tab Tab Tab Tab Tab Tab  # 31: Button1
press ".*abc.*" Return                    # 32: refused, in its box
press "$(name "${names[0]}")" Return      # 33: the box's OK, the focus back in P1 x
press "$(literal "$chart")" ctrl+k        # 34: the chart's window, its focus on the chart
press ".*$(literal "${cursor[0]}").*" Right # 35: the cursor on iteration 1
press ".*$(literal "${cursor[1]}").*" Right # 36: on iteration 2
press ".*$(literal "${cursor[2]}").*" End   # 37: on the last
press "$(literal "$chart_copy")" Menu           # 38: the chart's menu, its first item said as it opens
press "$(literal "$chart")" Escape              # 39: back on the chart
press "$(literal "$chart_copy")" shift+F10      # 40: its menu again
press "$(literal "$chart")" Escape              # 41
press ".*$(literal "$chart_switch").*" Tab      # 42: the first switch
press "$(name "${names[0]}")" Escape            # 43: the window closed, back in the form
# The benchmark's window and what Orca says of it come after the checks' keys.
reader_mark
if [ -n "$bench" ] && [ -z "$reader_late" ]; then
  with=$(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" 101 2>/dev/null | tail -n 1 || true)
  # Without the session's buses Qt finds no screen reader to tell.
  without=$(env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS "$bench" 101 2>/dev/null | tail -n 1 || true)
fi
finish_reader
[ -z "$reader_late" ] || fail "$reader_late"

said=$(said_after 0)
grep -qE "^Form1 — trisecant" <<<"$said" || { fail "the window was not named Form1 — trisecant"; show "$said"; }
field_said_once "$said" "${names[0]}" "0,5"

inputs=('0,5' '0,3' '1' '1,1' '0,9' '1')
for i in 1 2 3 4 5; do
  field_said_once "$(said_after $((i + 3)))" "${names[$i]}" "${inputs[$i]}"
done

# Before the first click the output field says that it holds no value yet.
said=$(said_after 2)
grep -qxF "${names[9]} $text." <<<"$said" || { fail "Shift+Tab past the plot did not reach ${names[9]}"; show "$said"; }
grep -qF "$not_yet" <<<"$said" || { fail "before the first click ${names[9]} did not say: $not_yet"; show "$said"; }
if said_after 12 | grep -qF "$not_yet"; then fail "after a click the output fields still said: $not_yet"; fi

said=$(said_after 9)
grep -qxF "$button" <<<"$said" || { fail "Button1 was not said"; show "$said"; }
if grep -qF "$unselected" <<<"$said"; then fail "'$unselected' before Button1"; fi

# The output fields' values, as Orca reads them on Tab.
outputs=()
for i in 6 7 8 9; do
  said=$(said_after $((i + 6)))
  value=$(grep -xE "[-+0-9,.EINFNA]+ $selected\." <<<"$said" | head -n1 | sed "s/ $selected\.\$//" || true)
  [ -n "$value" ] || { fail "${names[$i]}: no value was said"; show "$said"; }
  field_said_once "$said" "${names[$i]}" "$value"
  outputs+=("$value")
done

# A click by Space, then by Return: each said once, with those values, and
# neither said again later.
expected=$(printf "$announcement" "${outputs[@]}")
for step in 10 11; do
  said=$(said_after "$step")
  count=$(grep -cE "$pattern" <<<"$said" || true)
  [ "$count" -eq 1 ] || { fail "click $((step - 9)) on Button1 was said $count times, not once"; show "$said"; }
  grep -qF "$expected" <<<"$said" || { fail "click $((step - 9)) did not say: $expected"; show "$said"; }
done
count=$(for step in $(seq 10 21); do said_after "$step"; done | grep -cE "$pattern" || true)
[ "$count" -eq 2 ] || fail "the two clicks were said $count times from the first to the end"

# The plot: the stop after the last field, with the newest point, and its menu.
said=$(said_after 16)
grep -qxF "$plot" <<<"$said" || { fail "the plot's stop was not said"; show "$said"; }
grep -qF "$(printf "$newest" "${outputs[0]}" "${outputs[1]}")" <<<"$said" ||
  { fail "the plot's description did not say the newest point"; show "$said"; }
for step in 17 19; do
  said=$(said_after "$step")
  grep -qxF "$copy" <<<"$said" || { fail "the plot's menu did not open from the keyboard (step $step)"; show "$said"; }
done

# The menu says its first item as it opens; the chart's item says its shortcut.
said=$(said_after 26)
grep -qxF "$copy" <<<"$said" || { fail "the plot's menu did not say its first item as it opened"; show "$said"; }
said=$(said_after 27)
{ grep -qxF "$chart_item" <<<"$said" && grep -qxF "$shortcut" <<<"$said"; } ||
  { fail "the chart's item did not say '$chart_item' and its shortcut '$shortcut'"; show "$said"; }

# A refused value: its box says it once, and back in its field the value is
# said once, with the focus, not also as a selection of its own.
said=$(said_after 32)
count=$(grep -c "abc" <<<"$said" || true)
[ "$count" -eq 1 ] || { fail "the refused value's box said 'abc' $count times, not once"; show "$said"; }
said=$(said_after 33)
field_said_once "$said" "${names[0]}" "abc"
count=$(grep -c "abc" <<<"$said" || true)
[ "$count" -eq 1 ] || { fail "back in P1 x 'abc' was said $count times, not once"; show "$said"; }

# Past the plot the focus wraps to the first field.
said=$(said_after 21)
grep -qxF "${names[0]} $text." <<<"$said" || { fail "Tab after the plot did not reach P1 x"; show "$said"; }

# The chart: its window and stop with the description, each cursor
# iteration said once in full, its menu from both keys, a switch, and the
# form's field again after Escape.
said=$(said_after 34)
grep -qF "$chart_title" <<<"$said" || { fail "the chart's window was not named $chart_title"; show "$said"; }
grep -qxF "$chart" <<<"$said" || { fail "the chart's stop was not said"; show "$said"; }
for part in "${chart_described[@]}"; do
  grep -qF "$part" <<<"$said" || { fail "the chart's description did not say: $part"; show "$said"; }
done
for step in 35 36 37; do
  said=$(said_after "$step")
  count=$(grep -cF "${cursor[$((step - 35))]}" <<<"$said" || true)
  [ "$count" -eq 1 ] || { fail "the cursor's iteration was said $count times, not once (step $step)"; show "$said"; }
done
for step in 38 40; do
  said=$(said_after "$step")
  grep -qxF "$chart_copy" <<<"$said" || { fail "the chart's menu did not open from the keyboard (step $step)"; show "$said"; }
done
said=$(said_after 42)
grep -qF "$chart_switch" <<<"$said" || { fail "Tab from the chart did not reach its first switch"; show "$said"; }
said=$(said_after 43)
grep -qxF "${names[0]} $text." <<<"$said" || { fail "Escape did not close the chart back to P1 x"; show "$said"; }

# The quick clicks. Each says the same words, so the last click's are the
# last of them that Orca said after the first Return and before the Tab's
# field was done with; they must come after the last key, within 3 s of it.
# The field after the Tab must be named within 1 s of it.
seconds_after() {
  LC_ALL=C awk -v from="$1" 'function s(t, p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
    { d = s($1) - s(from); if (d >= 0) { printf "%.2f\n", d; exit } }'
}
if [ -n "${last_return:-}" ]; then
  said_in_burst() { spoken_with_times | awk -v from="${reader_marks[23]}" -v to="${reader_marks[25]}" '$1 >= from && $1 < to'; }
  burst=$(said_in_burst | grep -cE "^[^ ]* .*$pattern" || true)
  clicked=$(said_in_burst | grep -E "^[^ ]* .*$pattern" | tail -n 1 | seconds_after "$last_return" || true)
  if [ -z "$clicked" ] || LC_ALL=C awk -v d="$clicked" 'BEGIN { exit !(d > 3) }'; then
    fail "the last of 20 quick clicks was not said within 3 s of its key (${clicked:-not after it})"
    show "$(said_after 23)"
  fi
  tab=${reader_marks[24]}
  focused=$(spoken_with_times | grep -F " ${names[6]} $text." | seconds_after "$tab" || true)
  if [ -z "$focused" ] || LC_ALL=C awk -v d="$focused" 'BEGIN { exit !(d > 1) }'; then
    fail "after 20 quick clicks the Tab's focus was not named within 1 s (${focused:-never})"
    show "$(said_after 24)"
  fi
  echo "20 quick clicks ($language): $burst of them said, the last ${clicked:-never} s after the last key;" \
    "the focus after them named ${focused:-never} s after the Tab"
fi

if [ -n "${with:-}" ] && [ -n "${without:-}" ]; then
  echo "with Orca listening, $with"
  echo "without a screen reader, $without"
  median() { sed -n 's/.*median \([0-9.]*\) us.*/\1/p'; }
  LC_ALL=C awk -v a="$(median <<<"$with")" -v b="$(median <<<"$without")" \
    'BEGIN { if (a > 0 && b > 0) printf "a click with Orca listening costs %.2f times one without\n", a / b }'
fi

if [ "$failures" -gt 0 ]; then
  echo "--- what Orca said ($language) ---"
  spoken_with_times
  exit 1
fi
echo "ok ($language): every check held over $(spoken_with_times | wc -l) utterances"
