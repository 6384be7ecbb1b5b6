# Sourced by the tests' shell scripts. start_private_xvfb FOLDER [SECONDS]: a virtual X
# server on a display number it picks itself (no race with another test for a number),
# waited for until it takes clients, which it says by writing the number; it never resets
# when its last client goes, so a program started just as another ends is not refused.
# Sets `display` (":N") and `xserver` (its process, ended after SECONDS, 200 unless
# given, if nothing ends it first); gives false, `display` empty, when none started
# within 20 s.
start_private_xvfb() {
    xvfb_note="$1/xvfb-display"
    : > "$xvfb_note"
    timeout "${2:-200}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$xvfb_note" >/dev/null 2>&1 &
    xserver=$!
    display=""
    for xvfb_step in $(seq 1 200); do
        if grep -qx '[0-9][0-9]*' "$xvfb_note"; then
            display=":$(cat "$xvfb_note")"
            return 0
        fi
        kill -0 "$xserver" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
