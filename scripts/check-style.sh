#!/bin/sh
# Checks the style of every source file in the tree: the C++ layout against
# .clang-format, the shell scripts with shellcheck, the Python with pyflakes3, then
# the findings of clang-tidy (.clang-tidy) over every translation unit of a build.
# The files are those git knows (tracked, or new and not ignored), or without git
# every file under the top but the build folders.  Any difference or finding fails,
# and so does a kind of file of which none is found: a check of nothing proves
# nothing.  Usage: sh scripts/check-style.sh [BUILD_DIR] (default build/, configured
# here when it has no compile_commands.json yet).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
cd "$top"
failed=""

# Paths relative to the top, one a line; the tree's names hold no blanks.
tree_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard | while read -r path; do
      [ -f "$path" ] && echo "$path"
    done
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'
  fi
}

# Files named NAME.EXTENSION, and files without an extension whose first line
# starts the interpreter matched by SHEBANG.
files_of_kind() {
  extension=$1
  shebang=$2
  echo "$files" | grep "\.$extension\$" || true
  echo "$files" | grep -v '\.[^/]*$' | while read -r path; do
    head -n 1 "$path" | grep -q "^#!$shebang" && echo "$path"
  done
}

# Runs the tool over the listed files (one a line); fails on no file at all.
check() {
  kind=$1
  list=$2
  shift 2
  if [ -z "$list" ]; then
    echo "check-style.sh: no $kind files found under $top, so nothing was checked" >&2
    failed="$failed $kind"
    return
  fi
  echo "$1: checking the $kind files ($(echo "$list" | wc -l))"
  echo "$list" | xargs "$@" || failed="$failed $kind"
}

files=$(tree_files)
check C++ "$(echo "$files" | grep '\.\(cpp\|h\)$' || true)" clang-format --dry-run --Werror
check shell "$(files_of_kind sh '\(/bin/\|/usr/bin/env \)\(ba\)\?sh')" shellcheck
check Python "$(files_of_kind py '/usr/bin/env python3')" pyflakes3

if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$top" --preset tests -B "$build" >/dev/null
fi
units=$(grep -c '"file":' "$build/compile_commands.json" || true)
if [ "$units" -eq 0 ]; then
  echo "check-style.sh: $build/compile_commands.json lists no translation unit" >&2
  failed="$failed clang-tidy"
else
  tidy_runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
  echo "clang-tidy: checking $units translation units of $build"
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  # Only the findings are worth showing, not the counts of suppressed system-header warnings.
  if ! "$tidy_runner" -p "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -quiet >"$log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" |
      grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
        -e '^Use -header-filter' -e '^clang-tidy-[0-9]* ' >&2 || true
    echo "clang-tidy: findings above" >&2
    failed="$failed clang-tidy"
  fi
fi

if [ -n "$failed" ]; then
  echo "check-style.sh: failed:$failed" >&2
  exit 1
fi
