#!/bin/sh
# Installs what is missing, builds Zenithgram and starts it; arguments go to the
# program (for example --printer chart.pdf).  The build's output goes to
# build/build.log and is shown only when the build fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENITHGRAM_BUILD_TESTS=OFF -DZENITHGRAM_BUILD_BENCHMARKS=OFF >/dev/null
program="$top/build/app/zenithgram"
[ -x "$program" ] || echo "Building Zenithgram (the first time takes a minute) ..."
if ! cmake --build "$top/build" --target zenithgram -j"$(nproc)" >"$top/build/build.log" 2>&1; then
  cat "$top/build/build.log" >&2
  echo "start.sh: the build failed; its output is above and in build/build.log" >&2
  exit 1
fi
exec "$program" "$@"
