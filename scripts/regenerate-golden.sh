#!/bin/sh
# Prints every golden case again with the program as it is built now,
# stores the printouts in tests/golden and shows how they changed, so that an
# intended change of the printed pages is reviewed and committed as one diff.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zenithgram
# Every case: a key script, or the arguments alone of a case without the dialogue.
for case_file in "$top"/tests/golden/*.keys "$top"/tests/golden/*.args; do
  case_name=$(basename "$case_file" | sed 's/\.[a-z]*$//')
  case "$case_file" in
    *.args) [ -e "$top/tests/golden/$case_name.keys" ] && continue ;;
  esac
  python3 "$top/tests/golden/check_printout.py" "$build/app/zenithgram" "$top/tests/golden" \
    "$case_name" --regenerate
done
cd "$top"
if git diff --quiet -- tests/golden && [ -z "$(git status --porcelain -- tests/golden)" ]; then
  echo "The golden printouts are unchanged."
  exit 0
fi
git status --short -- tests/golden
git --no-pager diff --stat -- tests/golden
git --no-pager diff --text -- tests/golden
