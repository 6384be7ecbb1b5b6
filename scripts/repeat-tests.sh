#!/usr/bin/env bash
# The tests that share the machine, run as often and as crowded as CI never runs them: those
# that start displays, stand-in X servers, Wayland compositors and print servers of their
# own, each up to 50 times, as many at once as there are processors (each must take a display
# number, port or folder no other can take meanwhile); then the whole suite three times back
# to back, as `make test` runs it. It stops at the first failure, with its output.
# Usage: scripts/repeat-tests.sh [rounds]   (50 unless given; the build folder is build, or BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-50}"
build="${BUILD_DIR:-build}"
jobs=$(nproc)
make build BUILD_DIR="$build"
echo "== the tests that share displays, ports and print servers, up to $rounds times each, $jobs at once"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -R 'PlatformChoice|StartupPlatform|Display|Wayland|Print' \
    -j "$jobs" --repeat until-fail:"$rounds" --output-on-failure --timeout 600)
for run in 1 2 3; do
    echo "== the whole suite, run $run of 3"
    make test BUILD_DIR="$build"
done
echo "== all runs passed"
