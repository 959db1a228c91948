#!/usr/bin/env bash
# The whole curve played by the program through a private PulseAudio server whose only
# sink is a null one: its monitor is recorded, and the recording must fall in pitch from
# left to right. A Windows build's program plays through Wine's own audio to that server.
# Usage: curve_through_pulse.sh PITCH_SEQUENCE RECORDING [wine] TST_SOUND
set -euo pipefail
analyse=$1 recording=$2
shift 2

runtime=$(mktemp -d)
trap 'pulseaudio_stop; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime PULSE_RUNTIME_PATH=$runtime/pulse
unset PULSE_SERVER
pulseaudio_stop() {
    [ -n "${recorder:-}" ] && kill "$recorder" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
}
# No configuration of the machine's: only the null sink and the local socket.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=true --log-target=stderr \
    --load="module-null-sink sink_name=radovezu_test rate=44100 channels=2" \
    --load="module-native-protocol-unix" 2>"$runtime/server.log" &
server=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null || { cat "$runtime/server.log"; exit 1; }
pactl set-default-sink radovezu_test
parec --latency-msec=20 -d radovezu_test.monitor --rate=44100 --channels=2 \
    --format=s16le "$recording" &
recorder=$!

RADOVEZU_SOUND_RECORDED=1 QT_QPA_PLATFORM=offscreen "$@" playsTheWholeCurve
# What the server still holds reaches the monitor.
sleep 1
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=
python3 "$analyse" "$recording"
