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

start_session
work=$session_dir/work
mkdir -p "$work"
cd "$work" # the curve file goes here
start_program env LANGUAGE=en LC_ALL=C.UTF-8 "$program"
# The frame: its title names the window in front.
frame_window() { xdotool search --onlyvisible --name "^Radovezu - " 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(frame_window)" ]; }
wait_for 30 window_shown || { echo "The program did not show its window"; exit 1; }
# Without a window manager the window takes the keyboard only when given it; Orca reads
# the welcome page once it has. Given twice, the second focus could come after the first
# key and close the menu that key opened.
xdotool windowfocus --sync "$(frame_window)"
if ! wait_for 30 log_has "$spoken_file" "Welcome read only document frame"; then
    echo "FAIL: Orca never read the welcome page" >&2
    exit 1
fi
settle
: >"$transcript"

# The practice from the main menu: Alt, then along the menu bar.
press Alt_L
press Right
press Right "Practice Samples"
press Return "Ratio cursor slider"
# Carbon 14, in the "Select Isotope" group: backward round the window's chain, the caption
# and the selected isotope spoken on entering the group, whichever side it is entered
# from; the group is one stop, its arrows choose.
for _ in 1 2 3 4 5; do press shift+Tab; done
press shift+Tab "Select Isotope"
spoken_since "$(($(spoken_lines) - 3))" | grep -q "Iodine 131" ||
    { echo "FAIL: the group was not entered on the selected isotope" >&2; exit 1; }
press Down "Phosphorus 32"
press Down "Strontium 90"
press Down "Carbon 14"
press Tab "Plot/Re-Plot"
press space "Carbon 14 curve plotted; time in thousands of years"
press Tab
press Tab "Get A Sample"
press space "new sample: ratio 0.588"
press Tab
press Tab "Time cursor, years slider"
press Tab "Ratio cursor slider"
# Where Am I tells where the ratio cursor meets the curve.
press KP_Enter "meets the curve at about"
# The ratio cursor down to the sample's ratio: coarse steps of 0.01, then single ones.
press_until Page_Down "^0.59$" 60
press_until Down "^0.588$" 20
press KP_Enter "meets the curve at about 4.4 thousand years"
# The time cursor right until the two cursors meet on the curve.
press shift+Tab "Time cursor, years"
press_until Page_Up "the cursors meet on the curve" 120
press KP_Enter "curve at ratio 0.5"
press shift+Tab "Check Answer"
press space "exact age 4378.3 years; your answer 4400; error -0.49 percent: Expert"
practice_keys=$keys_pressed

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

{
    echo
    echo "Key presses of the practice, from the main menu to the grade: $practice_keys"
} >>"$transcript"
# Orca's debug file, complete once Orca has ended, records the same outcomes.
end_session
for line in "notification Carbon 14 curve plotted; time in thousands of years" \
    "notification new sample: ratio 0.588" "notification the cursors meet on the curve" \
    "notification exact age 4378.3 years; your answer 4400; error -0.49 percent: Expert"; do
    grep -q -F "SPEECH OUTPUT: '$line" "$orca_log" ||
        { echo "FAIL: Orca's debug file has no \"$line\"" >&2; failures=$((failures + 1)); }
done
echo "$failures failed"
[ "$failures" -eq 0 ]
