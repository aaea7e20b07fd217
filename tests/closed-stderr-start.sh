#!/bin/sh
# Starts the program with standard error closed, as some launchers do, again and again on a
# display of its own, and checks that every start shows the window. Were the X connection to
# land on descriptor 2, the first warning would be written into it and no window would appear.
# Usage: closed-stderr-start.sh HORVANE [STARTS]
set -eu
horvane=$1
starts=${2:-20}

scratch=$(mktemp -d)
# -noreset: between two starts the server has no client, and a server that resets then may
# refuse the next start's connection.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
if [ -n "${ASAN_OPTIONS:-}" ]; then
    # libxkbcommon-x11 hands strndup a keymap name without a terminating NUL, which strict
    # string checks report although strndup reads no further than told.
    ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# The id of the program's main window once it is mapped, or nothing.
shown_window() {
    for id in $(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) .*("horvane" "horvane").*/\1/p'); do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return
        fi
    done
}

for start in $(seq "$starts"); do
    "$horvane" 2>&- &
    pid=$!
    shown=
    for _ in $(seq 100); do
        shown=$(shown_window)
        [ -n "$shown" ] && break
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            echo "start $start of $starts with standard error closed ended, status $status" >&2
            exit 1
        fi
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" || true
    if [ -z "$shown" ]; then
        echo "start $start of $starts with standard error closed showed no window in 10 s" >&2
        exit 1
    fi
done
echo "$starts starts with standard error closed, each showed the window"
