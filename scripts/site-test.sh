#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page (`zrs-koma site`) in a real browser: Debian's Chromium, headless, driven through
# chromium-driver by python3-selenium, with axe-core from the npm registry for the accessibility
# checks. Every search, detail and talk line is compared with the companion's answers; the
# page's own timings are printed as figures.
#   scripts/site-test.sh                  build/default, then the test (about a minute)
#   scripts/site-test.sh --screenshots    also remake docs/site-*.png for the README
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

zrs_install_missing chromium chromium-driver python3-selenium
# npm from Debian, unless a Node.js that brings its own npm is installed already.
if ! command -v npm >/dev/null; then
  zrs_install_missing nodejs npm
fi
echo "==> Building the companion and the page"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zrs_site

echo "==> axe-core (npm ci)"
(cd cli/tests/site && npm ci --no-audit --no-fund --loglevel=error)

shots=()
if [ "${1:-}" = "--screenshots" ]; then
  shots=(--screenshots docs)
fi
# Debian's Python, which has the selenium package, whatever python3 is first on PATH.
/usr/bin/python3 cli/tests/site/site_test.py \
  --companion build/default/cli/zrs-koma \
  --page build/default/site/zrs-koma-info.html \
  --axe cli/tests/site/node_modules/axe-core/axe.min.js "${shots[@]}"
