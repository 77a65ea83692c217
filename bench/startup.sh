#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the viewer as whole new processes, against three floors built beside it in the same
# run: an empty window of the same size, the cheapest window showing the same kinds of text, and
# a window with the viewer's controls (same kinds, count, places and sizes) built straight with
# the toolkit: what the viewer costs beyond that last one is its own.
# Each program runs under a private Xvfb on the xcb platform and is ended by a preloaded probe
# right after the first frame of its window has been handed to the X server.
#
#   bench/startup.sh [--runs N] [--callgrind-runs N] [--keep DIR]
#
# Figures: instructions (callgrind, the median of --callgrind-runs, 3 by default; stable where
# wall time is not), the median wall time of --runs (15), the median peak resident size, and the
# private dirty memory at the first frame (median of 3): the memory the process alone owns (the
# window's picture, shared with the X server, not counted).
# The resident size also counts the pages of code, fonts and read-only data the process maps
# from files; the kernel maps those in chunks around each page touched, so that figure moves
# with how the files lie in the page cache. What
# counts is the ratio to the floors; absolute figures move with the machine and its font caches.
# --keep DIR leaves the callgrind profiles there for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

runs=15
callgrind_runs=3
keep=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --callgrind-runs) callgrind_runs=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "usage: bench/startup.sh [--runs N] [--callgrind-runs N] [--keep DIR]" >&2; exit 2 ;;
  esac
done

zrs_install_missing valgrind xvfb
echo "==> Building the viewer, the floors, the probe and the runner (preset default)"
cmake --preset default -DZRS_BENCHMARKS=ON >/dev/null
cmake --build --preset default -j "$(nproc)" \
  --target zrs-koma-info floor_empty floor_text floor_controls startup_probe run_cold >/dev/null
build=build/default
# Written back now: pages of a program just linked are still dirty in the page cache, and would
# count as the process's own dirty memory.
sync "$build/app/zrs-koma-info" "$build"/bench/floor_* "$build/bench/libstartup_probe.so"
probe=$PWD/$build/bench/libstartup_probe.so
runner=$PWD/$build/bench/run_cold

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"

# A display of its own, on the first free number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(cat "$work/display")"

# The same bare environment for every program: no session bus (the toolkit would otherwise try
# to start one), a fixed locale.
run_env() {
  local title=$1; shift
  env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 DISPLAY="$display" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    LD_PRELOAD="$probe" ZRS_PROBE_TITLE="$title" "$@"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

keys=(viewer text-floor empty-floor controls-floor)
declare -A title=([viewer]="Zenith Rumble Saga - 코마정보" [text-floor]=floor-text
                  [empty-floor]=floor-empty [controls-floor]=floor-controls)
declare -A program=([viewer]=$PWD/$build/app/zrs-koma-info [text-floor]=$PWD/$build/bench/floor_text
                    [empty-floor]=$PWD/$build/bench/floor_empty
                    [controls-floor]=$PWD/$build/bench/floor_controls)
declare -A ir wall rss private walls rsses

# Instructions and private memory: a few runs of each program.
for key in "${keys[@]}"; do
  echo "==> $key"
  run_env "${title[$key]}" "$runner" 2 "${program[$key]}" >/dev/null # warm the file and font caches
  counts=()
  for i in $(seq "$callgrind_runs"); do
    out="$work/$key.$i.callgrind"
    run_env "${title[$key]}" valgrind --tool=callgrind --callgrind-out-file="$out" \
      "${program[$key]}" 2>/dev/null
    counts+=("$(awk '/^summary:/ { print $2 }' "$out")")
    if [ -n "$keep" ]; then mkdir -p "$keep"; cp "$out" "$keep/"; fi
  done
  ir[$key]=$(printf '%s\n' "${counts[@]}" | median)
  dirty=()
  for i in 1 2 3; do
    run_env "${title[$key]}" env ZRS_PROBE_SMAPS="$work/$key.smaps" "${program[$key]}"
    # Private mappings only: the window's shared-memory picture lies with the X server.
    dirty+=("$(awk '/^[0-9a-f]+-[0-9a-f]+ / { private = substr($2, 4, 1) == "p" }
                    /^Private_Dirty:/ && private { kib += $2 } END { print kib }' "$work/$key.smaps")")
  done
  private[$key]=$(printf '%s\n' "${dirty[@]}" | median)
done

# Wall time and peak resident size: the programs take turns, run by run, so that a machine
# getting faster or slower over the minute of measuring moves every program alike.
echo "==> wall time and resident size, $runs rounds"
for i in $(seq "$runs"); do
  for key in "${keys[@]}"; do
    line=$(run_env "${title[$key]}" "$runner" 1 "${program[$key]}")
    walls[$key]+="$(sed -E 's/.*wall_ms=([0-9.]+).*/\1/' <<<"$line") "
    rsses[$key]+="$(sed -E 's/.*rss_kib=([0-9]+).*/\1/' <<<"$line") "
  done
done
for key in "${keys[@]}"; do
  wall[$key]=$(tr ' ' '\n' <<<"${walls[$key]}" | sed '/^$/d' | median)
  rss[$key]=$(tr ' ' '\n' <<<"${rsses[$key]}" | sed '/^$/d' | median)
done

echo
printf '%-14s %14s %10s %14s %13s\n' program "instructions" "wall ms" "peak RSS MiB" \
  "private MiB"
for key in "${keys[@]}"; do
  awk -v k="$key" -v i="${ir[$key]}" -v w="${wall[$key]}" -v r="${rss[$key]}" \
    -v p="${private[$key]}" \
    'BEGIN { printf "%-14s %14.1fM %10.1f %14.1f %13.1f\n", k, i / 1e6, w, r / 1024, p / 1024 }'
done
echo
ratio() { # ratio A B: A's figures against B's
  awk -v a="$1" -v b="$2" -v i="${ir[$1]}" -v fi="${ir[$2]}" -v w="${wall[$1]}" \
    -v fw="${wall[$2]}" -v r="${rss[$1]}" -v fr="${rss[$2]}" -v p="${private[$1]}" \
    -v fp="${private[$2]}" \
    'BEGIN { printf "%-14s / %-14s instructions %.3f x   wall %.3f x   peak RSS %+.1f MiB   private %+.2f MiB\n",
             a, b, i / fi, w / fw, (r - fr) / 1024, (p - fp) / 1024 }'
}
ratio viewer text-floor
ratio viewer empty-floor
ratio viewer controls-floor
ratio controls-floor text-floor
awk -v i="${ir[viewer]}" -v fi="${ir[text-floor]}" -v w="${wall[viewer]}" -v fw="${wall[text-floor]}" \
  -v r="${rss[viewer]}" -v fr="${rss[text-floor]}" 'BEGIN {
    printf "goal against the text floor: instructions <= 1.3 x %s, wall <= 1.15 x %s, RSS <= +3 MiB %s\n",
      (i / fi <= 1.3) ? "met" : "NOT met", (w / fw <= 1.15) ? "met" : "NOT met",
      ((r - fr) / 1024 <= 3) ? "met" : "NOT met" }'
