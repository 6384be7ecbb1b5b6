#!/bin/sh
# Every C++ file of the program (src/, its .cpp and .h files) is laid out as the tree's own
# .clang-format says, so the tree cannot drift from its format: `clang-format --dry-run
# -Werror` on each one, which names every file and line that is off. First the check itself
# is tried on a file of this test's own that is off, so that a clang-format which finds
# nothing cannot pass it. Skipped (77) where clang-format is not installed (Debian's
# clang-format; scripts/install-deps.sh installs it).
# Usage: source_format_test.sh <source folder>
source="$1"
command -v clang-format >/dev/null 2>&1 || { echo "SKIPPED: clang-format is not installed"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$source/.clang-format" ] || fail "the tree has no .clang-format"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source/.clang-format" "$work/.clang-format"
printf 'int  off( int a ){return a;}\n' >"$work/off.cpp"
! clang-format --dry-run -Werror "$work/off.cpp" >/dev/null 2>&1 || fail "clang-format finds nothing wrong in an off-format file"

find "$source/src" -type f \( -name '*.cpp' -o -name '*.h' \) | sort >"$work/files"
count=$(wc -l <"$work/files")
[ "$count" -gt 0 ] || fail "no source file under $source/src"
tr '\n' '\0' <"$work/files" | xargs -0 clang-format --dry-run -Werror >"$work/report" 2>&1 || {
    grep -oE '^[^:]+\.(cpp|h):' "$work/report" | sort -u | sed 's/:$//; s/^/  /'
    head -n 40 "$work/report"
    fail "files above are not laid out as .clang-format says: run clang-format -i on them"
}
echo "all $count source files of src/ are laid out as .clang-format says"
