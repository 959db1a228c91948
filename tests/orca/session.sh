# A private desktop for a screen reader, sourced by the screen-reader test: a virtual
# display, a D-Bus session with the accessibility bus, speech-dispatcher as Debian sets it
# up (its symbol tables, which rewrite punctuation and numbers before any synthesizer
# hears them) speaking through espeak-ng into ALSA's null device, and Orca writing what it
# says into its debug file, unseen by any other Orca of the user. Everything runs in the
# student's language and locale. What speech-dispatcher finally hands the synthesizer is
# read from its log, one utterance a line. end_session ends every process started here,
# with whatever they started themselves; start_session may then start another.
session_dir=$(mktemp -d)
spoken_file=$session_dir/spoken.txt
orca_log=$session_dir/orca.log
started_pids=()

# The process and all it started, children first.
process_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        process_tree "$child"
    done
    echo "$1"
}

end_session() {
    local pids=() pid i
    # Last started first: the program and Orca before the speech server and the buses.
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pids+=($(process_tree "${started_pids[i]}"))
    done
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        # Orca writes out its debug file as it ends.
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    started_pids=()
}

source "$(dirname "${BASH_SOURCE[0]}")/../speech_server.sh"

file_has() { [ -s "$1" ]; }
log_has() { grep -q -- "$2" "$1" 2>/dev/null; }

# start_session LANGUAGE LOCALE: a desktop whose programs speak LANGUAGE (en, fr, ...)
# in LOCALE (fr_FR.UTF-8, ...).
start_session() {
    local language=$1 locale=$2
    mkdir -p "$session_dir"/{home,runtime,config,data,cache,logs}
    chmod 700 "$session_dir/runtime"
    # What an earlier session on this desktop left must not pass for this one's.
    rm -f "$session_dir/bus" "$session_dir/runtime/speechd.sock" "$spoken_file" "$orca_log"
    rm -f "$session_dir"/logs/*
    export HOME=$session_dir/home XDG_RUNTIME_DIR=$session_dir/runtime
    export XDG_CONFIG_HOME=$session_dir/config XDG_DATA_HOME=$session_dir/data
    export XDG_CACHE_HOME=$session_dir/cache
    export LANG=$locale LC_ALL=$locale LANGUAGE=$language
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
    # No sound card needed: ALSA plays into nothing.
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

    start_display started_pids "$session_dir/logs" || return 1

    dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" \
        >"$session_dir/logs/dbus.log" 2>&1 &
    started_pids+=($!)
    wait_for 20 file_has "$session_dir/bus" || { echo "The D-Bus session did not start"; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/logs/at-spi.log" 2>&1 &
    started_pids+=($!)
    wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || { echo "The accessibility bus did not start"; return 1; }

    start_speech_dispatcher started_pids "$session_dir/logs" alsa || return 1
    # Each text as it goes to the synthesizer, its markup and the log's own bars dropped.
    : >"$spoken_file"
    (
        tail -n +1 -F "$session_dir/logs/speech-dispatcher.log" 2>/dev/null |
            grep -a --line-buffered -F 'Command sent to output module: |<speak>' |
            sed -u -e 's/.*Command sent to output module: |<speak>//' -e 's/<\/speak>|.*//' \
                -e 's/<[^>]*>//g' -e 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g' \
                >>"$spoken_file"
    ) &
    started_pids+=($!)

    # Started as a user would have it: never with --replace or --setup, which would end
    # every other Orca of the user. Orca also refuses to start while the user runs another
    # Orca anywhere, a developer's own or another test run's, and looks for one among the
    # user's processes: so this one runs where it sees only itself, in a process namespace
    # of its own, through a user namespace of its own for a user who is not root. Inside,
    # a shell stands as the namespace's first process, which the kernel spares the signals
    # it does not handle, and Orca is its child, ended like any other.
    local alone=(--pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || alone=(--user --map-current-user "${alone[@]}")
    unshare "${alone[@]}" sh -c '"$@" & wait $!' sh orca --debug-file="$orca_log" \
        >"$session_dir/logs/orca.out" 2>&1 &
    started_pids+=($!)
    # Orca's first words, in whatever language: a screen reader that has spoken.
    wait_for 60 log_has "$orca_log" "SPEECH OUTPUT: '" ||
        { echo "Orca did not start"; tail -n 30 "$orca_log"; return 1; }
}

# start_program COMMAND...: starts the program on the private desktop, accessible.
start_program() {
    env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$session_dir/logs/program.out" 2>&1 &
    started_pids+=($!)
}
