#!/usr/bin/env bash
# A blind student's practice, from the keyboard alone, with the screen reader Orca: the
# program on a private virtual desktop, keys sent as a student presses them, and what
# Orca says checked after each. Usage: practice_with_orca.sh PROGRAM [TRANSCRIPT]
# The transcript (each key and what Orca said after it) goes to TRANSCRIPT, or standard
# output.
set -euo pipefail
program=$(realpath "$1")
transcript=${2:-/dev/stdout}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/common.sh"
install_missing_packages orca speech-dispatcher at-spi2-core dbus-daemon dbus-bin xvfb x11-utils \
    xdotool procps

source "$here/session.sh"
failures=0
keys_pressed=0
keep_orca_log() {
    # Orca's own record of what it said, beside the transcript.
    [ -f "$transcript" ] && cp "$orca_log" "$transcript.orca.log" 2>/dev/null || true
}
trap 'end_session; keep_orca_log; rm -rf "$session_dir"' EXIT

# What the speech server was given, one utterance a line, as it came: Orca's debug file
# holds the same, but reaches the disk only in blocks.
spoken_lines() { [ -e "$spoken_file" ] && wc -l <"$spoken_file" || echo 0; }
spoken_since() { tail -n "+$(($1 + 1))" "$spoken_file" 2>/dev/null || true; }
said_since() { spoken_since "$1" | grep -q -- "$2"; }
# Waits until Orca has said nothing new for 0.4 seconds, 4 seconds at most.
settle() {
    local lines now
    lines=$(spoken_lines)
    for _ in $(seq 10); do
        sleep 0.4
        now=$(spoken_lines)
        [ "$now" = "$lines" ] && return 0
        lines=$now
    done
}

# press KEY [SAID]: presses a key as the student does and waits until Orca has said
# something after it, or SAID (a pattern) when given; a SAID never heard is a failure.
press() {
    local key=$1 expected=${2:-} before
    before=$(spoken_lines)
    # Held a moment, as a hand does: a quick tap of Alt alone does not reach the menu bar
    # through the screen reader's key handling.
    xdotool keydown "$key"
    sleep 0.15
    xdotool keyup "$key"
    keys_pressed=$((keys_pressed + 1))
    if [ -n "$expected" ]; then
        if ! wait_for 15 said_since "$before" "$expected"; then
            # Every later step builds on this one: stop here.
            spoken_since "$before" | sed "s/^/[$key]    /" >>"$transcript"
            echo "FAIL: after $key Orca did not say /$expected/" >&2
            exit 1
        fi
    else
        wait_for 5 said_since "$before" . || true
    fi
    # What a key sets off reaches Orca as several events: wait until it has said all.
    settle
    {
        echo "[$key]"
        spoken_since "$before" | sed 's/^/    /'
    } >>"$transcript"
}

# press_until KEY SAID LIMIT: presses KEY until Orca says SAID, at most LIMIT times.
press_until() {
    local key=$1 expected=$2 limit=$3 before
    for ((n = 0; n < limit; n++)); do
        before=$(spoken_lines)
        press "$key"
        spoken_since "$before" | grep -q -- "$expected" && return 0
    done
    echo "FAIL: $limit presses of $key and Orca never said /$expected/" >&2
    exit 1
}

