#!/bin/sh
# lintian finds no error in the package; any warning it gives is printed.
# Usage: package_lintian_test.sh <package folder>
command -v lintian >/dev/null 2>&1 || { echo "SKIPPED: lintian is not installed"; exit 77; }
deb=$(ls "$1"/velquin_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package in $1"; exit 1; }
report=$(lintian --fail-on error "$deb" 2>&1)
status=$?
echo "$report" | grep -v 'running with root privileges'
[ "$status" -eq 0 ] || { echo "FAIL: lintian reports errors"; exit 1; }
echo "lintian: no error"
