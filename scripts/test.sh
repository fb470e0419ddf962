#!/bin/sh
# Installs what is missing, builds Zenithgram with its tests (warnings are errors) and runs
# every test: once as built, then the style checks over that build, then the Debian
# package is made and checked, then every test once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer, then the batch's tests (the part that runs on several
# threads) built with ThreadSanitizer.  The builds are the presets tests, sanitize and
# tsan of CMakePresets.json.  The screen shows each step, the test summaries, a line for the
# tests that could not run here, and any failure in full; apt's output goes to
# build/install.log, the build's to configure.log and build.log in each build folder,
# the tests' to ctest.log, and a log is shown only when its step fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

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

# Builds the preset into its folder and runs its tests; ctest fails a run that
# finds no test (the presets say --no-tests=error).
run_suite() {
  preset=$1
  dir=$2
  mkdir -p "$dir"
  step "Building $dir"
  logged "$dir/configure.log" at_top cmake --preset "$preset"
  logged "$dir/build.log" at_top cmake --build --preset "$preset" -j"$jobs"
  step "Testing $dir"
  if ! at_top ctest --preset "$preset" -j"$jobs" --output-junit "$dir/ctest.xml" \
    >"$dir/ctest.log" 2>&1; then
    without_passes "$dir/ctest.log" >&2
    echo "test.sh: tests failed (the whole output is in $dir/ctest.log)" >&2
    exit 1
  fi
  without_passes "$dir/ctest.log" | grep . || true
  skips=$(python3 "$top/scripts/skipped_tests.py" "$dir/ctest.xml")
  [ -z "$skips" ] || { echo "$skips"; skipped=yes; }
}

skipped=""

step "Installing what is missing"
sh "$top/scripts/install-deps.sh" --tests
run_suite tests "$top/build"
step "Checking the style"
sh "$top/scripts/check-style.sh" "$top/build"
step "Making and checking the Debian package"
package=$(sh "$top/scripts/package.sh" "$top/build-package")
python3 "$top/scripts/check_package.py" "$package"
run_suite sanitize "$top/build-sanitize"
# The batch's threads: its unit tests and its end-to-end suites, on the program
# built with ThreadSanitizer, which fails a test at the first race it sees.
tsan="$top/build-tsan"
mkdir -p "$tsan"
step "Building $tsan"
logged "$tsan/configure.log" at_top cmake --preset tsan
logged "$tsan/build.log" at_top cmake --build --preset tsan -j"$jobs" --target test_batch \
  zenithgram zenithgram-sky zenithgram-cups
step "Testing the batch's threads in $tsan"
TSAN_OPTIONS="halt_on_error=1:suppressions=$top/tests/support/thread_suppressions.txt" \
  logged "$tsan/test_batch.log" "$tsan/tests/test_batch"
if ! at_top ctest --preset tsan -j"$jobs" -R '^e2e_batch' >"$tsan/ctest.log" 2>&1; then
  without_passes "$tsan/ctest.log" >&2
  echo "test.sh: the batch's tests failed under ThreadSanitizer (see $tsan/ctest.log)" >&2
  exit 1
fi
without_passes "$tsan/ctest.log" | grep . || true
if [ -n "$skipped" ]; then
  step "Every test that could run here passed (the skipped ones are named above)"
else
  step "Every test passed"
fi
