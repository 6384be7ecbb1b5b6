#!/bin/sh
# On a fresh Debian 12 (the packages dpkg records here as of priority "required" or
# "important" and the essential ones, as a server install has them), `install-deps.sh
# build` installs everything `make package` then uses, and `install-deps.sh` everything
# `make test` uses besides. What they use is derived from the builds themselves:
#  - every header the compiler read for each object (the test build's `ninja -t deps`), the
#    system's own included; the objects of `make package`'s configuration are the program's,
#    the rest are the tests' and the benchmarks';
#  - every file the linker read (each link of the program, and one link of each kind of the
#    tests', run again with --trace), every CMake file the configuration read (build.ninja's
#    re-run rule), every file the configuration found (CMakeCache.txt), every pkg-config file
#    of the modules it asked for, with those they require;
#  - the programs: the compiler's own, the build tools, those CPack's Debian generator looks
#    for, and those the tests look for and run (by name, in the system's folders of programs
#    /usr/sbin, /usr/bin, /sbin and /bin, whatever the caller's PATH; or by their full path),
#    the helper programs of the libraries the tests link (libfuse3's fusermount3), what the
#    project's configuration looks for itself (find_file, find_program: the faketime
#    library), the Qt platforms the tests start on;
#  - the fonts the tests are run under: each face they draw in (regular, bold, italic, bold
#    italic) of each family they name, which any one installed file of that face may give
#    (more faces of a family, or one face from two packages, are no fault).
# Each such path belongs to the package that owns that very path (`dpkg-query -S` on the
# path itself, the same file under the other name a merged /usr gives it; only a path no
# package owns, as the alternatives' links, is followed to its target), and that package
# must be installed by the list: named in it, or a dependency of one it names (Depends and
# Pre-Depends, the first of alternatives, as apt takes them without recommends), or part of
# the minimal system. What the project's own code uses itself (a header one of its files
# includes, a pkg-config module its configuration asks for) must come from a package the list
# names, or from the compiler's own (build-essential and its dependencies: the C and C++
# libraries, the kernel's headers) or the base system, never through the dependencies of
# another package, which a later Debian may drop; a helper program the tests start by its
# full path outside the folders of programs (/usr/libexec/at-spi-bus-launcher) is such a use.
# A package the list names that is not installed here is named first, before anything it
# would have brought is looked for.
# Then the same check runs on copies of install-deps.sh with one package taken out each (the
# packages given after the folders), and each must fail, naming the package.
# Usage: package_build_deps_test.sh <cmake> <source folder> <test build folder> [package ...]
cmake="$1" source="$2" tested="$3"
shift 3
for tool in dpkg-query awk readlink ninja pkg-config; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$(cd "$source" && pwd -P) tested=$(cd "$tested" && pwd -P) || fail "no such folder"
[ -f "$tested/build.ninja" ] || { echo "SKIPPED: $tested is not built with Ninja (its dependencies cannot be read)"; exit 77; }
[ -f "$tested/.ninja_deps" ] || fail "$tested has compiled nothing"

grep -q '^package: *build-deps' "$source/Makefile" || fail "make package does not install the build packages first"
grep -A1 '^build-deps:' "$source/Makefile" | grep -q 'install-deps.sh build' ||
    fail "make build-deps does not run install-deps.sh build"
grep -A1 '^deps:' "$source/Makefile" | grep -q 'install-deps.sh *$' || fail "make deps does not run install-deps.sh"
grep -q '^configure: *deps' "$source/Makefile" || fail "make run and make test do not install the packages first"

# The packages the list names that are not installed here: what they bring (a program, a
# font) would be looked for in vain below, so they are named themselves, first.
bash "$source/scripts/install-deps.sh" --list >"$work/listed" 2>/dev/null && [ -s "$work/listed" ] ||
    fail "install-deps.sh --list names no package"
dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' >"$work/installed-status" 2>/dev/null
absent=$(awk 'NR == FNR { if ($1 ~ /^ii/) { p = $2; sub(/:.*/, "", p); have[p] = 1 }; next }
              !($1 in have) { printf "%s ", $1 }' "$work/installed-status" "$work/listed")
[ -z "$absent" ] || fail "install-deps.sh names packages that are not installed here: ${absent}(make deps installs them)"

# A program by its name, where packages install programs: in the system's folders of
# programs, never on the caller's PATH (an ordinary user's has no /usr/sbin). A name that
# begins with a slash is a path.
system_program() {
    case "$1" in
    /*) [ -e "$1" ] && echo "$1" && return 0; return 1 ;;
    esac
    for dir in /usr/sbin /usr/bin /sbin /bin; do
        [ -e "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 1
}

# The path with "." and ".." taken out by name, without following a link, as the compiler's
# and the linker's own names for a file are read.
normalize='
function normalize(p,    n, i, k, part, out) {
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == "..") { if (k > 0) k--; continue }
        out[++k] = part[i]
    }
    p = ""; for (i = 1; i <= k; i++) p = p "/" out[i]
    return p == "" ? "/" : p
}'

# `make package`'s configuration, configured only: its objects and links are the program's.
options=$(sed -n 's/^PACKAGE_OPTIONS *= *//p' "$source/Makefile")
pkg="$work/package-build"
# shellcheck disable=SC2086
"$cmake" -S "$source" -B "$pkg" -G Ninja $options >"$work/configure.log" 2>&1 ||
    { tail -n 20 "$work/configure.log"; fail "the configuration of make package failed"; }
ninja -C "$pkg" -t targets all >"$work/pkg-targets" || fail "ninja cannot list the package build's targets"
sed -n 's/^\(.*\.o\): C[A-Z]*_COMPILER__.*/\1/p' "$work/pkg-targets" | sort -u >"$work/pkg-objects"
sed -n 's/^\(.*\): C[A-Z]*_\(EXECUTABLE\|SHARED_LIBRARY\|MODULE_LIBRARY\)_LINKER__.*/\1/p' "$work/pkg-targets" |
    sort -u >"$work/pkg-links"
[ -s "$work/pkg-objects" ] && [ -s "$work/pkg-links" ] || fail "the package build compiles or links nothing"

# Each line of "used": <set> <how> <path>: the set "build" (make package) or "test" (make
# test besides); how: "direct" for what the project's own code uses itself, else "file".
used="$work/used"
: >"$used"
add() { # add <set> <how> < paths
    awk -v set="$1" -v how="$2" -v src="$source/" -v bld="$tested/" -v pkg="$pkg/" "$normalize"'
        { p = $0; sub(/^[ \t]+/, "", p); sub(/[ \t]+$/, "", p); if (p !~ /^\//) next; p = normalize(p)
          if (index(p "/", src) == 1 || index(p "/", bld) == 1 || index(p "/", pkg) == 1) next
          print set "\t" how "\t" p }' >>"$used"
}

# The headers, object by object. The folders the compiler looks in for <...>: the build's
# -I and -isystem, and the compiler's own.
ninja -C "$tested" -t deps >"$work/deps" || fail "ninja cannot read the test build's dependencies"
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$tested/CMakeCache.txt")
cc=$(sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p' "$tested/CMakeCache.txt")
{
    grep -E '^  (INCLUDES|FLAGS|DEFINES) = ' "$tested/build.ninja" "$pkg/build.ninja" |
        tr ' ' '\n' | awk 'take { print; take = 0; next } /^-I$|^-isystem$|^-iquote$|^-idirafter$/ { take = 1; next }
                           /^-I./ { print substr($0, 3) } /^-isystem./ { print substr($0, 9) }'
    for compiler in "$cxx:c++" "$cc:c"; do
        [ -n "${compiler%%:*}" ] || continue
        "${compiler%%:*}" -x"${compiler##*:}" -E -v /dev/null 2>&1 >/dev/null |
            sed -n '/^#include <...> search starts here:/,/^End of search list\./p' | sed -n 's/^ \(\/.*\)/\1/p'
    done
} | sort -u >"$work/include-dirs"
# The names the project's own files include, those of the program (src) and all of them.
names() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -exec \
    sed -n 's/^[ \t]*#[ \t]*include[ \t]*[<"]\([^>"]*\)[>"].*/\1/p' {} + | sort -u; }
names "$source/src" >"$work/names-build"
names "$source/src" "$source/tests" "$source/bench" >"$work/names-test"
awk -v objects="$work/pkg-objects" -v dirs="$work/include-dirs" -v nb="$work/names-build" -v nt="$work/names-test" \
    -v src="$source/" -v bld="$tested/" -v out="$work/headers" -v missing="$work/uncompiled" "$normalize"'
    BEGIN {
        while ((getline l < objects) > 0) program[l] = 1
        while ((getline d < dirs) > 0) { nd++; dir[nd] = normalize(d) }
        while ((getline n < nb) > 0) for (i = 1; i <= nd; i++) direct["build", normalize(dir[i] "/" n)] = 1
        while ((getline n < nt) > 0) for (i = 1; i <= nd; i++) direct["test", normalize(dir[i] "/" n)] = 1
    }
    /^[^ ]/ { object = $1; sub(/:$/, "", object); set = (object in program) ? "build" : "test"
              if (set == "build") compiled[object] = 1; next }
    /^    \// { p = normalize($1); if (index(p, src) == 1 || index(p, bld) == 1) next
               print set "\t" (((set, p) in direct) ? "direct" : "file") "\t" p > out }
    END { for (o in program) if (!(o in compiled)) print o > missing }' "$work/deps"
[ ! -s "$work/uncompiled" ] ||
    fail "the test build has not compiled what make package compiles: $(head -n 3 "$work/uncompiled" | tr '\n' ' ')"
cat "$work/headers" >>"$used"
grep -q '	direct	.*/sodium\.h$' "$used" || fail "the program's own include of sodium.h is not seen (the test reads the build wrongly)"

# The links. Each of the program's, and enough of the tests' that every library and option
# outside the project of any of them is in one (links with the same ones read the same files
# of the system), run again from the test build's objects into a file of this test's own, the
# linker telling each file it reads.
link_kind() { # each link's libraries and options outside the project, one line a link
    awk -v src="$source/" -v bld="$tested/" '
        /^build / { target = $2; sub(/:$/, "", target); linking = ($3 ~ /_LINKER__/ && $3 !~ /STATIC/); next }
        linking && /^  (LINK_LIBRARIES|LINK_FLAGS|LINK_PATH) = / {
            n = split($0, t, " ")
            for (i = 3; i <= n; i++)
                if (t[i] ~ /^-l/ || (t[i] ~ /^\// && index(t[i], src) != 1 && index(t[i], bld) != 1))
                    kind[target] = kind[target] " " t[i]
            if (!(target in kind)) kind[target] = ""
        }
        END { for (target in kind) print target "\t" kind[target] }' "$tested/build.ninja"
}
link_kind | sort >"$work/link-kinds"
trace() { # trace <set> <target>
    command=$(ninja -C "$tested" -t commands -s "$2") || fail "the test build has no link of $2"
    command=$(printf '%s' "$command" | awk -v t="$2" -v o="$work/linked" '{
        at = index($0, " -o " t " "); if (at == 0) exit 1
        print substr($0, 1, at - 1) " -Wl,--trace -o " o " " substr($0, at + length(t) + 5) }') ||
        fail "the link of $2 names no output"
    (cd "$tested" && sh -c "$command") >"$work/trace" 2>&1 || { tail -n 5 "$work/trace"; fail "the link of $2 failed"; }
    rm -f "$work/linked"
    tr ' ()' '\n\n\n' <"$work/trace" | sed 's/:$//' | add "$1" file
}
while read -r target; do trace build "$target"; done <"$work/pkg-links"
awk -F'\t' -v program="$work/pkg-links" 'BEGIN { while ((getline l < program) > 0) p[l] = 1 }
    !($1 in p) { n = split($2, t, " "); take = 0
                 for (i = 1; i <= n; i++) if (!(t[i] in covered)) { covered[t[i]] = 1; take = 1 }
                 if (take || !any) { any = 1; print $1 } }' "$work/link-kinds" >"$work/test-links"
while read -r target; do trace test "$target"; done <"$work/test-links"
grep -q '^build	file	.*/libfontconfig\.so$' "$used" || fail "the program's link of fontconfig is not seen"

# The configurations: the files the system gives (CMake modules and packages' CMake files,
# the programs and libraries named in the build steps, the files found), and the pkg-config
# files of the modules asked for, with the modules they require.
files_of() { # files_of <build folder>: the files its build steps name, the programs its cache holds
    grep -oE '(^|[ =])/[^ :"'\''$]+' "$1/build.ninja" | sed 's/^[ =]//'
    sed -n 's/^[A-Za-z0-9_]*:\(FILEPATH\|INTERNAL\)=\(\/[^;]*\)$/\2/p' "$1/CMakeCache.txt" |
        while read -r f; do [ -x "$f" ] && case "$f" in *.so | *.so.*) ;; *) echo "$f" ;; esac; done
}
existing_files() { while read -r f; do [ -f "$f" ] && echo "$f"; done; }
files_of "$pkg" | existing_files | add build file
files_of "$tested" | existing_files | add test file
# The tests as CTest runs them: their commands and environments.
registrations() { find "$tested" \( -name CTestTestfile.cmake -o -name '*_tests.cmake' \) -exec grep -ohE "$1" {} + 2>/dev/null; }
registrations '/usr/[^] ;"]+' | sort -u | existing_files | add test file
pc_files() { # pc_files <build folder>: the pkg-config files of the modules it requires and theirs
    # (a module asked for without REQUIRED is one the build does without: what it takes of one
    # found here, its headers and libraries, is checked above)
    sed -n 's/^__pkg_config_arguments_[A-Za-z0-9_]*:INTERNAL=\(.*;\)\{0,1\}REQUIRED;/\1/p' "$1/CMakeCache.txt" | tr ';' '\n' |
        grep -vxE 'REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH' |
        sed 's/[<>=].*//' >"$work/pc-asked"
    cp "$work/pc-asked" "$work/pc-todo"
    : >"$work/pc-seen"
    while [ -s "$work/pc-todo" ]; do
        module=$(head -n 1 "$work/pc-todo")
        sed -i 1d "$work/pc-todo"
        grep -qxF "$module" "$work/pc-seen" && continue
        echo "$module" >>"$work/pc-seen"
        path=$(pkg-config --path "$module" 2>/dev/null) || { echo "MISSING-MODULE $module"; continue; }
        if grep -qxF "$module" "$work/pc-asked"; then echo "direct $path"; else echo "file $path"; fi
        { pkg-config --print-requires "$module"; pkg-config --print-requires-private "$module"; } 2>/dev/null |
            awk '{ print $1 }' >>"$work/pc-todo"
    done
}
for folder in "$pkg:build" "$tested:test"; do
    pc_files "${folder%:*}" >"$work/pc"
    ! grep -q '^MISSING-MODULE' "$work/pc" || fail "pkg-config does not find $(sed -n 's/^MISSING-MODULE //p' "$work/pc")"
    sed -n 's/^direct //p' "$work/pc" | add "${folder##*:}" direct
    sed -n 's/^file //p' "$work/pc" | add "${folder##*:}" file
done
grep -q 'build	direct	.*/libsodium\.pc$' "$used" || fail "the configuration's pkg-config module libsodium is not seen"

# The programs: the compiler's own parts, and those CPack's Debian generator looks for by
# name, as it looks for them.
for compiler in "$cxx" "$cc"; do
    [ -n "$compiler" ] || continue
    for part in cc1plus cc1 collect2 lto-wrapper as ld; do
        p=$("$compiler" -print-prog-name="$part")
        case "$p" in /*) [ -f "$p" ] && echo "$p" ;; *) system_program "$p" ;; esac
    done
done | add build file
root=$(sed -n 's/^CMAKE_ROOT:INTERNAL=//p' "$pkg/CMakeCache.txt")
generator="$root/Modules/Internal/CPack/CPackDeb.cmake"
[ -f "$generator" ] || generator="$root/Modules/CPackDeb.cmake"
[ -f "$generator" ] || fail "CMake has no Debian generator in $root"
sed -n 's/.*find_program([A-Za-z0-9_]* *\(NAMES \)\{0,1\}\([A-Za-z0-9_.+-]*\).*/\2/p' "$generator" | sort -u >"$work/cpack-programs"
grep -qx file "$work/cpack-programs" || fail "CPack's Debian generator no longer looks for file (the test reads it wrongly)"
while read -r name; do system_program "$name" || echo "MISSING-PROGRAM $name"; done <"$work/cpack-programs" >"$work/cpack-found"
! grep -q '^MISSING-PROGRAM' "$work/cpack-found" ||
    fail "CPack's Debian generator looks for programs that are not installed: $(sed -n 's/^MISSING-PROGRAM //p' "$work/cpack-found" | tr '\n' ' ')"
add build file <"$work/cpack-found"

# What the tests run: the programs they look for and those they start by name (a test skips
# where one is missing, so a missing one is a fault of the list), the Qt platforms they start programs on, and the
# fonts they are run under (the families their configuration names).
{
    find "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' \) -exec \
        grep -ohE '(findExecutable|findTool)\(QStringLiteral\("[^"]+"\)' {} + | sed 's/.*("\([^"]*\)")/\1/'
    find "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' \) -exec \
        grep -ohE 'for \(const char\* tool : \{[^}]*\}' {} + | grep -oE '"[^"]+"' | tr -d '"'
    find "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' \) -exec \
        grep -ohE '(start|startDetached|execute)\(QStringLiteral\("[A-Za-z0-9_./+-]+"\)' {} + |
        sed 's/.*("\([^"]*\)")/\1/' | grep -E '^(/|[a-z])'
    find "$source/tests" "$source/bench" -type f -name '*.sh' -exec grep -ohE 'command -v [A-Za-z0-9_.+-]+' {} + |
        awk '{ print $3 }'
    find "$source/tests" "$source/bench" -type f -name '*.sh' -exec grep -ohE '^ *for tool in [A-Za-z0-9_.+ -]+;' {} + |
        sed 's/^ *for tool in //; s/;$//' | tr ' ' '\n'
} | grep -v '^$' | sort -u >"$work/test-programs"
grep -qx Xvfb "$work/test-programs" && grep -qx cupsd "$work/test-programs" ||
    fail "the tests' programs are not seen (the test reads them wrongly)"
while read -r name; do system_program "$name" || echo "MISSING-PROGRAM $name"; done <"$work/test-programs" >"$work/test-found"
! grep -q '^MISSING-PROGRAM' "$work/test-found" ||
    fail "the tests look for programs that no installed package has: $(sed -n 's/^MISSING-PROGRAM //p' "$work/test-found" | tr '\n' ' ')"
add test file <"$work/test-found"
# The files the tests name by their full path: a helper program outside the folders of
# programs is the project's own use of its package; one in them counts as a program by name.
find "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -exec \
    grep -ohE 'QStringLiteral\("/(usr|bin|sbin|lib)/[^"%]+"\)' {} + | sed 's/.*("\([^"]*\)")/\1/' | sort -u |
    while read -r path; do
        [ -d "$path" ] && continue
        [ -e "$path" ] || { echo "MISSING-PATH $path"; continue; }
        case "$path" in /usr/bin/* | /usr/sbin/* | /bin/* | /sbin/*) echo "file $path" ;; *) echo "direct $path" ;; esac
    done >"$work/test-paths"
! grep -q '^MISSING-PATH' "$work/test-paths" ||
    fail "the tests start files that no installed package has: $(sed -n 's/^MISSING-PATH //p' "$work/test-paths" | tr '\n' ' ')"
grep -qx 'direct /usr/libexec/at-spi-bus-launcher' "$work/test-paths" ||
    fail "the reader tests' accessibility bus launcher is not seen (the test reads the tests wrongly)"
sed -n 's/^file //p' "$work/test-paths" | add test file
sed -n 's/^direct //p' "$work/test-paths" | add test direct
# The programs of their own that libraries the tests link run: libfuse3 mounts through its
# set-user-ID fusermount3 for every user but root, at the path the library itself names.
for helper in libfuse3.so:fusermount3; do
    linked=$(awk -F'\t' -v l="/${helper%%:*}" '$1 == "test" && index($3, l) { print $3; exit }' "$used")
    [ -n "$linked" ] || continue
    at=$(grep -aoE "/[a-z0-9/]+/${helper##*:}" "$(readlink -f "$linked")" | head -n 1)
    [ -n "$at" ] && [ -e "$at" ] || fail "${helper%%:*} runs ${helper##*:}, which no installed package has"
    echo "$at" | add test file
done
if grep -q '^build bench/cycle/velquin-delayed-folder:' "$tested/build.ninja"; then
    grep -q '	/[^	]*/libfuse3\.so' "$used" || fail "the FUSE folder's link of libfuse3 is not seen (the test reads the links wrongly)"
    grep -q '	/usr/bin/fusermount3$' "$used" || fail "libfuse3's fusermount3 is not seen (the test reads the library wrongly)"
