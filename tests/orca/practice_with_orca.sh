#!/usr/bin/env bash
# A blind student's practice, from the keyboard alone, with the screen reader Orca in the
# student's own language (English, German, French, Spanish): the program on a private
# virtual desktop, keys sent as a student presses them, and what speech-dispatcher hands
# its synthesizer checked after each, after its symbol tables have rewritten it. The
# numbers of the practice must reach the synthesizer so that espeak-ng reads them as the
# language reads the numbers shown, and no punctuation may be named aloud.
# Usage: practice_with_orca.sh PROGRAM [TRANSCRIPT]
# The transcript (each key and what reached the synthesizer after it) goes to TRANSCRIPT,
# or standard output.
set -euo pipefail
program=$(realpath "$1")
transcript=${2:-/dev/stdout}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/common.sh"
install_missing_packages orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core \
    dbus-daemon dbus-bin xvfb x11-utils xdotool procps

source "$here/session.sh"
failures=0
keys_pressed=0
keep_orca_log() {
    # Orca's own record of what it said, beside the transcript.
    [ -f "$transcript" ] && cp "$orca_log" "$transcript.orca.log" 2>/dev/null || true
}
trap 'end_session; keep_orca_log; rm -rf "$session_dir"' EXIT

# What the synthesizer was given, one utterance a line, as it came: Orca's debug file
# holds what Orca meant to say, before the speech server's tables, and reaches the disk
# only in blocks.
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

# What the synthesizer is expected to receive, in the language of the run: the program's
# texts and its numbers, as the speech server's tables leave them (Orca's own words are
# the student's language too, and are not looked for).
declare -A said_en=(
    [welcome]="Welcome" [practice]="Practice Samples" [ratio]="Ratio cursor"
    [group]="Select Isotope" [iodine]="Iodine 131, half life 8 point 0 4 days"
    [phosphorus]="Phosphorus 32" [strontium]="Strontium 90" [carbon]="Carbon 14"
    [plot]="Plot or replot" [plotted]="Carbon 14 curve plotted, time in thousands of years"
    [sample]="Get A Sample" [drawn]="new sample, ratio 0 point 5 8 8"
    [time]="Time cursor, years" [meets]="meets the curve at about"
    [meets44]="meets the curve at about 4 point 4 thousand years"
    [meet]="the cursors meet on the curve" [curve]="curve at ratio 0 point 5" [check]="Check Answer"
    [checked]="exact age 4378 point 3 3 years, your answer 4400, error minus 0 point 4 9 percent, Expert"
)
declare -A said_de=(
    [welcome]="Willkommen" [practice]="Übungsaufgaben" [ratio]="Cursor für den Anteil"
    [group]="Isotop wählen" [iodine]="Iod-131, Halbwertszeit 8 Komma 0 4 Tage"
    [phosphorus]="Phosphor-32" [strontium]="Strontium-90" [carbon]="Kohlenstoff-14"
    [plot]="Zeichnen" [plotted]="Kurve von Kohlenstoff-14 gezeichnet, Zeit in Jahrtausenden"
    [sample]="Neue Probe" [drawn]="neue Probe, Anteil 0 Komma 5 8 8"
    [time]="Cursor für die Zeit, Jahre" [meets]="trifft die Kurve bei etwa"
    [meets44]="0 Komma 5 8 8. trifft die Kurve bei etwa 4 Komma 4 Tausend Jahren"
    [meet]="die Cursor treffen sich auf der Kurve" [curve]="Kurve beim Anteil 0 Komma 5"
    [check]="Prüfen"
    [checked]="genaues Alter 4378 Komma 3 3 Jahre, deine Antwort 4400, Fehler minus 0 Komma 4 9 Prozent, Experte"
)
declare -A said_fr=(
    [welcome]="Bienvenue" [practice]="Exercices" [ratio]="Curseur du rapport"
    [group]="Choisissez l’isotope" [iodine]="Iode 131, demi-vie 8 virgule 04 jours"
    [phosphorus]="Phosphore 32" [strontium]="Strontium 90" [carbon]="Carbone 14"
    [plot]="Tracer" [plotted]="courbe de Carbone 14 tracée, temps en milliers d’années"
    [sample]="Prélever" [drawn]="nouvel échantillon, rapport 0 virgule 588"
    [time]="Curseur du temps, années" [meets]="croise la courbe vers"
    [meets44]="0 virgule 588. croise la courbe vers 4 virgule 4 mille ans"
    [meet]="les curseurs se croisent sur la courbe" [curve]="courbe au rapport 0 virgule 5"
    [check]="Vérifier"
    [checked]="âge exact 4378 virgule 33 ans, votre réponse 4400, erreur moins 0 virgule 49 pour cent, Expert"
)
declare -A said_es=(
    [welcome]="Bienvenida" [practice]="Ejercicios" [ratio]="Cursor de la razón"
    [group]="Elige el isótopo" [iodine]="Yodo-131, periodo de semidesintegración 8,04 días"
    [phosphorus]="Fósforo-32" [strontium]="Estroncio-90" [carbon]="Carbono-14"
    [plot]="Trazar" [plotted]="curva del Carbono-14 trazada, tiempo en miles de años"
    [sample]="Otra muestra" [drawn]="nueva muestra, razón 0,588"
    [time]="Cursor del tiempo, años" [meets]="corta la curva hacia los"
    [meets44]="0,588. corta la curva hacia los 4,4 mil años"
    [meet]="los cursores se cruzan en la curva" [curve]="curva en la razón 0,5"
    [check]="Comprobar"
    [checked]="edad exacta 4378,33 años, tu respuesta 4400, error menos 0,49 por ciento, Experto"
)
# The end of each cursor's key help.
declare -A said_keys=([en]="lists every key" [de]="nennt alle Tasten"
    [fr]="donne toutes les touches" [es]="enumera todas las teclas")
