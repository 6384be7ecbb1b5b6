#!/bin/sh
# Logs out of xsm on $DISPLAY as its user does: Shutdown, With Checkpoint, a name for the
# session typed into the window that asks how, and Return (xsm's own choices: save both,
# any interaction). xsm's buttons have no names, so Shutdown is found by where it stands,
# at the bottom right of the main window, and the menu's first entry just below it. The
# name is typed on the keyboard, as the user types it: it goes to the window the keyboard
# is with.
set -eu

# "x y width height" (absolute position) of each child window of $1, one a line.
children() {
    xwininfo -children -id "$1" |
        sed -n 's/^ *0x[0-9a-f]* .*  \([0-9]*\)x\([0-9]*\)+-*[0-9]*+-*[0-9]*  +\(-*[0-9]*\)+\(-*[0-9]*\)$/\3 \4 \1 \2/p'
}
# The only child of $1 (the form inside an Xt shell).
only_child() {
    xwininfo -children -id "$1" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n 1
}
# The window $1 given the keyboard as a click on it gives it: through the window manager
# where one runs, from the X server itself where none does.
activate() {
    if xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
        xdotool windowactivate --sync "$1"
    else
        xdotool windowraise "$1" windowfocus --sync "$1"
    fi
}

# With no window manager, xsm's windows may lie under the program's: each is raised first.
main=$(xdotool search --sync --onlyvisible --name '^xsm: ' | head -n 1)
xdotool windowraise "$main"
set -- $(children "$(only_child "$main")" | sort -k2,2n -k1,1n | tail -n 1)
xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) mousedown 1
sleep 0.5
xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 + 12)) sleep 0.3 mouseup 1
popup=$(xdotool search --sync --onlyvisible --name '^Shutdown$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
activate "$popup"
# The user reads the window before she types.
sleep 1
xdotool type --delay 20 "Velquin"
xdotool key Return
