#!/bin/sh
# Installs the Debian packages Zenithgram needs to build and run it, with
# --package also to make its Debian package, with --tests also to test it (the
# tests make the package too, and print through a private CUPS scheduler), with
# --pictures also to draw the README's pictures, when any is missing.  Needs root
# (or sudo) only when something has to be installed; apt's output goes to
# build/install.log and is shown only when it fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

PACKAGES="g++ cmake make pkg-config libncurses-dev libdeflate-dev libcups2-dev libswe-dev swe-basic-data
libcairo2-dev fonts-dejavu-core tzdata libgeonames-dev"
TEST_PACKAGES="zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev cups cups-client cups-filters poppler-utils
qpdf python3 python3-pyte python3-pil chromium librsvg2-bin swetest tmux liberfa-dev clang-format clang-tidy shellcheck pyflakes3 lintian"
PACKAGE_PACKAGES="dpkg-dev file"
PICTURE_PACKAGES="poppler-utils python3 python3-pyte python3-pil fonts-dejavu-core"

wanted="$PACKAGES"
case "${1:-}" in
  --package) wanted="$PACKAGES $PACKAGE_PACKAGES" ;;
  --tests) wanted="$PACKAGES $PACKAGE_PACKAGES $TEST_PACKAGES" ;;
  --pictures) wanted="$PACKAGES $PICTURE_PACKAGES" ;;
esac

missing=""
for package in $wanted; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done
[ -z "$missing" ] && exit 0

# Without root, sudo installs them; without a sudo that lets this account, root must.
as_root=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 || ! sudo -v; then
    echo "install-deps.sh: these Debian packages are missing:$missing" >&2
    echo "install-deps.sh: they need root, and sudo is not there for this account; as root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends$missing" >&2
    exit 1
  fi
  as_root="sudo"
fi

apt_install() {
  $as_root apt-get update &&
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends "$@"
}

# shellcheck source=scripts/logged.sh
. "$top/scripts/logged.sh"
made_build=""
[ -d "$top/build" ] || { mkdir -p "$top/build"; made_build="$top/build"; }
echo "Installing:$missing (apt's output is in build/install.log)"
# shellcheck disable=SC2086
logged "$top/build/install.log" apt_install $missing
# Run with sudo from an account's own tree, the account keeps its build folder.
if [ -n "${SUDO_UID:-}" ]; then
  chown "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$top/build/install.log"
  [ -z "$made_build" ] || chown "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$made_build"
fi
