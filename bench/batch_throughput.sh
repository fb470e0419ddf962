#!/bin/sh
# The whole program on a batch of option-1 rows printed to a text file, to a PDF
# and to /dev/null: horoscopes per second and peak memory, for a small and a large
# batch, so that one sees the memory does not grow with the rows.  Each figure is
# the best of RUNS runs (default 3), which is what the machine can do when nothing
# else wants it.
#   sh bench/batch_throughput.sh [BINARY] [ROWS...]     (default: build/app/zenithgram 1000 10000)
# The program's further arguments come from BATCH_ARGUMENTS, for example
#   BATCH_ARGUMENTS="--sky true" sh bench/batch_throughput.sh
set -eu
binary=${1:-build/app/zenithgram}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- 1000 10000
runs=${RUNS:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for rows in "$@"; do
  awk -v rows="$rows" 'BEGIN {
    print "date,name,report"
    for (i = 0; i < rows; i++)
      printf "%04d-%02d-%02d,PERSON %d,full\n", 1900 + (i * 37) % 101, i % 12 + 1, (i * 11) % 28 + 1, i
  }' > "$scratch/rows.csv"
  for destination in out.txt out.pdf /dev/null; do
    case $destination in /*) target=$destination ;; *) target=$scratch/$destination ;; esac
    best=
    for _ in $(seq "$runs"); do
      [ "$target" = /dev/null ] || rm -f "$target"
      # time's own clock counts hundredths, too coarse for a batch of a fifth of a
      # second: the wall time comes from the nanosecond clock around it.
      started=$(date +%s%N)
      # shellcheck disable=SC2086
      /usr/bin/time -f "%M" -o "$scratch/time" "$binary" ${BATCH_ARGUMENTS:-} \
        --batch "$scratch/rows.csv" --printer "$target"
      ended=$(date +%s%N)
      seconds=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
      read -r kilobytes < "$scratch/time"
      if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$seconds
        memory=$kilobytes
      fi
    done
    size=0
    [ "$target" = /dev/null ] || size=$(wc -c < "$target")
    awk -v r="$rows" -v d="$destination" -v s="$best" -v k="$memory" -v b="$size" 'BEGIN {
      printf "%6d rows to %-9s %7.3f s, %8.0f horoscopes/s, peak memory %6d KiB, %6.1f MB written\n",
        r, d":", s, (s > 0 ? r / s : 0), k, b / 1e6
    }'
  done
done