fi
# What the project's configuration looks for itself: each variable its find_file,
# find_program and find_library set in the test build, as found (a file the tests preload, a
# program), or found nowhere (the build then leaves out quietly what needs it). Those of
# `make package`'s configuration are required, or it fails, and its programs are read above.
find "$source" \( -path "$tested" -o -path "$source/.git" -o -path "$source/build*" \) -prune -o -type f \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -print | tr '\n' '\0' |
    xargs -0 grep -ohE 'find_(file|program|library)\( *[A-Za-z0-9_]+ +[^ )]+' |
    sed -E 's/^find_[a-z]+\( *([A-Za-z0-9_]+) +(NAMES +)?([^ )]+).*/\1 \3/' | sort -u >"$work/finds"
grep -q '^VELQUIN_FAKETIME_LIBRARY ' "$work/finds" || fail "the configuration's look for the faketime library is not seen"
while read -r variable name; do
    value=$(sed -n "s/^$variable:[A-Z]*=//p" "$tested/CMakeCache.txt")
    case "$value" in
    *-NOTFOUND) echo "MISSING-FOUND $name" ;;
    # Found by an earlier configuration, since taken away: CMake does not look again.
    /*) if [ -e "$value" ]; then echo "$value"; else echo "MISSING-FOUND $value"; fi ;;
    esac
done <"$work/finds" >"$work/found"
! grep -q '^MISSING-FOUND' "$work/found" ||
    fail "the configuration looks for files that no installed package has: $(sed -n 's/^MISSING-FOUND //p' "$work/found" | tr '\n' ' ')"
add test file <"$work/found"
qtlib=$(grep -oE '/[^ ]*/libQt6Core\.so[.0-9]*' "$tested/build.ninja" | head -n 1)
[ -n "$qtlib" ] || fail "the test build links no Qt"
{
    registrations 'QT_QPA_PLATFORM=[a-z]+'
    find "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' \) -exec \
        grep -ohE 'QT_QPA_PLATFORM=[a-z]+' {} +
} | sed 's/.*=//' | sort -u >"$work/platforms"
grep -qx wayland "$work/platforms" || fail "the tests' Qt platforms are not seen (the test reads them wrongly)"
while read -r platform; do
    found=$(ls "$(dirname "$qtlib")/qt6/plugins/platforms/libq$platform"*.so 2>/dev/null)
    [ -n "$found" ] || fail "the tests start programs on Qt's $platform platform, which is not installed"
    printf '%s\n' "$found" | add test file
