#!/bin/sh
# Measures how far both skies' longitudes are from where the bodies really were
# (ERFA's Sun, Moon and planets, and the Swiss Ephemeris's files), for every date
# from 1900 to 2000, and prints the tables of docs/accuracy.md.  Installs what is
# missing first; arguments go to the tool (--light-time takes the first table's
# planets where their light left them).  The build's output goes to
# build-benchmarks/configure.log and build.log.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh" --tests
dir="$top/build-benchmarks"
# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"
mkdir -p "$dir"
logged "$dir/configure.log" at_top cmake --preset benchmarks
logged "$dir/build.log" at_top cmake --build --preset benchmarks --target accuracy_report -j"$jobs"
exec "$dir/bench/accuracy/accuracy_report" "$@"
