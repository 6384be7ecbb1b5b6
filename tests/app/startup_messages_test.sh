#!/bin/sh
# The real program started with a configuration folder that cannot be made: the
# messages it shows before sign-in are dismissed with Return, and the sign-in window
# must then appear (the program must not end when its only window, a message, closes).
# Runs on a virtual X server; skipped (77) where Xvfb or xdotool is missing.
# Usage: startup_messages_test.sh <path of the velquin executable>
program="$1"
command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is not installed (Debian's xvfb)"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIPPED: xdotool is not installed (Debian's xdotool)"; exit 77; }
[ -x "$program" ] || { echo "no program at $program"; exit 1; }

work=$(mktemp -d)
trap 'kill "$app" "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
# A plain file where the configuration folder must be made: nothing can be written there.
mkdir -p "$work/home"
: > "$work/blocker"

. "$(dirname "$0")/../support/private_xvfb.sh"
start_private_xvfb "$work" 90 || { echo "SKIPPED: no virtual display could be started"; exit 77; }

DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/blocker/config" \
    XDG_DATA_HOME="$work/blocker/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$program" >"$work/out.txt" 2>&1 &
app=$!

dismissed=0
for step in $(seq 1 60); do
    sleep 0.5
    if ! kill -0 "$app" 2>/dev/null; then
        wait "$app"
        echo "FAIL: the program ended (code $?) after $dismissed message(s), before the sign-in window"
        cat "$work/out.txt"
        exit 1
    fi
    if DISPLAY="$display" xdotool search --onlyvisible --name '^Year 7 Velquin$' >/dev/null 2>&1; then
        echo "sign-in window shown after $dismissed message(s)"
        [ "$dismissed" -ge 1 ] || { echo "FAIL: no start-up message was shown"; exit 1; }
        exit 0
    fi
    for window in $(DISPLAY="$display" xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        DISPLAY="$display" xdotool windowfocus --sync "$window" key Return >/dev/null 2>&1 &&
            dismissed=$((dismissed + 1))
    done
done
echo "FAIL: no sign-in window within 30 seconds"
exit 1
