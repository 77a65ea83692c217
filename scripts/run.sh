#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the viewer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

zrs_install_missing
echo "==> Configuring"
cmake --preset default
echo "==> Building"
cmake --build --preset default -j "$(nproc)" --target zrs-koma-info
echo "==> Starting ZRS 코마정보"
exec build/default/app/zrs-koma-info
