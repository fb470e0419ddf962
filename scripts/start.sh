#!/bin/sh
# Installs what is missing, builds Zenithgram and starts it; arguments go to the
# program (for example --printer chart.pdf).  The build's output goes to
# build/configure.log and build/build.log and is shown only when the build fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh"
# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"
mkdir -p "$top/build"
logged "$top/build/configure.log" at_top cmake --preset release
program="$top/build/app/zenithgram"
[ -x "$program" ] || echo "Building Zenithgram (the first time takes a minute) ..."
logged "$top/build/build.log" at_top cmake --build --preset release -j"$jobs"
exec "$program" "$@"
