#!/bin/sh
# Builds the Debian package with CPack into a folder of its own and checks what it
# holds: the control fields, the maintainer scripts (and no conffiles), every installed
# part, and the one version in the control file, the changelog, the AppStream release
# and the manual page.
# Usage: package_build_test.sh <cpack> <build folder> <package folder> <version>
cpack="$1" build="$2" out="$3" version="$4"
command -v dpkg-deb >/dev/null 2>&1 || { echo "SKIPPED: no dpkg-deb"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$out"
mkdir -p "$out"
[ -f "$build/CPackConfig.cmake" ] || fail "the build has no package configuration ($build/CPackConfig.cmake)"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack could not build the package"; }
rm -rf "$out/_CPack_Packages"
arch=$(dpkg --print-architecture)
deb="$out/velquin_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$out"; fail "no package named velquin_${version}_${arch}.deb"; }

control=$(dpkg-deb -f "$deb") || fail "the package has no control file"
for field in Package Version Architecture Maintainer Depends Section Description; do
    echo "$control" | grep -q "^$field: ." || fail "the control file has no $field"
done
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries come from dpkg-shlibdeps, the rest is named by the package.
for dep in libqt6widgets6 libsodium23 libcups2 qt6-qpa-plugins fonts-liberation2 xdg-utils; do
    echo "$depends" | grep -q "\\b$dep\\b" || fail "the package does not depend on $dep: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for dep in qt6-wayland fonts-noto-core fonts-noto-cjk; do
    echo "$recommends" | grep -q "\\b$dep\\b" || fail "the package does not recommend $dep: $recommends"
done
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "the description has no long text"

mkdir -p "$out/control"
dpkg-deb -e "$deb" "$out/control" || fail "the control files cannot be read"
# No file of the package is a conffile: nothing an administrator writes meets a question.
[ ! -s "$out/control/conffiles" ] || fail "the package has conffiles: $(cat "$out/control/conffiles")"
grep -q 'rm -rf /etc/velquin /var/lib/velquin' "$out/control/postrm" || fail "a purge does not remove the settings"
grep -q 'dpkg-statoverride --remove /var/lib/velquin/revision' "$out/control/postrm" ||
    fail "a purge leaves the revision folder's statoverride"
for script in preinst postinst postrm; do
    [ -x "$out/control/$script" ] || fail "no $script"
    sh -n "$out/control/$script" || fail "$script is no shell script"
done
grep -q '/etc/velquin/YR7networksettings.txt /etc/velquin/YR7StandardSave.txt' "$out/control/preinst" ||
    fail "the preinst does not name the earlier conffiles"

contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for entry in \
    "./usr/bin/velquin -> ../lib/velquin/velquin" \
    "./usr/lib/velquin/velquin" \
    "./usr/lib/velquin/resources/settings -> /etc/velquin" \
    "./usr/lib/velquin/resources/revision -> /var/lib/velquin/revision" \
    "./usr/lib/velquin/resources/Year 7 Study Guide.pdf" \
    "./usr/lib/velquin/resources/MacHelpYear7/index.html" \
    "./usr/lib/velquin/resources/book/index.html" \
    "./usr/lib/velquin/resources/settings-default/YR7networksettings.txt" \
    "./usr/lib/velquin/resources/settings-default/YR7StandardSave.txt" \
    "./etc/velquin/" \
    "./usr/share/mime/packages/velquin.xml" \
    "./var/lib/velquin/revision/README.txt" \
    "./usr/share/applications/org.velquin.Velquin.desktop" \
    "./usr/share/metainfo/org.velquin.Velquin.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/org.velquin.Velquin.svg" \
    "./usr/share/icons/hicolor/16x16/apps/org.velquin.Velquin.png" \
    "./usr/share/icons/hicolor/48x48/apps/org.velquin.Velquin.png" \
    "./usr/share/icons/hicolor/256x256/apps/org.velquin.Velquin.png" \
    "./usr/share/man/man1/velquin.1.gz" \
    "./usr/share/doc/velquin/copyright" \
    "./usr/share/doc/velquin/changelog.gz" \
    "./usr/share/lintian/overrides/velquin"; do
    echo "$contents" | grep -qxF "$entry" || fail "the package lacks $entry"
done
# Nothing the program writes may lie under /usr.
echo "$contents" | grep -q '^\./usr/lib/velquin/resources/settings/' && fail "settings files under /usr"
echo "$contents" | grep -q '^\./usr/lib/velquin/resources/revision/' && fail "revision templates under /usr"
# The settings folder is the administrator's: the package puts nothing in it.
echo "$contents" | grep -q '^\./etc/velquin/.' && fail "files in /etc/velquin: $(echo "$contents" | grep '^\./etc/velquin/.')"

# One version everywhere.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
mkdir -p "$out/tree"
dpkg-deb -x "$deb" "$out/tree" || fail "the package cannot be unpacked"
zcat "$out/tree/usr/share/doc/velquin/changelog.gz" | head -n 1 | grep -q "^velquin ($version) " ||
    fail "the changelog's last entry is not $version: $(zcat "$out/tree/usr/share/doc/velquin/changelog.gz" | head -n 1)"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$out/tree/usr/share/metainfo/org.velquin.Velquin.metainfo.xml" ||
    fail "the AppStream data has no release $version"
[ "$(grep -o '<release version="[^"]*"' "$out/tree/usr/share/metainfo/org.velquin.Velquin.metainfo.xml" | head -n 1)" = \
  "<release version=\"$version\"" ] || fail "the AppStream data's newest release is not $version"
zcat "$out/tree/usr/share/man/man1/velquin.1.gz" | head -n 1 | grep -q "\"Velquin $version\"" ||
    fail "the manual page is not of $version: $(zcat "$out/tree/usr/share/man/man1/velquin.1.gz" | head -n 1)"
rm -rf "$out/tree"
echo "built $(basename "$deb")"
exit 0
