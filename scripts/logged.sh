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
