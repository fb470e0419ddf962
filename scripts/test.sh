#!/bin/sh
# Installs what is missing, builds Zenithgram with its tests (warnings are errors) and runs
# every test: once as built, then the style checks over that build, then the Debian
# package is made and checked, then every test once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer.  The screen shows each step, the test summaries and
# any failure in full; the build's output goes to configure.log and build.log in each
# build folder, the tests' to ctest.log, and a log is shown only when its step fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

step() {
  echo "== $*"
}

# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"

# Every line of the tests' output but the start and the pass of each test: on a pass
# that leaves the summary, on a failure the failing tests' whole output as well.
without_passes() {
  grep -v -E -e '^ *Start +[0-9]+: ' -e '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' \
    -e '^Internal ctest changing into directory' -e '^Test project ' "$1" || true
}

run_suite() {
  dir=$1
  shift
  mkdir -p "$dir"
  step "Building $dir"
  logged "$dir/configure.log" cmake -S "$top" -B "$dir" -DZENITHGRAM_BUILD_TESTS=ON \
    -DZENITHGRAM_WERROR=ON "$@"
  logged "$dir/build.log" cmake --build "$dir" -j"$jobs"
  step "Testing $dir"
  if ! ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 >"$dir/ctest.log" 2>&1
  then
    without_passes "$dir/ctest.log" >&2
    echo "test.sh: tests failed (the whole output is in $dir/ctest.log)" >&2
    exit 1
  fi
  without_passes "$dir/ctest.log" | grep . || true
  # A run that found no test passes in ctest's eyes, not in ours.
  if ! grep -q 'tests passed, 0 tests failed out of [1-9]' "$dir/ctest.log"; then
    echo "test.sh: ctest ran no test in $dir" >&2
    exit 1
  fi
}

step "Installing what is missing"
sh "$top/scripts/install-deps.sh" --tests
run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENITHGRAM_BUILD_BENCHMARKS=ON
step "Checking the style"
sh "$top/scripts/check-style.sh" "$top/build"
step "Making and checking the Debian package"
package=$(sh "$top/scripts/package.sh" "$top/build-package")
python3 "$top/scripts/check_package.py" "$package"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENITHGRAM_SANITIZE=ON \
  -DZENITHGRAM_BUILD_BENCHMARKS=OFF
step "Every test passed"
