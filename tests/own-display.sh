# Sourced by the tests that start the real window: starts an Xvfb of its own, whose display
# number it learns from -displayfd, as DISPLAY; gives a scratch folder, $scratch; and removes
# both when the test ends.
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
