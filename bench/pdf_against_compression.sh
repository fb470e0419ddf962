#!/bin/sh
# A PDF on one worker against compression alone: ROWS full reports (the dates of
# bench/batch_scaling.sh) to one PDF with --jobs 1, the best of RUNS runs; then
# that PDF's page contents read back and compressed page by page as the writer
# compresses them (flate_pages, the best of five rounds); and the ratio of the two.
#   sh bench/pdf_against_compression.sh [BUILD] [ROWS]     (default: build 20000)
set -eu
build=${1:-build}
rows=${2:-20000}
runs=${RUNS:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

awk -v rows="$rows" 'BEGIN {
  print "date,name,report"
  for (i = 0; i < rows; i++)
    printf "%04d-%02d-%02d,PERSON %d,full\n", 1900 + (i * 37) % 101, i % 12 + 1, (i * 11) % 28 + 1, i
}' > "$scratch/rows.csv"

best=""
for run in $(seq "$runs"); do
  rm -f "$scratch/run.pdf"
  started=$(date +%s%N)
  "$build/app/zenithgram" -q --jobs 1 --batch "$scratch/rows.csv" --printer "$scratch/run.pdf"
  ended=$(date +%s%N)
  seconds=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
  echo "run $run: $seconds s"
  best=$(awk -v a="${best:-$seconds}" -v b="$seconds" 'BEGIN { print (b < a ? b : a) }')
done

# Each page's content stream, inflated, as a 4-byte little-endian length and its bytes.
python3 - "$scratch/run.pdf" "$scratch/pages" <<'PY'
import re, struct, sys, zlib
data = open(sys.argv[1], "rb").read()
with open(sys.argv[2], "wb") as pages:
    for found in re.finditer(rb"/Length (\d+) /Filter /FlateDecode >>\r?\nstream\r?\n", data):
        start = found.end()
        page = zlib.decompress(data[start:start + int(found.group(1))])
        pages.write(struct.pack("<I", len(page)) + page)
PY
compression=$("$build/bench/flate_pages" "$scratch/pages")
echo "compression alone: $compression"
awk -v a="$best" -v b="${compression%% s*}" 'BEGIN { printf "best run %.3f s: %.2f x compression alone\n", a, a / b }'
