# Sourced by the tests that hear the program through a speech server: waiting, a virtual
# display of its own, and a private speech-dispatcher as Debian sets it up (its symbol
# tables), speaking through espeak-ng and logging every text it hands the synthesizer.
# Each start_ function appends what it started to the array its caller names.

# wait_for SECONDS COMMAND...: runs the command until it succeeds; fails after SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

socket_exists() { [ -S "$1" ]; }

# start_display PIDS LOG_DIR: Xvfb on the first free display from 90 on, in DISPLAY.
start_display() {
    local -n started=$1
    local display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$2/xvfb.log" 2>&1 &
    started+=($!)
    export DISPLAY=:$display
    wait_for 20 xdpyinfo >/dev/null 2>&1 || { echo "The virtual display did not start"; return 1; }
}

# start_speech_dispatcher PIDS LOG_DIR AUDIO: speech-dispatcher with its configuration in
# XDG_CONFIG_HOME and its socket in XDG_RUNTIME_DIR, sound through AUDIO ("alsa", "pulse"),
# its log (level 5) in LOG_DIR/speech-dispatcher.log; SPEECHD_ADDRESS leads to it.
start_speech_dispatcher() {
    local -n started=$1
    local logs=$2 audio=$3
    local speechd=$XDG_CONFIG_HOME/speech-dispatcher
    mkdir -p "$speechd/modules"
    sed -e 's|^LogLevel .*|LogLevel 5|' -e "s|^LogDir .*|LogDir \"$logs\"|" \
        -e 's|^Include "clients/.*||' /etc/speech-dispatcher/speechd.conf >"$speechd/speechd.conf"
    cat >>"$speechd/speechd.conf" <<CONF
AudioOutputMethod "$audio"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/modules/"
    local socket=$XDG_RUNTIME_DIR/speechd.sock
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$socket" --config-dir "$speechd" >"$logs/speechd.out" 2>&1 &
    started+=($!)
    export SPEECHD_ADDRESS=unix_socket:$socket
    wait_for 30 socket_exists "$socket" || { echo "speech-dispatcher did not start"; return 1; }
}
