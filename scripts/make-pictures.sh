#!/bin/sh
# Makes the README's pictures again from the program as built, so that they show
# what it does today: the title screen and a screen of the reading (drawn from a
# pseudo-terminal by scripts/draw_screen.py), the star chart's PDF page (rendered by
# pdftoppm) into docs/pictures/, and the first lines of the positions as CSV into
# the README between its two positions markers.  Review the change with git diff.
# Usage: sh scripts/make-pictures.sh [BUILD_DIR] (default build/).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
sh "$top/scripts/install-deps.sh" --pictures
# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"
mkdir -p "$build"
[ -f "$build/CMakeCache.txt" ] || logged "$build/configure.log" at_top cmake --preset release -B "$build"
logged "$build/build.log" cmake --build "$build" --target zenithgram -j"$jobs"
program="$build/app/zenithgram"
pictures="$top/docs/pictures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$pictures"

# Title key, 5 March 1955, the name Ada Byron, yes, and option 5: the reading.
/usr/bin/python3 "$top/scripts/draw_screen.py" "$program" '' 'F E A T U R E S' "$pictures/title.png"
/usr/bin/python3 "$top/scripts/draw_screen.py" "$program" 'x55\r3\r5\rYAda Byron\rY5' 'Sun Sign' \
  "$pictures/reading.png"

"$program" --birth 1955-03-05 --name "Ada Byron" --report chart --printer "$work/chart.pdf" -q
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/chart.pdf" "$pictures/star-chart"

# The header and the first bodies, between the markers (which stay).
"$program" --birth 1955-03-05 --name "Ada Byron" --report positions | head -n 5 >"$work/positions"
awk -v lines="$work/positions" '
  /^<!-- positions: / { print; print "```"; while ((getline line < lines) > 0) print line; print "```"; skip = 1; next }
  /^<!-- end of positions -->/ { skip = 0 }
  !skip { print }' "$top/README.md" >"$work/README.md"
cp "$work/README.md" "$top/README.md"
echo "The pictures are in docs/pictures/ and README.md; see what changed with git status and git diff."
