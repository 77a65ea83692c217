#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running need, when any is missing; a script
# that needs more names it (zrs_install_missing PKG...). Sourced by the scripts; uses sudo unless
# already root.
set -euo pipefail

zrs_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev
  qt6-translations-l10n
  fonts-nanum fonts-comic-neue
  libbenchmark-dev
)

# Only the sanitizer build and the fuzzers compile with clang; its runtime alone is some 270 MB.
zrs_clang_packages=(clang libclang-rt-14-dev)

# What only the tests need (scripts/test.sh installs it).
zrs_test_packages=(
  fish zsh  # the tests of their completion
  python3  # the count of the talk lines' stock openings
  fonts-noto-cjk fonts-unfonts-core fonts-baekmuk  # the windows drawn in other Korean faces
)

zrs_install_missing() {
  local missing=()
  local pkg
  for pkg in "${zrs_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "==> All needed Debian packages are installed."
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "==> Installing Debian packages: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
}
