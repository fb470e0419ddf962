#!/bin/sh
# Builds the Debian package zenithgram_VERSION_ARCH.deb from the install rules:
# the program, its printer and sky modules, the manual page, the bash completion,
# the changelog and the copyright file.  It is written into the folder given as the
# argument, by default the top of the working copy; install it with
# `sudo apt install ./zenithgram_*.deb`.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-$top}"
out=$(cd "${1:-$top}" && pwd)
sh "$top/scripts/install-deps.sh" --package
build="$top/build-package"

# Built by the preset package, installed under /usr; the package's files are stripped.
# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"
mkdir -p "$build"
logged "$build/configure.log" at_top cmake --preset package
logged "$build/build.log" at_top cmake --build --preset package -j"$jobs"
rm -f "$build"/zenithgram_*.deb
# The single quotes are meant: the inner shell expands its own argument.
# shellcheck disable=SC2016
logged "$build/cpack.log" sh -c 'cd "$1" && cpack -G DEB' sh "$build"
for package in "$build"/zenithgram_*.deb; do
  [ "$out" = "$build" ] || mv -f "$package" "$out/"
  echo "$out/$(basename "$package")"
done
