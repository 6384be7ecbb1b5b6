#!/bin/sh
# The build `make package` runs: the program alone, with no tests and no benchmarks. Its
# package holds the same files, with the same modes and links, the same control fields and
# maintainer scripts as the package the test build makes. The lean build keeps the test
# build's compiler flags and stands beside it (<build>-lean-package); that `make package`
# adds Debian's build flags is checked on its configuration: fortified functions, RELRO
# and immediate binding reach the compiler and the linker.
# The lean build compiles nothing the test build has compiled already: its program and its
# Study Guide come from the very same build steps (every compile, link and run command of
# the two targets is the same in both builds, once each build's own folder is named alike),
# so they are taken from the test build; the lean build makes what is its own (the
# configured files, the compressed manual and changelog), and CPack packs the lean build
# with its own install rules and package settings.
# Usage: package_lean_build_test.sh <cmake> <cpack> <source folder> <lean build folder> <package folder>
#                                   <test build folder> [launcher]
cmake="$1" cpack="$2" source="$3" lean="$4" full="$5" tested="$6" launcher="${7:-}"
for tool in dpkg-deb dpkg-buildflags ninja; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }
# The build's log and the test build's listings, in a folder of the test's own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
full_deb=$(ls "$full"/velquin_*.deb 2>/dev/null | head -n 1)
[ -n "$full_deb" ] || fail "no package in $full"

# The options of `make package`, but for the Debian flags (below).
options=$(sed -n 's/^PACKAGE_OPTIONS *= *//p' "$source/Makefile" | sed 's/-DVELQUIN_DEBIAN_BUILD_FLAGS=ON//')
echo "$options" | grep -q -- '-DVELQUIN_BUILD_TESTS=OFF' && echo "$options" | grep -q -- '-DVELQUIN_BUILD_BENCH=OFF' ||
    fail "make package builds the tests or the benchmarks: $options"
grep -q '^PACKAGE_OPTIONS *=.*-DVELQUIN_DEBIAN_BUILD_FLAGS=ON' "$source/Makefile" ||
    fail "make package does not use Debian's build flags"
log="$work/lean-build.log"
launch=""
[ -n "$launcher" ] && launch="-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"
# A lean build of an earlier run is configured anew, its package made anew.
rm -f "$lean"/velquin_*.deb
# shellcheck disable=SC2086
"$cmake" -S "$source" -B "$lean" -G Ninja $options $launch >"$log" 2>&1 ||
    { tail -n 40 "$log"; fail "the lean build's configuration failed"; }
[ ! -d "$lean/tests" ] && [ ! -d "$lean/bench" ] || fail "the lean build made test or benchmark targets"

# The two targets that compile: the same commands in both builds, each build's folder, the
# names CMake draws from it for its dependency files, and a compiler launcher (which only
# caches) taken out.
commands() {
    ninja -C "$1" -t commands "$2" | sed -e "s#$1#@BUILD@#g" -e "s#$source#@SOURCE@#g" \
        -e 's#CMakeFiles/d/[0-9a-f]*\.d#CMakeFiles/d/@DEPFILE@.d#g' \
        -e 's#^[^ ]*ccache ##' -e 's#&& [^ ]*ccache #\&\& #g' | sort
}
for target in velquin velquin_study_guide; do
    commands "$tested" "$target" >"$work/tested-$target" || fail "the test build has no target $target"
    commands "$lean" "$target" >"$work/lean-$target" || fail "the lean build has no target $target"
    [ -s "$work/lean-$target" ] || fail "the lean build has no commands for $target"
    diff "$work/tested-$target" "$work/lean-$target" >"$work/diff-$target" ||
        { head -n 20 "$work/diff-$target"; fail "the lean build makes $target otherwise than the test build"; }
done
# What those steps made, as the test build made it; the rest the lean build makes itself.
for made in "src/app/velquin" "src/app/resources/Year 7 Study Guide.pdf"; do
    [ -f "$tested/$made" ] || fail "the test build has not made $made"
    mkdir -p "$(dirname "$lean/$made")"
    cp -p "$tested/$made" "$lean/$made" || fail "cannot take $made from the test build"
done
"$cmake" --build "$lean" --target velquin_packaging_docs >>"$log" 2>&1 ||
    { tail -n 40 "$log"; fail "the lean build cannot make its manual and changelog"; }
(cd "$lean" && "$cpack" -G DEB --config CPackConfig.cmake) >>"$log" 2>&1 ||
    { tail -n 40 "$log"; fail "CPack could not pack the lean build"; }
lean_deb="$lean/$(basename "$full_deb")"
[ -f "$lean_deb" ] || { ls "$lean"; fail "the lean build made no $(basename "$full_deb")"; }

# The same files, modes and links (sizes and times aside), and the same control.
listing() { dpkg-deb -c "$1" | awk '{ $3 = $4 = $5 = ""; print }' | sort; }
listing "$full_deb" > "$work/full-contents"
listing "$lean_deb" | diff "$work/full-contents" - || fail "the two packages hold different files"
fields() { dpkg-deb -f "$1" | grep -v '^Installed-Size:'; }
fields "$full_deb" > "$work/full-control"
fields "$lean_deb" | diff "$work/full-control" - || fail "the control fields differ"
# (Their md5sums differ: the program's own bytes are built anew.)
for part in preinst postinst postrm; do
    dpkg-deb -I "$full_deb" "$part" > "$work/full-$part" || fail "the test build's package has no $part"
    dpkg-deb -I "$lean_deb" "$part" | cmp -s - "$work/full-$part" || fail "the two packages' $part differ"
done

# `make package`'s configuration with Debian's build flags, configured only.
flags="$work/flags"
mkdir -p "$flags"
"$cmake" -S "$source" -B "$flags" -G Ninja $options -DVELQUIN_DEBIAN_BUILD_FLAGS=ON >"$flags/log" 2>&1 ||
    { tail -n 20 "$flags/log"; fail "the configuration with Debian's build flags failed"; }
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Werror=format-security -Wl,-z,relro -Wl,-z,now; do
    grep -q -- "$flag" "$flags/build.ninja" || fail "Debian's build flags lack $flag"
done
echo "the lean build made the same package; make package adds Debian's hardening flags"
exit 0
