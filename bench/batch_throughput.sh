#!/bin/sh
# The whole program on a batch of option-1 rows printed to a file: horoscopes per
# second and peak memory, for a small and a large batch, so that one sees the
# memory does not grow with the rows.
#   sh bench/batch_throughput.sh [BINARY] [ROWS...]     (default: build/app/zenithgram 1000 10000)
# The program's further arguments come from BATCH_ARGUMENTS, for example
#   BATCH_ARGUMENTS="--sky true" sh bench/batch_throughput.sh
set -eu
binary=${1:-build/app/zenithgram}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- 1000 10000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for rows in "$@"; do
  awk -v rows="$rows" 'BEGIN {
    print "date,name,report"
    for (i = 0; i < rows; i++)
      printf "%04d-%02d-%02d,PERSON %d,full\n", 1900 + (i * 37) % 101, i % 12 + 1, (i * 11) % 28 + 1, i
  }' > "$scratch/rows.csv"
  rm -f "$scratch/out.txt"
  # shellcheck disable=SC2086
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$binary" ${BATCH_ARGUMENTS:-} \
    --batch "$scratch/rows.csv" --printer "$scratch/out.txt"
  read -r seconds kilobytes < "$scratch/time"
  awk -v r="$rows" -v s="$seconds" -v k="$kilobytes" -v b="$(wc -c < "$scratch/out.txt")" 'BEGIN {
    printf "%6d rows: %6.2f s, %8.0f horoscopes/s, peak memory %6d KiB, %5.1f MB printed\n",
      r, s, (s > 0 ? r / s : 0), k, b / 1e6
  }'
done
