#!/bin/sh
# Installs what is missing, builds Zenithgram with its tests (warnings are errors) and runs
# every test: once as built, then the style checks over that build, then the Debian
# package is made and checked, then every test once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh" --tests
jobs=$(nproc)

run_suite() {
  dir=$1
  shift
  cmake -S "$top" -B "$dir" -DZENITHGRAM_BUILD_TESTS=ON -DZENITHGRAM_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
}

run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENITHGRAM_BUILD_BENCHMARKS=ON
sh "$top/scripts/check-style.sh" "$top/build"
sh "$top/scripts/package.sh" "$top/build-package" >/dev/null
python3 "$top/scripts/check_package.py" "$top"/build-package/zenithgram_*.deb
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENITHGRAM_SANITIZE=ON \
  -DZENITHGRAM_BUILD_BENCHMARKS=OFF
