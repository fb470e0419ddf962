#!/bin/sh
# Measures how far both skies' longitudes are from where the bodies really were
# (ERFA's Sun, Moon and planets, and the Swiss Ephemeris's files), for every date
# from 1900 to 2000, and prints the tables of docs/accuracy.md.  Installs what is
# missing first; arguments go to the tool (--light-time takes the first table's
# planets where their light left them).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh" --tests
dir="$top/build-accuracy"
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENITHGRAM_BUILD_TESTS=OFF -DZENITHGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$dir" --target accuracy_report -j"$(nproc)" >&2
exec "$dir/bench/accuracy/accuracy_report" "$@"
