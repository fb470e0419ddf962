#!/bin/sh
# How a batch of full reports speeds up with --jobs: the same rows to one text
# file and to one PDF for 1, 2, 4 and 8 workers and every core, each figure the
# best of RUNS rounds (default 2) that take the workers' numbers in turn, so that
# a busy moment of the machine falls on all of them alike; and the peak memory
# of 1,000 and of the full count of rows on every core.
#   sh bench/batch_scaling.sh [BINARY] [ROWS]     (default: build/app/zenithgram 200000)
set -eu
binary=${1:-build/app/zenithgram}
rows=${2:-200000}
runs=${RUNS:-2}
cores=$(nproc)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

batch() {
  awk -v rows="$1" 'BEGIN {
    print "date,name,report"
    for (i = 0; i < rows; i++)
      printf "%04d-%02d-%02d,PERSON %d,full\n", 1900 + (i * 37) % 101, i % 12 + 1, (i * 11) % 28 + 1, i
  }' > "$2"
}

# Seconds and peak KiB of one run: jobs, rows file, destination.
timed() {
  rm -f "$3"
  started=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$scratch/time" "$binary" -q --jobs "$1" --batch "$2" --printer "$3"
  ended=$(date +%s%N)
  awk -v a="$started" -v b="$ended" -v k="$(cat "$scratch/time")" \
    'BEGIN { printf "%.3f %d\n", (b - a) / 1e9, k }'
}

batch "$rows" "$scratch/rows.csv"
batch 1000 "$scratch/small.csv"
echo "$rows full reports, best of $runs rounds; $cores cores; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$runs"); do
  for jobs in 1 2 4 8 "$cores"; do
    for kind in txt pdf; do
      # shellcheck disable=SC2046  # the two figures, split into the arguments
      set -- $(timed "$jobs" "$scratch/rows.csv" "$scratch/out.$kind")
      echo "$round $jobs $kind $1 $2" >> "$scratch/times"
    done
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk '{ key = $2 " " $3; if (!(key in best) || $4 < best[key]) best[key] = $4 }
  END {
    printf "| --jobs | text file (s) | speed-up | PDF (s) | speed-up |\n|---|---|---|---|---|\n"
    n = split("1 2 4 8 '"$cores"'", jobs, " ")
    for (i = 1; i <= n; i++) {
      j = jobs[i]
      if (seen[j]++) continue
      printf "| %s | %.2f | %.2f x | %.2f | %.2f x |\n", j, best[j " txt"], best["1 txt"] / best[j " txt"],
        best[j " pdf"], best["1 pdf"] / best[j " pdf"]
    }
  }' "$scratch/times"
for size in small rows; do
  # shellcheck disable=SC2046  # the two figures, split into the arguments
  set -- $(timed "$cores" "$scratch/$size.csv" "$scratch/out.txt")
  echo "peak memory, $(wc -l < "$scratch/$size.csv") lines to a text file on $cores workers: $2 KiB"
done