# The locale each language's student works in.
declare -A locale_of=([en]=C.UTF-8 [de]=de_DE.UTF-8 [fr]=fr_FR.UTF-8 [es]=es_ES.UTF-8)
# What the speech server's tables call the punctuation a spoken text must not hold, at
# Orca's usual level: semicolon, colon, quotes, brackets.
declare -A punctuation_words=(
    [en]="semi|colon|quote|paren|bracket"
    [de]="Semikolon|Doppelpunkt|Anführungszeichen|Klammer"
    [fr]="point virgule|deux points|guillemet|parenthèse|crochet"
    [es]="punto y coma|dos puntos|comillas|paréntesis|corchete"
)

# A private desktop with Orca and the program in one language, on the welcome page.
start_run() {
    local language=$1
    local -n said=said_$language
    start_session "$language" "${locale_of[$language]}"
    work=$session_dir/work
    mkdir -p "$work"
    cd "$work" # the curve file goes here
    start_program "$program"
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
    local practice_from
    practice_from=$(spoken_lines)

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
    press Tab "${said[time]}"
    press Tab "${said[ratio]}"
    # Where Am I tells where the ratio cursor meets the curve.
    press KP_Enter "${said[meets]}"
    # The ratio cursor down to the sample's ratio: 40 steps of 0.01 from 0.99, then two
    # of 0.001; Where Am I says it in the language's notation where Orca's own, with a
    # point, would be misheard.
    for _ in $(seq 40); do press Page_Down; done
    press ctrl+Down
    press ctrl+Down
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
    check_numbers_heard "$language"
    check_no_punctuation_named "$language" "$practice_from"
    check_keys_told_once "$language" "$practice_from"
}

# Phonemes as espeak-ng gives them, without stress, pauses and spaces, which differ with
# where a word stands.
phonemes() { espeak-ng -v "$1" -q -x -- "$2" | tr -d "',_!|:; \n"; }

# check_numbers_heard LANGUAGE: the sample's ratio, the exact age, the answer and the
# error reached the synthesizer so that it reads them as it reads those numbers written as
# the language writes them.
check_numbers_heard() {
    local language=$1 point=. number utterance heard
    [ "$language" = en ] || point=,
    local -n said=said_$language
    for number in "0${point}588:${said[drawn]}" "4378${point}33:${said[checked]}" \
        "4400:${said[checked]}" "0${point}49:${said[checked]}"; do
        utterance=$(grep -m 1 -F -- "${number#*:}" "$spoken_file" || true)
        heard=$(phonemes "$language" "$utterance")
        if [ -z "$utterance" ] || [[ "$heard" != *"$(phonemes "$language" "${number%%:*}")"* ]]; then
            echo "FAIL: ${number%%:*} was not heard in \"$utterance\" ($heard)" >&2
            failures=$((failures + 1))
        fi
    done
}

# check_no_punctuation_named LANGUAGE FROM: nothing the synthesizer got since line FROM
# names a semicolon, a colon, a quote or a bracket.
check_no_punctuation_named() {
    local named
    named=$(spoken_since "$2" | grep -i -E -- "${punctuation_words[$1]}" || true)
    if [ -n "$named" ]; then
        echo "FAIL: punctuation was named aloud in $1:" >&2
        echo "$named" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

# check_keys_told_once LANGUAGE FROM: each of the two cursors told its keys on its first
# arrival and never again, for all the times the practice came back to it.
check_keys_told_once() {
    local told
    told=$(spoken_since "$2" | grep -c -F -- "${said_keys[$1]}" || true)
    [ "$told" -eq 2 ] || {
        echo "FAIL: the cursors' keys were told $told times in $1" >&2
        failures=$((failures + 1))
    }
}

# After the practice: what Orca's debug file, complete once Orca has ended, records.
check_orca_log() {
    local line
    for line in "$@"; do
        [ -n "$(grep -F "SPEECH OUTPUT: '" "$orca_log" | grep -F -- "$line")" ] ||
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
press shift+Tab "percent *Error"
[ "$(spoken_since "$before_box" | grep -c -- "494943471204177")" -le 1 ] ||
    { echo "FAIL: the box's value was said more than once" >&2; failures=$((failures + 1)); }
[ "$(spoken_since "$before_box" | grep -c -- "selected")" -le 1 ] ||
    { echo "FAIL: \"selected\" was said more than once" >&2; failures=$((failures + 1)); }
before_box=$(spoken_lines)
press shift+Tab "Time, exact age"
check_not_said "$before_box" "unselected" "\"unselected\" on leaving a box"

# The practice's help page, read through with Say All, in the order of the page.
press F1 "Help Exercises"
before_say_all=$(spoken_lines)
press KP_Add "Poor"
previous=0
for line in "Directions" "Click the Make Sample button" "Set the vertical scale using the Ratio" \
    "Move the horizontal scale until it intersects the graph" "Error Scale" "Expert" \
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
# Orca's own record: what it meant to say, before the speech server's tables.
check_orca_log "Carbon 14 curve plotted, time in thousands of years" \
    "new sample, ratio 0 point 5 8 8" "the cursors meet on the curve" \
    "exact age 4378 point 3 3 years, your answer 4400, error minus 0 point 4 9 percent, Expert"
cp "$orca_log" "$transcript.orca-en.log" 2>/dev/null || true

# The same practice in German, French and Spanish, each with Orca and the speech server in
# the student's language.
for language in de fr es; do
    start_run "$language"
    practice "$language"
    end_session
    cp "$orca_log" "$transcript.orca-$language.log" 2>/dev/null || true
done

echo "$failures failed"
[ "$failures" -eq 0 ]
