#!/bin/sh
# Installs what is missing, builds Zenithgram and starts it; arguments go to the
# program (for example --printer chart.pdf).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENITHGRAM_BUILD_TESTS=OFF -DZENITHGRAM_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$top/build" --target zenithgram -j"$(nproc)"
exec "$top/build/app/zenithgram" "$@"
