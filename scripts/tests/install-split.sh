#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Which Debian packages each set-up command asks apt-get for on a machine that has none: the run
# command only what building and running need, clang and its runtime only with the sanitizer
# pass and the fuzzers. apt-get, dpkg-query and sudo are stand-ins that record the request and
# stop the script right there, so nothing is installed or built.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT

cat >"$fake/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
# apt-get gets its arguments through sudo and env when not root.
cat >"$fake/apt-get" <<'STUB'
#!/bin/sh
case "$*" in
  *" update "* | *" update") exit 0 ;;
esac
echo " $* " >"$ZRS_FAKE_LOG"
exit 3
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$fake/sudo"
chmod +x "$fake"/*

failures=0
# command, packages it must ask for, packages it must not
check() {
  local script="$1" want="$2" unwanted="$3" args=()
  read -r -a args <<<"$script"
  export ZRS_FAKE_LOG="$fake/log"
  rm -f "$ZRS_FAKE_LOG"
  PATH="$fake:$PATH" bash "$root/scripts/${args[0]}" "${args[@]:1}" >/dev/null 2>&1 || true
  if [ ! -f "$ZRS_FAKE_LOG" ]; then
    echo "FAIL $script: asked apt-get for nothing"
    failures=$((failures + 1))
    return
  fi
  local pkg
  for pkg in $want; do
    if [[ "$(cat "$ZRS_FAKE_LOG")" != *" $pkg "* ]]; then
      echo "FAIL $script: does not install $pkg"
      failures=$((failures + 1))
    fi
  done
  for pkg in $unwanted; do
    if [[ "$(cat "$ZRS_FAKE_LOG")" == *" $pkg "* ]]; then
      echo "FAIL $script: installs $pkg, which it does not need"
      failures=$((failures + 1))
    fi
  done
}

check "run.sh" "qt6-base-dev qt6-translations-l10n fonts-nanum" \
  "clang libclang-rt-14-dev fonts-noto-cjk fish zsh"
check "test.sh" "qt6-base-dev qt6-translations-l10n fonts-noto-cjk fonts-unfonts-core fonts-baekmuk fish zsh" \
  "clang libclang-rt-14-dev"
check "test.sh --sanitize" "qt6-base-dev clang libclang-rt-14-dev" ""
check "fuzz.sh 1" "clang libclang-rt-14-dev" ""
exit $((failures > 0))
