#!/bin/sh
# Copies the reading, quits, and checks what became of the copy, on a display of its own with a
# clipboard manager: one that takes the copy over has it after the program has ended; one that
# never answers does not hold the quitting up for Qt's five seconds.
# Usage: clipboard-on-quit.sh HORVANE CLIPBOARD_MANAGER
set -eu
horvane=$1
manager=$2

. "$(dirname "$0")/own-display.sh"

# Predicts for a man of 30, copies the reading and quits, with the keyboard; leaves the
# program's standard error in $scratch/err.
copy_and_quit() {
    "$horvane" 2>"$scratch/err" &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window" >&2; kill "$pid"; exit 1; }
    sleep 0.5
    # No window manager gives it the focus.
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key --window "$window" Down Tab
    xdotool type --window "$window" 30
    xdotool key --window "$window" alt+m
    sleep 0.3
    xdotool key --window "$window" ctrl+shift+c
    sleep 0.3
    xdotool key --window "$window" alt+v
    wait "$pid" || { cat "$scratch/err" >&2; exit 1; }
}

start_manager() {
    "$manager" "$@" >"$scratch/manager" 2>"$scratch/manager-err" &
    manager_pid=$!
    for _ in $(seq 100); do
        grep -q ready "$scratch/manager" && return
        sleep 0.1
    done
    echo "the clipboard manager did not start" >&2
    exit 1
}

# The manager, its work done, is still there to be stopped.
stop_manager() {
    kill "$manager_pid" || { cat "$scratch/manager-err" >&2; exit 1; }
}

start_manager answers "$scratch/saved"
copy_and_quit
stop_manager
case $(head -n 1 "$scratch/saved" 2>/dev/null) in
    "ชาย อายุ 30 ปี: ราหู"*) ;;
    *) echo "the clipboard manager was not given the reading: $(cat "$scratch/saved" 2>/dev/null)" >&2
       exit 1 ;;
esac

start_manager never
copy_and_quit
stop_manager
if grep -q "clipboard manager in a reasonable time" "$scratch/err"; then
    echo "quitting waited for a clipboard manager that never answers:" >&2
    cat "$scratch/err" >&2
    exit 1
fi
