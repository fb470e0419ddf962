# shellcheck shell=sh
# Sourced by the scripts that build: runs a command with its output in a log file,
# and shows the log and ends the script when the command fails.
#   logged LOG COMMAND [ARGUMENT...]
logged() {
  log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$(basename "$0"): failed: $* (its output is above and in $log)" >&2
    exit 1
  fi
}

# Runs a command in the folder $top of the sourcing script, where cmake and ctest
# find CMakePresets.json, without moving the script itself.
#   at_top COMMAND [ARGUMENT...]
at_top() {
  # shellcheck disable=SC2154
  (cd "$top" && "$@")
}

# The jobs a build or a test run takes at once: CMAKE_BUILD_PARALLEL_LEVEL, which
# cmake --build reads too, else one per processor.
# shellcheck disable=SC2034
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
