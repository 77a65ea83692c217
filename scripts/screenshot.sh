#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the windows if needed, renders them under a virtual X display as a user sees them and
# saves docs/main-window.png (koma 0), docs/talk-dialog.png (koma 170, size 6),
# docs/about-box.png, docs/no-result.png (a name that finds nothing, "사쓰케"), and
# docs/place-browser.png and docs/place-browser-hidden.png (the place browser at the planet
# 드래곤볼 and at the hidden planet of koma 118); then the main window under Noto Sans CJK KR
# and under a dark palette, the ability drop-down list open, and the font notice on a desktop
# without any Hangul face.
#   scripts/screenshot.sh [build directory]   (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zrs_install_missing xvfb xauth fonts-noto-cjk

build="${1:-build/default}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target grab_windows grab_readability

mkdir -p docs
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  bash -c '
    set -e
    "$1/forms/tests/grab_windows" docs
    for scene in noto dropdown dark; do "$1/forms/tests/grab_readability" docs "$scene"; done
    FONTCONFIG_FILE="$PWD/forms/tests/no-hangul-fonts.conf" \
      "$1/forms/tests/grab_readability" docs notice
  ' screenshot "$build"
