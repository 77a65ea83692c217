#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer,
# preset `fuzz`) and runs each for SECONDS (default 60), as many at a time as there are cores.
# Each target starts from its seed corpus in fuzz/corpus/ (copied, so the tree stays clean) and
# keeps what it learns in build/fuzz/corpus/. Prints libFuzzer's own summary of every run and
# exits non-zero if any target found a crash, a sanitizer report or a broken property; the input
# that did it is left in build/fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
targets=(split_text convert talk_cell face_stream cli_args)

zrs_install_missing "${zrs_clang_packages[@]}"
echo "==> Configuring (preset fuzz)"
cmake --preset fuzz
echo "==> Building the fuzz targets"
cmake --build --preset fuzz -j "$(nproc)"

work=build/fuzz
rm -rf "$work/findings" "$work/logs"
mkdir -p "$work/findings" "$work/logs"

run_target() {
  local target="$1" corpus="$work/corpus/$1" dict=()
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  if [ -f "fuzz/$target.dict" ]; then
    dict=(-dict="fuzz/$target.dict")
  fi
  local status=0
  "$work/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="$work/findings/$target-" "$corpus" \
    >"$work/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$work/logs/$target.status"
}

echo "==> Fuzzing ${#targets[@]} targets, $seconds s each"
parallel="$(nproc)"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_target "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  status="$(cat "$work/logs/$target.status")"
  echo "--- fuzz_$target (exit $status)"
  # libFuzzer's closing lines: the last coverage line, the run count and the final statistics.
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|^stat::' "$work/logs/$target.log" || true
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    grep -E -A12 'property broken|ERROR: |SUMMARY: |Test unit written' "$work/logs/$target.log" | head -60 || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "==> Findings in: ${failed[*]} (inputs in $work/findings/, logs in $work/logs/)" >&2
  exit 1
fi
echo "==> No findings."
