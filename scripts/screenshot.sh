#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the windows if needed, renders them under a virtual X display as a user sees them and
# saves docs/main-window.png (koma 0), docs/talk-dialog.png (koma 170, size 6) and
# docs/about-box.png.
#   scripts/screenshot.sh [build directory]   (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zrs_install_missing xvfb xauth

build="${1:-build/default}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target grab_windows

mkdir -p docs
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  "$build/forms/tests/grab_windows" docs
