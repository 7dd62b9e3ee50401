#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of one set, if any is missing:
#   scripts/install-deps.sh play     what building and playing the game need
#   scripts/install-deps.sh package  those and what building the Debian package needs
#   scripts/install-deps.sh test     those and what the tests and benchmarks need
set -euo pipefail

# Speak's voice and the sounds: Qt's speech and multimedia modules; the speech module's CMake
# package needs the declarative one on Debian 12.
play=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libgl-dev libxcb1-dev
    fonts-liberation
    qt6-tools-dev qt6-l10n-tools fonts-noto-cjk
    qt6-translations-l10n
    qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev qt6-multimedia-dev
)
# dpkg-shlibdeps, which finds the libraries that the package depends on.
package=(dpkg-dev)
# A virtual X server with two window managers, the tools that drive and look at its windows,
# a session bus with the accessibility bus and its Python client (what a screen reader sees),
# the validators of the installed files, clang with libFuzzer, and the layout and lint tools.
test=(
    xvfb xauth x11-utils matchbox-window-manager openbox imagemagick xdotool desktop-file-utils appstream sqlite3 libfaketime
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    clang libclang-rt-14-dev clang-format-14 clang-tidy-14
    lintian
)

case ${1:-} in
    play) packages=("${play[@]}") ;;
    package) packages=("${play[@]}" "${package[@]}") ;;
    test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
    *) echo "usage: $0 play|package|test" >&2; exit 2 ;;
esac

installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
    | awk '$NF == "installed" { print $1 }' || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
