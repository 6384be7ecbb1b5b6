#!/bin/sh
# The package installed, upgraded and purged by dpkg and apt as an administrator runs them
# on many computers, non-interactively (standard input at its end, no dpkg option): each
# run must end with the package configured (ii) and no question asked. Each computer is a
# private mount namespace whose /etc, /usr and /var are overlays of this machine's that
# vanish with it, so the machine's own system is never touched:
#  - the README's preseed, as written: the settings written and packed on one computer,
#    then unpacked before installing on a second and after installing on a third;
#  - the installed program answers --help and --version with no display, refuses a new
#    teacher password from a user who is not root with the folder named, and a saved set
#    (*.vq7) has the package's MIME type, opened by the program's desktop entry;
#  - an upgrade to a version whose shipped defaults changed keeps the administrator's
#    files and the teacher password, and brings the new defaults;
#  - an upgrade from a version that shipped the settings as conffiles keeps the file the
#    administrator changed, in force, and drops the unchanged one;
#  - a purge takes /etc/velquin, /var/lib/velquin and the revision folder's statoverride.
# Skipped (77) where a private mount namespace or an overlay cannot be made.
# Usage: package_install_test.sh <package folder> <README.md>
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

if [ "${VELQUIN_INSTALL_WORK:-}" = "" ]; then
    [ "$(id -u)" -eq 0 ] || skip "a private mount namespace needs root (unshare -m)"
    for tool in unshare dpkg dpkg-deb apt-get timeout md5sum tar base64; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    unshare -m true 2>/dev/null || skip "unshare -m is not allowed on this machine"
    deb=$(ls "$1"/velquin_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "no package in $1"
    deb=$(readlink -f "$deb")
    # The computers' systems lie over this machine's own: while its dpkg is at work (its
    # half-done state would show through), wait for it.
    for step in $(seq 1 120); do
        [ -z "$(ls -A /var/lib/dpkg/updates 2>/dev/null)" ] && [ -z "$(dpkg --audit 2>/dev/null)" ] && break
        [ "$step" -eq 120 ] && skip "this machine's dpkg is busy or unfinished (dpkg --audit)"
        sleep 1
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The mounts end with the namespace, however this test ends.
    VELQUIN_INSTALL_WORK="$work" VELQUIN_INSTALL_DEB="$deb" timeout -s KILL 280 \
        unshare -m --propagation private sh "$0" "$@"
    exit $?
fi

work="$VELQUIN_INSTALL_WORK"
deb="$VELQUIN_INSTALL_DEB"
readme="$2"
version=$(dpkg-deb -f "$deb" Version)
# The commands run as root here; the README's sudo is the administrator's way to root.
sudo() { "$@"; }
# Nothing on standard input: a question would meet its end, as in an `ssh host` loop.
exec </dev/null
export DEBIAN_FRONTEND=noninteractive
mount -t tmpfs tmpfs "$work" -o mode=755 2>/dev/null || skip "no tmpfs for the computers' layers"
# apt installs nothing but the package itself: every dependency is on this machine, and
# the recommended fonts would be fetched from the network.
printf 'APT::Install-Recommends "false";\n' > "$work/apt.conf"
export APT_CONFIG="$work/apt.conf"
computers=0
# A computer of its own: fresh overlays of /etc, /usr and /var in place of the previous
# computer's (detached at once, though this shell still runs from them).
new_computer() {
    if [ "$computers" -gt 0 ]; then
        for folder in /var /usr /etc; do umount -l "$folder" || fail "cannot take $folder's overlay away"; done
    fi
    computers=$((computers + 1))
    for folder in /etc /usr /var; do
        layer="$work/computer$computers$(echo "$folder" | tr / _)"
        mkdir -p "$layer/upper" "$layer/work"
        mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" "$folder" ||
            skip "no overlay mount for $folder"
    done
    # The manual pages' index is not rebuilt on each install (it takes long, proves nothing).
    rm -f /var/lib/man-db/auto-update
    # A machine that has the program installed itself: the computer starts without it.
    if [ -n "$(dpkg-query -W -f='${db:Status-Abbrev}' velquin 2>/dev/null | tr -d ' ')" ]; then
        run dpkg --purge velquin || fail "the machine's own velquin cannot be purged on a test computer"
    fi
    return 0
}
status_of() { dpkg-query -W -f='${db:Status-Abbrev}${Version}' velquin 2>/dev/null | tr -d ' '; }
expect_configured() {
    [ "$(status_of)" = "ii$1" ] || { tail -n 30 "$work/log"; fail "$2: velquin is '$(status_of)', not ii$1"; }
}
run() {
    "$@" >> "$work/log" 2>&1
}
# The README's block after the marker comment `<!-- preseed: NAME -->`, without its indent.
readme_block() {
    awk -v marker="<!-- preseed: $1 -->" '
        $0 == marker { found = 1; next }
        found && /^    / { sub(/^    /, ""); print; inblock = 1; next }
        found && inblock && !/^    / { exit }' "$readme"
}
prepare=$(readme_block prepare)
each=$(readme_block "each computer")
[ -n "$prepare" ] && [ -n "$each" ] || fail "the README has no preseed blocks"
echo "$each" | grep -q 'apt-get install' || fail "the README's block for each computer installs nothing"

mkdir "$work/admin"
cp "$deb" "$work/admin/"
cd "$work/admin" || fail "no administrator's folder"

# 1. The first computer: installed, then the settings written and packed as the README says.
new_computer
run dpkg -i "$deb" || { cat "$work/log"; fail "dpkg -i failed"; }
expect_configured "$version" "installed"
[ -z "$(ls -A /etc/velquin)" ] || fail "the package put files in /etc/velquin: $(ls /etc/velquin)"
run sh -ec "$(echo 'sudo() { "$@"; }'; echo "$prepare")" || { cat "$work/log"; fail "the README's preparation failed"; }
[ -s velquin-settings.tar.gz ] || fail "the README's preparation packed no settings"
for file in YR7networksettings.txt YR7classes.txt TeacherPassword.txt; do
    [ -s "/etc/velquin/$file" ] || fail "the README's preparation wrote no $file"
done
grep -qi 'new password' /etc/velquin/TeacherPassword.txt && fail "the teacher password is stored in the clear"
(cd /etc/velquin && md5sum YR7networksettings.txt YR7classes.txt TeacherPassword.txt) > "$work/settings.md5"
# A teacher without root who tries to set the password is told the folder and the way out.
if command -v setpriv >/dev/null 2>&1; then
    out=$(echo 'teacher password' | setpriv --reuid=65534 --regid=65534 --clear-groups \
        env HOME="$work" velquin --set-teacher-password 2>&1)
    [ $? -eq 1 ] || fail "the password command of a user who is not root did not fail: $out"
    echo "$out" | grep -q 'It is kept in /etc/velquin, which only an administrator (root) may change' ||
        fail "the refused password command does not name the folder and the way out: $out"
    (cd /etc/velquin && md5sum -c --quiet "$work/settings.md5") || fail "a refused password command changed the settings"
fi
# With no display at all, the installed program answers and starts no window.
for option in --help -h; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 velquin "$option" 2>&1)
    [ $? -eq 0 ] || fail "velquin $option without a display: $out"
    echo "$out" | grep -q -- '--set-teacher-password' || fail "velquin $option shows no usage: $out"
    echo "$out" | grep -q '/etc/velquin/' || fail "velquin $option names no settings folder: $out"