done <"$work/platforms"
if command -v fc-list >/dev/null 2>&1; then
    registrations 'VELQUIN_TEST_FONT(_EXTRA)?=[^];"]+' | sed 's/^[^=]*=//' | sort -u >"$work/families"
    sed -n 's/^ *{"[^"]*", "\([^"]*\)"},$/\1/p; s/^const char\* const kDefaultFamily = "\(.*\)";$/\1/p' \
        "$source/tests/support/TestFonts.cpp" >>"$work/families"
    grep -qx 'DejaVu Sans' "$work/families" && grep -qx 'Droid Sans Fallback' "$work/families" ||
        fail "the tests' fonts are not seen (the test reads them wrongly)"
    # Each face the tests draw in, as fontconfig takes it: of the family's files of normal
    # width, the slanted ones for an italic face (the upright ones where the family has none:
    # Qt slants those), and of those the ones nearest the weight asked for (regular 80, bold
    # 200; a variable font's range holds every weight in it). Any one of them gives the face.
    # Lines "<face>\t<file>".
    sort -u "$work/families" | while read -r family; do
        fc-list --format '%{file}\t%{family}\t%{weight}\t%{slant}\t%{width}\n' "$family" |
            awk -F'\t' -v family="$family" '
            function span(v,    part) { gsub(/[][]/, "", v); if (split(v, part, " ") < 2) part[2] = part[1]
                                         lo = part[1] + 0; hi = part[2] + 0 }
            function distance(v, target) { span(v); return target < lo ? lo - target : (target > hi ? target - hi : 0) }
            { n = split($2, names, ","); mine = 0
              for (i = 1; i <= n; i++) if (names[i] == family) mine = 1
              span($5); if (!mine || lo > 100 || hi < 100) next
              k++; file[k] = $1; weight[k] = $3; span($4); slanted[k] = hi > 0 }
            END {
                if (k == 0) { print "MISSING-FONT\t" family; exit }
                face[1] = "regular"; face[2] = "bold"; face[3] = "italic"; face[4] = "bold italic"
                for (f = 1; f <= 4; f++) {
                    target = face[f] ~ /bold/ ? 200 : 80; want = face[f] ~ /italic/ ? 1 : 0; any = 0
                    for (i = 1; i <= k; i++) if (slanted[i] == want) any = 1
                    if (!any) want = 1 - want
                    best = -1
                    for (i = 1; i <= k; i++)
                        if (slanted[i] == want && (best < 0 || distance(weight[i], target) < best)) best = distance(weight[i], target)
                    for (i = 1; i <= k; i++)
                        if (slanted[i] == want && distance(weight[i], target) == best) print "the " family " " face[f] " face\t" file[i]
                }
            }'
    done | sort -u >"$work/faces"
    ! grep -q '^MISSING-FONT' "$work/faces" ||
        fail "the tests are run under fonts that are not installed: $(sed -n 's/^MISSING-FONT\t//p' "$work/faces" | tr '\n' ',')"
    grep -q '^the DejaVu Sans italic face	/.*/DejaVuSans-Oblique\.ttf$' "$work/faces" ||
        fail "the tests' faces are not seen (the test reads the fonts wrongly)"