# What Orca is expected to say, in the language of the run: the program's texts and the
# numbers only spoken, as the language writes them (the keys and Orca's own words stay
# English: Orca runs in the C locale).
declare -A said_en=(
    [welcome]="Welcome read only document frame"
    [practice]="Practice Samples" [ratio]="Ratio cursor slider" [group]="Select Isotope"
    [iodine]="Iodine 131" [phosphorus]="Phosphorus 32" [strontium]="Strontium 90"
    [carbon]="Carbon 14" [plot]="Plot/Re-Plot"
    [plotted]="Carbon 14 curve plotted; time in thousands of years" [sample]="Get A Sample"
    [drawn]="new sample: ratio 0.588" [time]="Time cursor, years"
    [meets]="meets the curve at about" [meets44]="meets the curve at about 4.4 thousand years"
    [meet]="the cursors meet on the curve" [curve]="curve at ratio 0.5" [check]="Check Answer"
    [checked]="exact age 4378.33 years; your answer 4400; error minus 0.49 percent: Expert"
)
declare -A said_de=(
    [welcome]="Willkommen read only document frame"
    [practice]="Übungsaufgaben" [ratio]="Cursor für den Anteil slider" [group]="Isotop wählen"
    [iodine]="Iod-131" [phosphorus]="Phosphor-32" [strontium]="Strontium-90"
    [carbon]="Kohlenstoff-14" [plot]="Zeichnen"
    [plotted]="Kurve von Kohlenstoff-14 gezeichnet; Zeit in Jahrtausenden" [sample]="Neue Probe"
    [drawn]="neue Probe: Anteil 0,588" [time]="Cursor für die Zeit, Jahre"
    [meets]="trifft die Kurve bei etwa" [meets44]="0,588; trifft die Kurve bei etwa 4,4 Tausend Jahren"
    [meet]="die Cursor treffen sich auf der Kurve" [curve]="Kurve beim Anteil 0,5" [check]="Prüfen"
    [checked]="genaues Alter 4378,33 Jahre; deine Antwort 4400; Fehler minus 0,49 Prozent: Experte"
)

# A private desktop with Orca and the program in one language (en, de), on the welcome page.
start_run() {
    local language=$1
    local -n said=said_$language
    start_session
    work=$session_dir/work
    mkdir -p "$work"
    cd "$work" # the curve file goes here
    start_program env LANGUAGE=$language LC_ALL=C.UTF-8 "$program"
    wait_for 30 window_shown || { echo "The program did not show its window"; exit 1; }
    # Without a window manager the window takes the keyboard only when given it; Orca reads
    # the welcome page once it has. Given twice, the second focus could come after the first
    # key and close the menu that key opened.
    xdotool windowfocus --sync "$(frame_window)"
    if ! wait_for 30 log_has "$spoken_file" "${said[welcome]}"; then
        echo "FAIL: Orca never read the welcome page" >&2
        exit 1
    fi
    settle
    echo "=== LANGUAGE=$language" >>"$transcript"
}

# The practice from the main menu to the grade; what Orca said goes to the transcript.
practice() {
    local language=$1
    local -n said=said_$language
    keys_pressed=0

    # The practice from the main menu: Alt, then along the menu bar.
    press Alt_L
    press Right
    press Right "${said[practice]}"
    press Return "${said[ratio]}"
    # Carbon 14, in the "Select Isotope" group: backward round the window's chain, the
    # caption and the selected isotope spoken on entering the group, whichever side it is
    # entered from; the group is one stop, its arrows choose.
    for _ in 1 2 3 4 5; do press shift+Tab; done
    press shift+Tab "${said[group]}"
    spoken_since "$(($(spoken_lines) - 3))" | grep -q "${said[iodine]}" ||
        { echo "FAIL: the group was not entered on the selected isotope" >&2; exit 1; }
    press Down "${said[phosphorus]}"
    press Down "${said[strontium]}"
    press Down "${said[carbon]}"
    press Tab "${said[plot]}"
    press space "${said[plotted]}"
    press Tab
    press Tab "${said[sample]}"
    press space "${said[drawn]}"
    press Tab
    press Tab "${said[time]} slider"
    press Tab "${said[ratio]}"
    # Where Am I tells where the ratio cursor meets the curve.
    press KP_Enter "${said[meets]}"
    # The ratio cursor down to the sample's ratio: coarse steps of 0.01, then single ones.
    # Orca writes a slider's value with a point in every language.
    press_until Page_Down "^0.59$" 60
    press_until Down "^0.588$" 20
    press KP_Enter "${said[meets44]}"
    # The time cursor right until the two cursors meet on the curve.
    press shift+Tab "${said[time]}"
    press_until Page_Up "${said[meet]}" 120
    press KP_Enter "${said[curve]}"
    press shift+Tab "${said[check]}"
    press space "${said[checked]}"
    practice_keys=$keys_pressed
    {
        echo
        echo "Key presses of the practice, from the main menu to the grade: $practice_keys"
    } >>"$transcript"
}

