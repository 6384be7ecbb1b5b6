#!/bin/sh
# `make package` on a minimal Debian 12 (a container image, debootstrap's minbase, a server
# install: the packages of priority "required" and the essential ones) installs everything
# it then uses: every file the package build reads or runs here belongs to a package that
# `install-deps.sh build` names, or that one of those depends on (first alternatives, as apt
# takes them without recommends), or to the minimal system itself. What the build uses is
# read from `make package`'s own configuration: the programs of its cache (compiler, linker,
# build tool, strip and their kin), the files its build steps name (libraries, headers, Qt's
# tools, the CMake modules read), and the programs CPack's Debian generator looks for.
# Usage: package_build_deps_test.sh <cmake> <source folder>
cmake="$1" source="$2"
for tool in dpkg-query awk readlink; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -q '^package: *build-deps' "$source/Makefile" || fail "make package does not install the build packages first"
grep -q '^build-deps:' "$source/Makefile" && grep -A1 '^build-deps:' "$source/Makefile" | grep -q 'install-deps.sh build' ||
    fail "make build-deps does not run install-deps.sh build"
listed=$(bash "$source/scripts/install-deps.sh" build --list) || fail "install-deps.sh build --list failed"
[ -n "$listed" ] || fail "install-deps.sh build names no package"

# The configuration `make package` builds with.
options=$(sed -n 's/^PACKAGE_OPTIONS *= *//p' "$source/Makefile")
build="$work/build"
# shellcheck disable=SC2086
"$cmake" -S "$source" -B "$build" -G Ninja $options >"$work/configure.log" 2>&1 ||
    { tail -n 20 "$work/configure.log"; fail "the configuration of make package failed"; }

# What the package build uses, one path a line.
{
    # The programs the cache holds (those the build and CPack's strip run).
    sed -n 's/^[A-Za-z0-9_]*:FILEPATH=\(\/.*\)$/\1/p' "$build/CMakeCache.txt" | while read -r f; do
        [ -f "$f" ] && [ -x "$f" ] && case "$f" in *.so | *.so.*) ;; *) echo "$f" ;; esac
    done
    # The files of the system the build steps and the configuration's re-run name.
    grep -oE '(^|[ =])/usr/[^ :"'\'']+' "$build/build.ninja" | sed 's/^[ =]//' | while read -r f; do
        [ -e "$f" ] && echo "$f"
    done
    # The programs CPack's Debian generator looks for, by name, as it looks for them.
    root=$(sed -n 's/^CMAKE_ROOT:INTERNAL=//p' "$build/CMakeCache.txt")
    generator="$root/Modules/Internal/CPack/CPackDeb.cmake"
    [ -f "$generator" ] || generator="$root/Modules/CPackDeb.cmake"
    [ -f "$generator" ] || { echo "MISSING-GENERATOR $root"; exit 0; }
    sed -n 's/.*find_program([A-Za-z0-9_]* *\(NAMES \)\{0,1\}\([A-Za-z0-9_.+-]*\).*/\2/p' "$generator" | sort -u |
        while read -r name; do
            p=$(command -v "$name") && echo "$p" || echo "MISSING-PROGRAM $name"
        done
} | sort -u >"$work/used"
grep -q '^MISSING-GENERATOR' "$work/used" && fail "CMake has no Debian generator: $(grep MISSING-GENERATOR "$work/used")"
# A program CPack looks for that is missing here is missing from the test machine too, and
# the package built by the tests shows that it was found there: this is a fault of the list.
missing=$(sed -n 's/^MISSING-PROGRAM //p' "$work/used")
[ -z "$missing" ] || fail "CPack's Debian generator looks for programs that are not installed: $missing"
[ -s "$work/used" ] || fail "the package build names no file of the system"
grep -q "/file$" "$work/used" || fail "CPack's Debian generator no longer looks for file (the test reads it wrongly)"

# The packages a minimal Debian holds once install-deps.sh build has run: the listed ones,
# the required and essential ones, and everything they depend on.
# shellcheck disable=SC2086
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Priority}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' -v listed="$(echo $listed)" '
    function bare(d) { sub(/\(.*/, "", d); sub(/\[.*/, "", d); sub(/<.*/, "", d); gsub(/[ \t]/, "", d); sub(/:.*/, "", d); return d }
    $1 ~ /^ii/ {
        p = $2; sub(/:.*/, "", p); deps[p] = deps[p] ", " $6; installed[p] = 1
        if ($3 == "required" || $4 == "yes") want[p] = 1
        n = split($5, pr, ",")
        for (i = 1; i <= n; i++) { v = bare(pr[i]); if (v != "" && !(v in provider)) provider[v] = p }
    }
    END {
        n = split(listed, l, " "); for (i = 1; i <= n; i++) want[l[i]] = 1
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
    }' | sort -u >"$work/minimal"

# The package of every path (a link taken to its target; on a merged /usr, dpkg may know a
# program by its /bin or /sbin name), asked of dpkg in one go.
while read -r f; do
    real=$(readlink -f "$f")
    printf '%s\t%s\n%s\t%s\n%s\t%s\n' "$f" "$f" "$f" "$real" "$f" "${real#/usr}"
done <"$work/used" >"$work/candidates"
cut -f2 "$work/candidates" | sort -u | tr '\n' '\0' | xargs -0 dpkg-query -S 2>/dev/null >"$work/owners"
awk -F'\t' -v owners="$work/owners" -v minimal="$work/minimal" -v faults="$work/faults" '
    BEGIN {
        while ((getline line < minimal) > 0) have[line] = 1
        while ((getline line < owners) > 0) {
            at = index(line, ": "); if (at == 0) continue
            path = substr(line, at + 2); list = substr(line, 1, at - 1); gsub(/ /, "", list)
            of[path] = (path in of) ? of[path] "," list : list
        }
        printf "" > faults
    }
    { if ($2 in of) { known[$1] = 1; split(of[$2], o, ","); for (i in o) { sub(/:.*/, "", o[i]); if (index(mine[$1] " ", " " o[i] " ") == 0) mine[$1] = mine[$1] " " o[i]; if (o[i] in have) ok[$1] = 1 } } }
    END {
        for (f in known) { checked++; if (!(f in ok)) print f " (" substr(mine[f], 2) ")" > faults }
        print checked + 0
    }' "$work/candidates" >"$work/checked"
checked=$(cat "$work/checked")
[ "$checked" -gt 0 ] || fail "no file the package build uses belongs to a package"
if [ -s "$work/faults" ]; then
    echo "install-deps.sh build names: $(echo $listed)"
    echo "the package build uses files of packages a minimal Debian does not have after it:"
    sed 's/^/  /' "$work/faults"
    fail "install-deps.sh build lacks packages that make package needs"
fi
echo "every one of the $checked files make package uses is installed by install-deps.sh build on a minimal Debian"
exit 0