else
    echo "note: fc-list is not installed: the tests' fonts are not checked"
fi

sort -u "$used" >"$work/used-once"
mv "$work/used-once" "$used"

# Each path's package: the path itself, else under its other merged-/usr name, else (owned by
# none) the link's target, a step at a time.
cut -f3 "$used" | sort -u >"$work/paths"
aliases() { awk '{ print; p = $0
    if (p ~ /^\/usr\/(bin|sbin|lib|lib32|lib64|libx32)\//) print substr(p, 5)
    else if (p ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\//) print "/usr" p }'; }
owners() { aliases | tr '\n' '\0' | xargs -0 dpkg-query -S 2>/dev/null | awk '
    /^diversion / { next }
    { at = index($0, ": "); if (at == 0) next; list = substr($0, 1, at - 1); path = substr($0, at + 2)
      gsub(/:[a-z0-9]+/, "", list); gsub(/ /, "", list); print path "\t" list }'; }
owners <"$work/paths" >"$work/owned"
awk -F'\t' -v owned="$work/owned" 'BEGIN { while ((getline l < owned) > 0) { split(l, f, "\t"); of[f[1]] = f[2] } }
    { p = $0; a = p
      if (p ~ /^\/usr\/(bin|sbin|lib|lib32|lib64|libx32)\//) a = substr(p, 5); else if (p ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\//) a = "/usr" p
      if (p in of) print p "\t" of[p]; else if (a in of) print p "\t" of[a]; else print p "\t" }' "$work/paths" >"$work/path-owner"
# Owned by none: followed through its links (bounded), each target asked again.
awk -F'\t' '$2 == "" { print $1 }' "$work/path-owner" >"$work/unowned"
: >"$work/followed"
while read -r p; do
    at="$p" owner="" steps=0
    while [ -z "$owner" ] && [ -L "$at" ] && [ "$steps" -lt 8 ]; do
        next=$(readlink "$at")
        case "$next" in /*) at="$next" ;; *) at="$(dirname "$at")/$next" ;; esac
        owner=$(echo "$at" | owners | cut -f2 | head -n 1)
        steps=$((steps + 1))
    done
    printf '%s\t%s\n' "$p" "$owner" >>"$work/followed"
done <"$work/unowned"
awk -F'\t' -v followed="$work/followed" 'BEGIN { while ((getline l < followed) > 0) { split(l, f, "\t"); of[f[1]] = f[2] } }
    $2 == "" { $2 = of[$1] } { print $1 "\t" $2 }' OFS='\t' "$work/path-owner" >"$work/path-owner2"
mv "$work/path-owner2" "$work/path-owner"
nobody=$(awk -F'\t' '$2 == "" { print "  " $1 }' "$work/path-owner")
[ -z "$nobody" ] || { echo "$nobody"; fail "the builds or the tests use files no package owns (installed by hand?)"; }
# Each face the tests draw in is owned by every package that has one of its files.
if [ -s "$work/faces" ]; then
    cut -f2 "$work/faces" | sort -u | owners >"$work/face-files"
    awk -F'\t' 'NR == FNR { of[$1] = $2; next }
        { n = split(of[$2], p, ","); for (i = 1; i <= n; i++) if (!(($1, p[i]) in seen)) {
              seen[$1, p[i]] = 1; owner[$1] = owner[$1] (owner[$1] == "" ? "" : ",") p[i] }
          if (!($1 in owner)) owner[$1] = "" }
        END { for (f in owner) print f "\t" owner[f] }' "$work/face-files" "$work/faces" | sort >"$work/face-owner"
    nobody=$(awk -F'\t' '$2 == "" { print "  " $1 }' "$work/face-owner")
    [ -z "$nobody" ] || { echo "$nobody"; fail "the tests draw in faces whose files no package owns (installed by hand?)"; }
    cat "$work/face-owner" >>"$work/path-owner"
    cut -f1 "$work/face-owner" | sed 's/^/test\tfile\t/' >>"$used"
fi

# The packages a fresh Debian has once a list is installed: the list, the base system (the
# packages dpkg records here as required or important, and the essential ones: a fresh
# Debian 12 records apt as important), and all they depend on. "closure <file of names>".
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Priority}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n' \
    >"$work/status"
closure() {
    awk -F'\t' -v listed="$1" -v base="${2:-yes}" '
    function bare(d) { sub(/\(.*/, "", d); sub(/\[.*/, "", d); sub(/<.*/, "", d); gsub(/[ \t]/, "", d); sub(/:.*/, "", d); return d }
    $1 ~ /^ii/ {
        p = $2; sub(/:.*/, "", p); deps[p] = deps[p] ", " $6; installed[p] = 1
        if (base == "yes" && ($3 == "required" || $3 == "important" || $4 == "yes")) want[p] = 1
        n = split($5, pr, ",")
        for (i = 1; i <= n; i++) { v = bare(pr[i]); if (v != "" && !(v in provider)) provider[v] = p }
    }
    END {
        while ((getline l < listed) > 0) if (l != "") want[l] = 1
        do {
            grew = 0
            for (p in want) {
                if (p in done) continue
                done[p] = 1
                if (!(p in installed) && (p in provider) && !(provider[p] in want)) { want[provider[p]] = 1; grew = 1 }
                m = split(deps[p], d, ",")
                for (i = 1; i <= m; i++) {
                    split(d[i], alt, "|"); q = bare(alt[1])
                    if (q != "" && !(q in want)) { want[q] = 1; grew = 1 }
                }
            }
        } while (grew)
        for (p in want) print p
    }' "$work/status" | sort -u
}
echo build-essential >"$work/toolchain-root"
closure "$work/toolchain-root" no >"$work/toolchain"

# The check of one install-deps.sh: the faults, one a line, into <faults>; the packages a list
# names that are not installed here (so that their dependencies cannot be read) are faults too.
check() { # check <install-deps.sh> <faults>
    bash "$1" build --list >"$work/list-build" 2>/dev/null && [ -s "$work/list-build" ] ||
        { echo "install-deps.sh build --list names no package" >"$2"; return; }
    bash "$1" --list >"$work/list-all" 2>/dev/null && [ -s "$work/list-all" ] ||
        { echo "install-deps.sh --list names no package" >"$2"; return; }
    closure "$work/list-build" >"$work/have-build"
    closure "$work/list-all" >"$work/have-all"
    awk -F'\t' -v owners="$work/path-owner" -v hb="$work/have-build" -v ha="$work/have-all" \
        -v nb="$work/list-build" -v na="$work/list-all" -v tc="$work/toolchain" -v status="$work/status" '
        BEGIN {
            while ((getline l < owners) > 0) { split(l, f, "\t"); of[f[1]] = f[2] }
            while ((getline l < hb) > 0) have["build", l] = 1
            while ((getline l < ha) > 0) have["test", l] = 1
            while ((getline l < nb) > 0) { named["build", l] = 1; named["test", l] = 1 }
            while ((getline l < tc) > 0) toolchain[l] = 1
            while ((getline l < status) > 0) { split(l, f, "\t"); if (f[1] ~ /^ii/) { p = f[2]; sub(/:.*/, "", p); installed[p] = 1 } }
            while ((getline l < na) > 0) { named["test", l] = 1; if (!(l in installed)) print l ": not installed here" }
        }
        {
            set = $1; how = $2; path = $3; n = split(of[path], o, ","); ok = 0; direct = 0
            for (i = 1; i <= n; i++) {
                if ((set, o[i]) in have) ok = 1
                if (((set, o[i]) in named) || (o[i] in toolchain)) direct = 1
            }
            what = (set == "build") ? "make package" : "make test"
            if (!ok) print of[path] ": " path " (" what " uses it; nothing the list installs brings it)"
            else if (how == "direct" && !direct)
                print of[path] ": " path " (" what "\047s own code uses it; the list must name the package, not take it from another one\047s dependencies)"
        }' "$used" | sort -u >"$2"
}

checked=$(wc -l <"$work/paths")
check "$source/scripts/install-deps.sh" "$work/faults"
if [ -s "$work/faults" ]; then
    echo "install-deps.sh build names: $(tr '\n' ' ' <"$work/list-build")"
    echo "the builds and the tests use files of packages a fresh Debian does not have after install-deps.sh:"
    sed 's/^/  /' "$work/faults"
    fail "install-deps.sh lacks packages that make package or make test need"
fi
echo "every one of the $checked files make package and make test use comes from a package install-deps.sh installs"

# The cases: a copy of install-deps.sh without one package each; the check must name it.
status=0
for removed in "$@"; do
    grep -qw -- "$removed" "$source/scripts/install-deps.sh" || fail "install-deps.sh does not name $removed"
    pattern=$(printf '%s' "$removed" | sed 's/[.+]/\\&/g')
    sed -E "s/(^|[( ])$pattern([ )]|$)/\\1\\2/g" "$source/scripts/install-deps.sh" >"$work/install-deps-without.sh"
    ! bash "$work/install-deps-without.sh" --list | grep -qxF -- "$removed" || fail "$removed could not be taken out of a copy"
    check "$work/install-deps-without.sh" "$work/case-faults"
    awk -v p="$removed" '{ at = index($0, ": "); n = split(substr($0, 1, at - 1), o, ",")
                           for (i = 1; i <= n; i++) if (o[i] == p) { print; break } }' "$work/case-faults" >"$work/case-named"
    if [ -s "$work/case-named" ]; then
        echo "without $removed the check fails, naming it:"
        head -n 3 "$work/case-named" | sed 's/^/  /'
    else
        echo "FAIL: without $removed the check does not name it; it says:"
        head -n 10 "$work/case-faults" | sed 's/^/  /'
        status=1
    fi
done
exit $status
