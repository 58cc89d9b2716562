#!/bin/sh
# Installs every Debian package that building, testing and running Solunex needs.
# Does nothing when all of them are already present. With --fuzz, also what the fuzzing
# build needs.
set -eu

# The browser test of the web pages drives chromium through its driver and selenium;
# bench/web/run_load.sh loads the server with wrk.
PACKAGES="build-essential cmake pkg-config git
libncurses-dev libchafa-dev libglib2.0-dev libsdl2-dev libx11-dev libpng-dev zlib1g-dev
hershey-fonts-data console-data
libcli11-dev nlohmann-json3-dev libical-dev libgtest-dev libgmock-dev libbenchmark-dev
libhowardhinnant-date-dev tzdata libtcd-dev xtide-data libcpp-httplib-dev scdoc
tmux ncurses-term kitty-terminfo libsixel-bin calcurse python3-icalendar
xvfb xdotool imagemagick
chromium chromium-driver python3-selenium
wrk"

# The libFuzzer build needs clang and its runtime; only with --fuzz.
[ "${1:-}" = "--fuzz" ] && PACKAGES="$PACKAGES clang libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
