#!/usr/bin/env bash
# Builds the window if needed, renders it under a virtual X display as it first comes up
# (koma 0 in the detail panel) and saves docs/main-window.png; then the talk koma dialog of koma
# 170 at battle-koma size 8, saved as docs/talk-dialog.png.
#   scripts/screenshot.sh [build directory]   (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/default}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target grab_mainwindow grab_talkcoma

mkdir -p docs
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  "$build/forms/tests/grab_mainwindow" docs/main-window.png
echo "saved docs/main-window.png"
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  "$build/forms/tests/grab_talkcoma" docs/talk-dialog.png 170 8
echo "saved docs/talk-dialog.png"