done
for option in --version -v; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 velquin "$option" 2>&1)
    [ $? -eq 0 ] && [ "$out" = "velquin $version" ] || fail "velquin $option without a display: $out"
done
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 velquin --no-such-option 2>&1)
[ $? -eq 2 ] || fail "an unknown option did not end with status 2: $out"
echo "$out" | grep -q '^Usage: velquin' || fail "an unknown option shows no usage: $out"
# A saved set is of the package's type, whatever its text, and opens in the program.
if command -v xdg-mime >/dev/null 2>&1 && command -v gio >/dev/null 2>&1; then
    printf 'U2V0IG9mIHF1ZXN0aW9ucw==\r\n' > "$work/Fractions Lee_Sam.vq7"
    type=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work/no-data" xdg-mime query filetype "$work/Fractions Lee_Sam.vq7")
    [ "$type" = application/x-velquin-set ] || fail "a saved set is of type '$type'"
    handler=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work/no-data" XDG_CONFIG_HOME="$work/no-config" \
        xdg-mime query default application/x-velquin-set)
    [ "$handler" = org.velquin.Velquin.desktop ] || fail "a saved set opens with '$handler'"
else
    echo "xdg-mime or gio is missing: the saved sets' type is not checked"
fi

# 2. A computer preseeded before the install, 3. one after it: the README's commands, in
# either order, ask nothing and end configured with the administrator's files as written.
for order in before after; do
    new_computer
    if [ "$order" = before ]; then
        commands="$each"
    else
        run dpkg -i "$deb" || { cat "$work/log"; fail "dpkg -i failed"; }
        commands=$(echo "$each" | tac)
    fi
    run sh -ec "$(echo 'sudo() { "$@"; }'; echo "$commands")" ||
        { tail -n 30 "$work/log"; fail "the README's commands for each computer failed ($order the install)"; }
    expect_configured "$version" "settings copied $order the install"
    (cd /etc/velquin && md5sum -c --quiet "$work/settings.md5") || fail "the settings changed ($order the install)"
done

