#!/bin/sh
# The desktop entry and the AppStream data as the package installs them: valid, tied
# to each other, to an icon the package ships in the hicolor theme and to the MIME type
# of a saved set, which the package's shared-mime-info file gives *.vq7.
# Usage: package_desktop_files_test.sh <package folder>
for tool in dpkg-deb desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }
deb=$(ls "$1"/velquin_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work" || fail "the package cannot be unpacked"
entry="$work/usr/share/applications/org.velquin.Velquin.desktop"
metainfo="$work/usr/share/metainfo/org.velquin.Velquin.metainfo.xml"

out=$(desktop-file-validate "$entry" 2>&1)
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Categories)" = "Education;Math;" ] || fail "Categories is $(value Categories)"
[ -n "$(value GenericName)" ] && [ -n "$(value Comment)" ] || fail "no GenericName or Comment"
[ "$(value Exec | cut -d' ' -f1)" = velquin ] || fail "Exec is $(value Exec)"
[ -L "$work/usr/bin/velquin" ] || fail "no velquin command"
icon=$(value Icon)
[ "$icon" = org.velquin.Velquin ] || fail "Icon is $icon"
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    png="$work/usr/share/icons/hicolor/$size/apps/$icon.png"
    [ -f "$png" ] || fail "no $size icon"
    file "$png" | grep -q "PNG image data, ${size%x*} x ${size%x*}" || fail "$png is not a $size PNG"
done
[ -f "$work/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
# A saved set, opened from a file manager, is handed to the program (%f) by its type.
[ "$(value Exec)" = "velquin %f" ] || fail "Exec is $(value Exec)"
[ "$(value MimeType)" = "application/x-velquin-set;" ] || fail "MimeType is $(value MimeType)"
grep -q '<mediatype>application/x-velquin-set</mediatype>' "$metainfo" ||
    fail "the AppStream data does not provide the saved sets' type"
mime="$work/usr/share/mime/packages/velquin.xml"
[ -f "$mime" ] || fail "no MIME type for saved sets"
if command -v update-mime-database >/dev/null 2>&1; then
    cp -r "$work/usr/share/mime" "$work/mime-db"
    update-mime-database "$work/mime-db" || fail "update-mime-database refuses the package's type"
    grep -qx 'application/x-velquin-set:\*\.vq7' "$work/mime-db/globs" ||
        fail "the type does not take *.vq7: $(cat "$work/mime-db/globs")"
fi
# The window class the desktop matches windows to the entry by: the program's name.
[ "$(value StartupWMClass)" = Velquin ] || fail "StartupWMClass is $(value StartupWMClass)"

grep -q '<launchable type="desktop-id">org.velquin.Velquin.desktop</launchable>' "$metainfo" ||
    fail "the AppStream data does not name the desktop entry"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metadata licence"
grep -q '<project_license>LicenseRef-proprietary</project_license>' "$metainfo" || fail "project licence"
grep -q 'All rights reserved' "$work/usr/share/doc/velquin/copyright" || fail "copyright"
zcat "$work/usr/share/man/man1/velquin.1.gz" | grep -q 'set\\-teacher\\-password' || fail "the manual page"
echo "desktop entry, AppStream data, icons and manual page are valid"
