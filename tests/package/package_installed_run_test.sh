#!/bin/sh
# The program unpacked from its package (dpkg-deb -x) into a temporary root and run from
# there through its bin link, with the installed tree read-only and the unpacked
# etc/velquin and var/lib/velquin bound over /etc/velquin and /var/lib/velquin in a
# private mount namespace (where the machine has no such folders, their mount points are
# made in overlays of /etc and /var/lib that vanish with the namespace):
#  - the administrator names the shared class folder in the network settings file, sets
#    the teacher password with the installed command and adds a revision template;
#  - a student (user nobody) starts the installed program, then signs in and works a set
#    through the session driver, which reports what the program found: its resources,
#    settings, network folder, Study Guide, revision templates and whether the new
#    teacher password is accepted;
#  - a saved set named on its command line (as the desktop entry names it) is opened;
#  - nothing is written inside the unpacked tree by the student's runs.
# Skipped (77) where a private mount namespace cannot be made (not root, no unshare).
# Usage: package_installed_run_test.sh <package folder> <session driver>
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

if [ "${VELQUIN_PACKAGE_WORK:-}" = "" ]; then
    [ "$(id -u)" -eq 0 ] || skip "a private mount namespace needs root (unshare -m)"
    for tool in unshare setpriv dpkg-deb timeout; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    unshare -m true 2>/dev/null || skip "unshare -m is not allowed on this machine"
    id nobody >/dev/null 2>&1 || skip "there is no user nobody to be the student"
    deb=$(ls "$1"/velquin_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "no package in $1"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    dpkg-deb -x "$deb" "$work/root" || fail "the package cannot be unpacked"
    # The student runs the build's session driver: from a copy in the test's folder where
    # she may not pass the folders above it (a clone in root's 0700 home).
    if ! setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$2"; then
        mkdir -m 755 "$work/driver" && cp "$2" "$work/driver/" && chmod 755 "$work/driver/$(basename "$2")" ||
            fail "no copy of the session driver the student can run"
    fi
    # The mounts end with the namespace, however this test ends.
    VELQUIN_PACKAGE_WORK="$work" timeout -s KILL 240 unshare -m --propagation private sh "$0" "$@"
    exit $?
fi

work="$VELQUIN_PACKAGE_WORK"
root="$work/root"
driver="$2"
[ -x "$work/driver/$(basename "$2")" ] && driver="$work/driver/$(basename "$2")"
velquin="$root/usr/bin/velquin"

# A system folder of the package, bound from the unpacked tree.
bind_system_folder() {
    folder="$1"
    if [ ! -d "$folder" ]; then
        parent=$(dirname "$folder")
        layer="$work/overlay$(echo "$parent" | tr / _)"
        mkdir -p "$layer/upper" "$layer/work"
        mount -t overlay overlay -o "lowerdir=$parent,upperdir=$layer/upper,workdir=$layer/work" "$parent" ||
            skip "no overlay mount for $parent"
        mkdir "$folder" || fail "cannot make the mount point $folder"
    fi
    mount --bind "$root$folder" "$folder" || fail "cannot bind $root$folder over $folder"
}
bind_system_folder /etc/velquin
bind_system_folder /var/lib/velquin
mount --bind "$root/usr" "$root/usr" && mount -o remount,bind,ro "$root/usr" ||
    fail "cannot make the installed tree read-only"
touch "$root/usr/lib/velquin/write-test" 2>/dev/null && fail "the installed tree is writable"

# Each user's own folders, in the test's folder.
home_for() {
    mkdir -p "$work/$1/home" "$work/$1/runtime"
    chmod 700 "$work/$1/runtime"
    chown -R "$2" "$work/$1"
}
# as_user <name> <user> command...: the shell that runs it becomes the command, so it
# runs in the background ("as_user ... &", whose $! is then the program's own process),
# in a pipeline or in a subshell of its own.
as_user() {
    name="$1" user="$2"
    shift 2
    exec setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
        env HOME="$work/$name/home" XDG_CONFIG_HOME="$work/$name/home/.config" \
        XDG_DATA_HOME="$work/$name/home/.local/share" XDG_CACHE_HOME="$work/$name/home/.cache" \
        XDG_RUNTIME_DIR="$work/$name/runtime" QT_QPA_PLATFORM=offscreen "$@"
}
home_for admin root
home_for student nobody

# The administrator: the shared class folder, the teacher password, a revision template.
mkdir -m 1777 "$work/class"
(as_user admin root timeout 60 "$velquin" --prepare-class-folder "$work/class") ||
    fail "velquin --prepare-class-folder failed"
[ "$(stat -c '%U %a' "$work/class/Year 7 Velquin/results/scores")" = "root 1777" ] ||
    fail "the class's scores folder is not root's with the class's permissions"
printf '<SaveInDirectory>%s</SaveInDirectory>\n' "$(printf %s "$work/class" | base64 -w0)" \
    > /etc/velquin/YR7networksettings.txt
password='lab password 7'
echo "$password" | as_user admin root timeout 60 "$velquin" --set-teacher-password ||
    fail "velquin --set-teacher-password failed"
[ -s "$root/etc/velquin/TeacherPassword.txt" ] || fail "the teacher password is not in the settings folder"
grep -q "$password" "$root/etc/velquin/TeacherPassword.txt" && fail "the teacher password is stored in the clear"
(as_user admin root timeout 60 "$driver" --program "$velquin" \
    --write-template /var/lib/velquin/revision/EndOfTerm.txt) || fail "the revision template was not written"
[ -s "$root/var/lib/velquin/revision/EndOfTerm.txt" ] || fail "the revision template is not in the revision folder"

snapshot() { find "$root" -printf '%P %y %s %m %T@\n' | sort; }
snapshot > "$work/before.txt"

# The installed program itself, started through its bin link on a virtual X server,
# shows its sign-in window and ends cleanly with the session (skipped without Xvfb).
if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
    . "$(dirname "$0")/../support/private_xvfb.sh"
    start_private_xvfb "$work" || fail "no virtual X server could be started"
    trap 'kill "$xserver" 2>/dev/null' EXIT
    as_user student nobody env DISPLAY="$display" QT_QPA_PLATFORM=xcb timeout --foreground 60 "$velquin" \
        > "$work/program.txt" 2>&1 &
    program=$!
    shown=""
    for step in $(seq 1 60); do
        kill -0 "$program" 2>/dev/null || break
        if DISPLAY="$display" xdotool search --onlyvisible --name '^Year 7 Velquin$' >/dev/null 2>&1; then
            shown=1
            break
        fi
        sleep 0.5
    done
    [ -n "$shown" ] || { cat "$work/program.txt"; fail "the installed program showed no sign-in window"; }
    # The window carries the program's icon and the class its desktop entry names.
    if command -v xprop >/dev/null 2>&1; then
        window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Year 7 Velquin$' | head -n 1)
        DISPLAY="$display" xprop -id "$window" WM_CLASS | grep -q '"Velquin"$' ||
            fail "the window class is not Velquin: $(DISPLAY="$display" xprop -id "$window" WM_CLASS)"
        DISPLAY="$display" xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' ||
            fail "the sign-in window has no icon"
    fi
    kill -TERM "$program"
    wait "$program"
    status=$?
    [ "$status" -eq 0 ] || { cat "$work/program.txt"; fail "the installed program ended with $status on SIGTERM"; }
    echo "the installed program showed its sign-in window"
    # A saved set opened from a file manager: the desktop entry's Exec line with the file
    # for %f, and Qt's own option for the platform on the command line, which passes to Qt.
    # This set cannot be read, so the program's own message says it was handed over.
    [ "$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.velquin.Velquin.desktop")" = "velquin %f" ] ||
        fail "the desktop entry does not start velquin on the file"
    printf 'not a set\r\n' > "$work/student/home/Damaged Lee_Sam.vq7"
    chown nobody "$work/student/home/Damaged Lee_Sam.vq7"
    as_user student nobody env -u QT_QPA_PLATFORM DISPLAY="$display" timeout --foreground 60 "$velquin" \
        -platform xcb "$work/student/home/Damaged Lee_Sam.vq7" > "$work/opened.txt" 2>&1 &
    program=$!
    shown=""
    for step in $(seq 1 60); do
        kill -0 "$program" 2>/dev/null || break
        if DISPLAY="$display" xdotool search --onlyvisible --name '^Error\.\.\.$' >/dev/null 2>&1; then
            shown=1
            break
        fi
        sleep 0.5
    done
    [ -n "$shown" ] || { cat "$work/opened.txt"; fail "the set named on the command line was not opened"; }
    kill -TERM "$program"
    wait "$program"
    kill "$xserver" 2>/dev/null
    echo "the installed program opened the set named on its command line"
else
    echo "Xvfb or xdotool is missing: the installed program's own window is not checked"
fi

# The student signs in and works a set of 3 questions to the scorecard.
as_user student nobody timeout --foreground 90 "$driver" --program "$velquin" --report --teacher-password "$password" \
    --questions 3 --answers 3 --stop scorecard > "$work/report.txt" 2> "$work/driver.txt" &
run=$!
for step in $(seq 1 120); do
    grep -q '^ready$' "$work/report.txt" && break
    kill -0 "$run" 2>/dev/null || break
    sleep 0.5
done
grep -q '^ready$' "$work/report.txt" || { cat "$work/report.txt" "$work/driver.txt"; fail "the set did not reach its scorecard"; }
kill -TERM "$run"
wait "$run"
cat "$work/report.txt"
expect() { grep -qxF "$1" "$work/report.txt" || fail "the program did not report: $1"; }
expect "resources $root/usr/lib/velquin/resources"
expect "settings /etc/velquin"
expect "network $work/class"
expect "study-guide found"
expect "revision /var/lib/velquin/revision"
expect "revision-template 1.  End of Term"
expect "teacher-password accepted"

# The shipped password no longer holds once the administrator has set one.
as_user student nobody timeout --foreground 60 "$driver" --program "$velquin" --report --teacher-password velquinhub \
    --stop contents > "$work/shipped.txt" 2>/dev/null &
run=$!
for step in $(seq 1 120); do
    grep -q '^ready$' "$work/shipped.txt" && break
    kill -0 "$run" 2>/dev/null || break
    sleep 0.5
done
kill -TERM "$run" 2>/dev/null
wait "$run"
grep -qxF "teacher-password refused" "$work/shipped.txt" || { cat "$work/shipped.txt"; fail "the shipped password is still accepted"; }

# The set's score went to the student's own folder and the shared class folder.
find "$work/student/home" -path '*scores*' -name '*Lee_Sam*' | grep -q . || fail "no score in the student's folder"
find "$work/class" -name '*Lee_Sam*' | grep -q . || fail "no score in the shared class folder"

snapshot > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" > "$work/changes.txt" ||
    { cat "$work/changes.txt"; fail "the student's runs wrote inside the installed tree"; }
echo "the installed program ran from its read-only tree"
exit 0