# After the practice: what Orca's debug file, complete once Orca has ended, records.
check_orca_log() {
    local line
    for line in "$@"; do
        grep -q -F "SPEECH OUTPUT: '$line" "$orca_log" ||
            { echo "FAIL: Orca's debug file has no \"$line\"" >&2; failures=$((failures + 1)); }
    done
}
# check_not_said FROM PATTERN WHAT: nothing said since line FROM matches PATTERN.
check_not_said() {
    if spoken_since "$1" | grep -q -- "$2"; then
        echo "FAIL: Orca said $3" >&2
        failures=$((failures + 1))
    fi
}

: >"$transcript"
# The frame: its title names the window in front.
frame_window() { xdotool search --onlyvisible --name "^Radovezu - " 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(frame_window)" ]; }

start_run en
# The About box: opened on OK, as designed, but Say All reads its text; Enter leaves it.
press Alt_L
press Right
press Right
press Right "About"
press Return "About Radovezu"
press KP_Add "Version 2"
press Return "Welcome"
settle

practice en
# A box is entered saying its value and that it is selected once, and left without a word
# about its selection: the percent error, then the exact age, the longest number shown.
for _ in 1 2 3 4; do press shift+Tab; done
before_box=$(spoken_lines)
press shift+Tab "% Error"
[ "$(spoken_since "$before_box" | grep -c -- "-0.494943471204177")" -le 1 ] ||
    { echo "FAIL: the box's value was said more than once" >&2; failures=$((failures + 1)); }
[ "$(spoken_since "$before_box" | grep -c -- "selected")" -le 1 ] ||
    { echo "FAIL: \"selected\" was said more than once" >&2; failures=$((failures + 1)); }
before_box=$(spoken_lines)
press shift+Tab "Time(Age)"
check_not_said "$before_box" "unselected" "\"unselected\" on leaving a box"

# The practice's help page, read through with Say All, in the order of the page.
press F1 "Help Exercises"
before_say_all=$(spoken_lines)
press KP_Add "Poor"
previous=0
for line in "Directions" "Click the Make Sample button" "Set the vertical scale using the Ratio" \
    "Move the horizontal scale until it intersects the graph" "%Error Scale" "Expert" \
    "Excellent" "Good" "Fair" "Poor"; do
    at=$(spoken_since "$before_say_all" | grep -n -F -- "$line" | head -n 1 | cut -d: -f1)
    if [ -z "$at" ] || [ "$at" -lt "$previous" ]; then
        echo "FAIL: Say All did not read \"$line\" in its place" >&2
        failures=$((failures + 1))
    fi
    previous=${at:-$previous}
done

check_not_said 0 "layered pane" "\"layered pane\" on a change of window"

end_session
check_orca_log "notification Carbon 14 curve plotted; time in thousands of years" \
    "notification new sample: ratio 0.588" "notification the cursors meet on the curve" \
    "notification exact age 4378.33 years; your answer 4400; error minus 0.49 percent: Expert"
cp "$orca_log" "$transcript.orca-en.log" 2>/dev/null || true

# The same practice in German: the numbers only spoken with the decimal comma.
start_run de
practice de
# The help page read through too; Orca's debug file reaches the disk in blocks, and these
# lines carry what came before to it.
press F1 "Hilfe"
press KP_Add
settle
end_session
check_orca_log "notification neue Probe: Anteil 0,588" \
    "notification genaues Alter 4378,33 Jahre; deine Antwort 4400; Fehler minus 0,49 Prozent"

echo "$failures failed"
[ "$failures" -eq 0 ]
