#!/usr/bin/env bash
# The program's own voice through the real speech engine (Linux): the program runs with no
# screen reader on a virtual display of its own, beside a private speech-dispatcher set up
# as Debian sets it up (espeak-ng into ALSA's null device, everything logged); F9 is
# pressed, then Tab. What speech-dispatcher hands the synthesizer, and in which language,
# is read from its log. Run: own_voice.sh PROGRAM LANGUAGE LOCALE EXPECTED_ON_TEXT
set -euo pipefail
program=$1 language=$2 locale=$3 expected=$4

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

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
socket_exists() { [ -S "$1" ]; }
log_has() { grep -a -q -- "$2" "$1" 2>/dev/null; }

mkdir -p "$session_dir"/{home,runtime,config/speech-dispatcher/modules,logs}
chmod 700 "$session_dir/runtime"
export HOME=$session_dir/home XDG_RUNTIME_DIR=$session_dir/runtime
export XDG_CONFIG_HOME=$session_dir/config
export LANG=$locale LC_ALL=$locale LANGUAGE=$language
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

speechd=$XDG_CONFIG_HOME/speech-dispatcher
sed -e 's|^LogLevel .*|LogLevel 5|' -e "s|^LogDir .*|LogDir \"$session_dir/logs\"|" \
    -e 's|^Include "clients/.*||' /etc/speech-dispatcher/speechd.conf >"$speechd/speechd.conf"
cat >>"$speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/modules/"

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$session_dir/logs/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display
wait_for 20 xdpyinfo >/dev/null 2>&1 || { echo "The virtual display did not start"; exit 1; }

socket=$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$socket" --config-dir "$speechd" >"$session_dir/logs/speechd.out" 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS=unix_socket:$socket
wait_for 30 socket_exists "$socket" || { echo "speech-dispatcher did not start"; exit 1; }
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
# The focus moving to the page of keys (Shift+F1) is said too: one more text.
texts() { grep -a -c -F "Command sent to output module: |<speak>" "$log" || true; }
before=$(texts)
xdotool key shift+F1
more_said() { [ "$(texts)" -gt "$before" ]; }
wait_for 30 more_said || { echo "Nothing was said as the focus moved"; exit 1; }
echo "heard \"$expected\" in $language, and the focus on the page of keys"
