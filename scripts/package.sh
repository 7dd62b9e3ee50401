#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a release build, quillery_VERSION_ARCH.deb, and says where it
# wrote it. The version is the project's (project() in CMakeLists.txt).
#   scripts/package.sh            configures and builds the release build in build/ first
#   scripts/package.sh BUILD_DIR  packages a build folder that is configured already
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
if [ $# -eq 0 ]; then
    cmake --preset release >/dev/null
    build=build
else
    build=$1
fi
cmake --build "$build"
output=$(cd "$build" && pwd)/package
rm -rf "$output"
# The files go in as root's, whoever builds; cpack writes the archive without fakeroot.
(cd "$build" && cpack -G DEB -B "$output" >/dev/null)
deb=$(ls "$output"/quillery_*.deb)
echo "Wrote $deb"
