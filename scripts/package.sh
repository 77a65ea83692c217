#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package: a Release build of the programs (no tests, no benchmarks, the
# compiler flags Debian builds with) in build/package, turned into a .deb by CPack.
# The last line of output is the path of the .deb, so a script can install it:
#   deb="$(bash scripts/package.sh | tail -n 1)" && sudo apt install "$deb"
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# dpkg-dev for dpkg-shlibdeps and dpkg-buildflags, file for CPack to find the binaries.
zrs_install_missing dpkg-dev file

build=build/package
# A fresh configuration every time, so the flags below are the ones the package is made with.
rm -rf "$build"
echo "==> Configuring the package build"
cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF \
  -DZRS_BENCHMARKS=OFF \
  -DZRS_DEB_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
echo "==> Building"
cmake --build "$build" -j "$(nproc)"
echo "==> Packing"
log="$build/cpack.log"
(cd "$build" && cpack -G DEB) | tee "$log"
deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log" | tail -n 1)"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "package.sh: CPack made no .deb (see $log)" >&2
  exit 1
fi
echo "$deb"
