#!/bin/sh
# Checks the style of every tracked C++ file: the layout against .clang-format, then
# the findings of clang-tidy (.clang-tidy) over every translation unit of a build.
# Any difference or finding fails.  Usage: sh scripts/check-style.sh [BUILD_DIR]
# (default build/, configured here when it has no compile_commands.json yet).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
cd "$top"

echo "clang-format: checking the layout"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$top" -B "$build" -DZENITHGRAM_BUILD_TESTS=ON >/dev/null
fi
tidy_runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
echo "clang-tidy: checking every translation unit of $build"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Only the findings are worth showing, not the counts of suppressed system-header warnings.
if ! "$tidy_runner" -p "$build" -j"$(nproc)" -quiet >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
      -e '^Use -header-filter' -e '^clang-tidy-[0-9]* ' >&2 || true
  echo "clang-tidy: findings above" >&2
  exit 1
fi