# 4. An upgrade to a version whose shipped defaults changed, run as scripts run it.
bump="$work/bump"
dpkg-deb -R "$deb" "$bump" || fail "the package cannot be taken apart"
next="$version.1"
sed -i "s/^Version: .*/Version: $next/" "$bump/DEBIAN/control"
defaults="$bump/usr/lib/velquin/resources/settings-default"
printf '\n' >> "$defaults/YR7networksettings.txt"
printf '<bStandardSave>False</bStandardSave>\n' > "$defaults/YR7StandardSave.txt"
(cd "$bump" && find usr -type f -exec md5sum {} + > DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$bump" "$work/velquin_${next}.deb" >/dev/null || fail "no upgraded package"
for tool in "dpkg -i" "apt-get install -y"; do
    new_computer
    run dpkg -i "$deb" || { tail -n 30 "$work/log"; fail "dpkg -i failed"; }
    printf '<SaveInDirectory>%s</SaveInDirectory>\n' "$(printf %s /srv/velquin-class | base64 -w0)" \
        > /etc/velquin/YR7networksettings.txt
    echo 'upgrade password' | velquin --set-teacher-password >> "$work/log" 2>&1 || fail "no teacher password"
    (cd /etc/velquin && md5sum YR7networksettings.txt TeacherPassword.txt) > "$work/kept.md5"
    # apt takes a local package by a path it can tell from a package name.
    run $tool "$work/velquin_${next}.deb" || { tail -n 30 "$work/log"; fail "$tool of the upgrade failed"; }
    expect_configured "$next" "upgraded with $tool"
    (cd /etc/velquin && md5sum -c --quiet "$work/kept.md5") || fail "the upgrade ($tool) changed the administrator's files"
    [ ! -e /etc/velquin/YR7StandardSave.txt ] || fail "the upgrade ($tool) wrote a settings file"
    cmp -s "$defaults/YR7StandardSave.txt" /usr/lib/velquin/resources/settings-default/YR7StandardSave.txt ||
        fail "the upgrade ($tool) did not bring the new shipped default"
done

# 5. From a version that shipped the settings as conffiles: the administrator changed the
# network settings and left the standard save as shipped.
old="$work/old"
mkdir -p "$old/DEBIAN" "$old/etc/velquin"
printf '<SaveInDirectory>Nil</SaveInDirectory>' > "$old/etc/velquin/YR7networksettings.txt"
printf '<bStandardSave>True</bStandardSave>' > "$old/etc/velquin/YR7StandardSave.txt"
printf '/etc/velquin/YR7StandardSave.txt\n/etc/velquin/YR7networksettings.txt\n' > "$old/DEBIAN/conffiles"
cat > "$old/DEBIAN/control" <<CONTROL
Package: velquin
Version: 0.1
Architecture: all
Maintainer: Velquin Maintainers <maintainers@velquin.example>
Description: the settings of an earlier velquin, as conffiles
CONTROL
dpkg-deb --root-owner-group -b "$old" "$work/velquin_0.1.deb" >/dev/null || fail "no package of the earlier version"
new_computer
run dpkg -i "$work/velquin_0.1.deb" || fail "the earlier version did not install"
printf '<SaveInDirectory>%s</SaveInDirectory>\n' "$(printf %s /srv/velquin-class | base64 -w0)" \
    > /etc/velquin/YR7networksettings.txt
# The stand-in for the earlier version has no program: its teacher password file by hand.
printf '<TeacherPassword>%s</TeacherPassword>\n' '$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA' \
    > /etc/velquin/TeacherPassword.txt
(cd /etc/velquin && md5sum YR7networksettings.txt TeacherPassword.txt) > "$work/kept.md5"
run dpkg -i "$deb" || { tail -n 30 "$work/log"; fail "the upgrade from the conffiles' version failed"; }
expect_configured "$version" "upgraded from the conffiles' version"
(cd /etc/velquin && md5sum -c --quiet "$work/kept.md5") || fail "the administrator's changed conffile was not kept"
[ ! -e /etc/velquin/YR7StandardSave.txt ] || fail "the unchanged conffile stands over the shipped default"
leftovers=$(ls -a /etc/velquin | grep '\.dpkg-' || true)
[ -z "$leftovers" ] || fail "the upgrade left $leftovers"

# 6. The purge takes the settings, the revision templates and their statoverride.
run dpkg-statoverride --update --add root root 2775 /var/lib/velquin/revision || fail "no statoverride"
run dpkg --purge velquin || { tail -n 30 "$work/log"; fail "the purge failed"; }
[ -z "$(status_of)" ] || [ "$(dpkg-query -W -f='${db:Status-Abbrev}' velquin 2>/dev/null | tr -d ' ')" = "un" ] ||
    fail "velquin is still known to dpkg: $(status_of)"
[ ! -e /etc/velquin ] && [ ! -e /var/lib/velquin ] || fail "the purge left /etc/velquin or /var/lib/velquin"
dpkg-statoverride --list /var/lib/velquin/revision >/dev/null 2>&1 && fail "the purge left the statoverride"
echo "installed on $computers computers with no question: preseeded, upgraded and purged"
exit 0
