#!/bin/sh
# Starts the program with standard error closed, as some launchers do, again and again on a
# display of its own, and checks that every start shows the window. Were the X connection to
# land on descriptor 2, the first warning would be written into it and no window would appear.
# Usage: closed-stderr-start.sh HORVANE [STARTS]
set -eu
horvane=$1
starts=${2:-20}

. "$(dirname "$0")/own-display.sh"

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
