#!/bin/sh
# Installs the Debian packages Zenithgram needs to build and run it, with
# --package also to make its Debian package, with --tests also to test it (the
# tests make the package too), when any is missing.  Needs root (or sudo) only
# when something has to be installed.
set -eu

PACKAGES="g++ cmake make pkg-config libncurses-dev libdeflate-dev libcups2-dev libswe-dev swe-basic-data"
TEST_PACKAGES="zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev cups cups-client cups-filters poppler-utils
qpdf python3 python3-pyte tmux liberfa-dev clang-format clang-tidy shellcheck pyflakes3"
PACKAGE_PACKAGES="dpkg-dev file"

wanted="$PACKAGES"
case "${1:-}" in
  --package) wanted="$PACKAGES $PACKAGE_PACKAGES" ;;
  --tests) wanted="$PACKAGES $PACKAGE_PACKAGES $TEST_PACKAGES" ;;
esac

missing=""
for package in $wanted; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
$as_root apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
