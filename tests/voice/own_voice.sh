#!/usr/bin/env bash
# The program's own voice through the real speech engine (Linux): the program runs with no
# screen reader on a virtual display of its own, beside a private speech-dispatcher set up
# as Debian sets it up, speaking with espeak-ng into a private PulseAudio server whose only
# sink is a null one, recorded. F9 is pressed, the practice opened from the menu and a
# sample drawn, all from the keyboard. What speech-dispatcher hands the synthesizer, and in
# which language, is read from its log; the recording must hold the speech as bursts of
# sound. Run: own_voice.sh PROGRAM LANGUAGE LOCALE ON_TEXT CURSOR_NAME SAMPLE_TEXT
set -euo pipefail
program=$1 language=$2 locale=$3 expected=$4 cursor=$5 sample=$6

session_dir=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${KEEP_VOICE_LOGS:-}" ] || rm -rf "$session_dir"
}
trap cleanup EXIT

source "$(dirname "$0")/../speech_server.sh"

mkdir -p "$session_dir"/{home,runtime,config,logs}
chmod 700 "$session_dir/runtime"
export HOME=$session_dir/home XDG_RUNTIME_DIR=$session_dir/runtime
export XDG_CONFIG_HOME=$session_dir/config
export LANG=$locale LC_ALL=$locale LANGUAGE=$language
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
unset PULSE_SERVER
# No configuration of the machine's: only the null sink and the local socket.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=true --log-target=stderr \
    --load="module-null-sink sink_name=radovezu_voice rate=22050 channels=1" \
    --load="module-native-protocol-unix" 2>"$session_dir/logs/pulse.log" &
pids+=($!)
pulse_answers() { pactl info >/dev/null 2>&1; }
wait_for 20 pulse_answers || { cat "$session_dir/logs/pulse.log"; exit 1; }
pactl set-default-sink radovezu_voice
recording=$session_dir/voice.raw
parec --latency-msec=20 -d radovezu_voice.monitor --rate=22050 --channels=1 --format=s16le \
    "$recording" 2>"$session_dir/logs/parec.log" &
pids+=($!)

start_display pids "$session_dir/logs" || exit 1
start_speech_dispatcher pids "$session_dir/logs" pulse || exit 1
log=$session_dir/logs/speech-dispatcher.log

env -u QT_QPA_PLATFORM "$program" >"$session_dir/logs/program.out" 2>&1 &
pids+=($!)
frame_window() { xdotool search --onlyvisible --name "^Radovezu" 2>/dev/null | head -n 1; }
frame_shown() { [ -n "$(frame_window)" ]; }
wait_for 30 frame_shown || { echo "The program did not start"; exit 1; }
sleep 1
xdotool windowfocus --sync "$(frame_window)"
xdotool key F9
spoken() { grep -a -F "Command sent to output module: |<speak>$1</speak>|" "$log" >/dev/null 2>&1; }
if ! wait_for 60 spoken "$expected"; then
    echo "speech-dispatcher never handed \"$expected\" to the synthesizer; its log ends:"
    grep -a -i -E "DATA:|output module: " "$log" | tail -n 20
    cat "$session_dir/logs/program.out"
    exit 1
fi
# Told in the program's language, with punctuation never named.
for told in "SET SELF LANGUAGE $language" "SET SELF PUNCTUATION none"; do
    grep -a -q -F "DATA:|$told" "$log" || { echo "speech-dispatcher was never told $told"; exit 1; }
done
# The practice from the main menu: its ratio cursor takes the focus and is named; back
# round the window's chain to Get A Sample, whose new sample is told.
said() { grep -a -q -F -- "Command sent to output module: |<speak>$1" "$log"; }
xdotool key alt
sleep 0.3
xdotool key Right Right Return
wait_for 30 said "$cursor" || { echo "The ratio cursor was not named: \"$cursor\""; exit 1; }
xdotool key shift+Tab shift+Tab shift+Tab
# Until what the focus moves made said has ended, so that what follows is the sample's.
sleep 3
# Where the recording stood as the sample was asked for: what follows must be its speech.
asked=$(stat -c %s "$recording")
pressed=$(date +%s.%N)
xdotool key space
wait_for 30 said "$sample" || { echo "The new sample was not told: \"$sample\""; exit 1; }
# What the server still holds reaches the monitor.
sleep 3
# For bench/voice: from the key to the text in speech-dispatcher's hands, by its log's clock
# ("[Tue Dec 15 00:15:02 2026 : 822939]", microseconds last), and to the first sound.
if [ -n "${VOICE_LATENCY_FILE:-}" ]; then
    stamp=$(grep -a -F -- "Command sent to output module: |<speak>$sample" "$log" | head -n 1 |
        sed -n 's/^\[\([^]:]*:[^]:]*:[^]: ]*[^]:]*\) : \([0-9]*\)\].*/\1 \2/p')
    handed=$(LC_ALL=C date -d "${stamp% *}" +%s).$(printf '%06d' "${stamp##* }")
    python3 - "$recording" "$asked" "$pressed" "$handed" >>"$VOICE_LATENCY_FILE" <<'PY'
import array, math, sys
data = open(sys.argv[1], "rb").read()
asked, pressed, handed = int(sys.argv[2]) // 2, float(sys.argv[3]), float(sys.argv[4])
samples = array.array("h", data[: len(data) // 2 * 2])
step = 110  # 5 ms
first = next(i for i in range(asked, len(samples) - step, step)
             if math.sqrt(sum(x * x for x in samples[i:i + step]) / step) > 300)
print(f"{(handed - pressed) * 1000:.0f} {(first - asked) / 22.05:.0f}")
PY
fi
# Heard: speech before the sample was asked for, and the sample's own after it.
python3 - "$recording" "$asked" <<'PY' || exit 1
import array, math, sys
data = open(sys.argv[1], "rb").read()
asked = int(sys.argv[2]) // 2
samples = array.array("h", data[: len(data) // 2 * 2])
window = 2205  # a tenth of a second
def speech(part):
    return sum(1 for i in range(0, len(part) - window, window)
               if math.sqrt(sum(x * x for x in part[i:i + window]) / window) > 300) / 10
before, after = speech(samples[:asked]), speech(samples[asked:])
print(f"{len(samples) / 22050:.1f} s recorded: {before:.1f} s of speech before the sample, {after:.1f} s after")
sys.exit(0 if before >= 0.5 and after >= 0.5 else 1)
PY
echo "heard \"$expected\", \"$cursor\" and \"$sample\" in $language"
