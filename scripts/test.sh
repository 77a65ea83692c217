#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test, headless.
#   scripts/test.sh             the normal build (build/default)
#   scripts/test.sh --sanitize  the same suite built with clang, under AddressSanitizer +
#                               UndefinedBehaviorSanitizer (build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

preset=default
extra=("${zrs_test_packages[@]}")
if [ "${1:-}" = "--sanitize" ]; then
  preset=asan
  extra+=("${zrs_clang_packages[@]}")
fi

zrs_install_missing "${extra[@]}"
echo "==> Configuring (preset $preset)"
cmake --preset "$preset"
echo "==> Building"
cmake --build --preset "$preset" -j "$(nproc)"
echo "==> Running the tests"
ctest --preset "$preset" -j "$(nproc)"
