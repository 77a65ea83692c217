#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the viewer as whole new processes, against five floors built beside it in the same
# run: an empty window of the same size; the cheapest window showing the same kinds of text; the
# viewer's first frame (only the controls it shows, built straight with the toolkit); that first
# frame from a program file carrying the viewer's built-in content (the first koma's face and
# values and the names read from there); and a window with all of the viewer's controls (same kinds, count, places and sizes, the
# hidden ones too). What the viewer costs beyond the first-frame floors is its own.
# Each program runs under a private Xvfb on the xcb platform, on a display number the server
# picks itself (so that runs on a shared machine never meet), and is ended by a preloaded probe
# right after the first frame of its window has been handed to the X server. Wall time is taken
# twice: on the bare X server, and under a window manager (openbox), which a window waits for
# before it is mapped.
#
#   bench/startup.sh [--runs N] [--callgrind-runs N] [--keep DIR]
#
# Figures: instructions (callgrind, the median of --callgrind-runs, 3 by default; stable where
# wall time is not), the median wall time of --runs rounds (31), the median peak resident size,
# and the private dirty memory at the first frame (median of 3): the memory the process alone
# owns (the window's picture, shared with the X server, not counted).
# Before every measured run the built programs are dropped from the page cache, so that each run
# reads them as a first start after boot would and their pages are mapped the same way every
# time; left in the cache, how the kernel happens to hold them moves the resident size by a third
# of a MiB. The toolkit's own libraries and the fonts stay cached, as on any desktop.
# The resident size also counts the pages of code, fonts and read-only data the process maps
# from files. What counts is the ratio to the floors; absolute figures move with the machine and
# its font caches, and wall time with whatever else the machine is doing: the programs take turns
# run by run so that such drift moves them alike.
# --keep DIR leaves the callgrind profiles there for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

runs=31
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

zrs_install_missing valgrind xvfb openbox x11-utils
echo "==> Building the viewer, the floors, the probe and the runner (preset default)"
cmake --preset default -DZRS_BENCHMARKS=ON >/dev/null
cmake --build --preset default -j "$(nproc)" \
  --target zrs-koma-info floor_empty floor_text floor_first_frame floor_content floor_controls \
  startup_probe \
  run_cold >/dev/null
build=build/default
probe=$PWD/$build/bench/libstartup_probe.so
runner=$PWD/$build/bench/run_cold

work=$(mktemp -d)
xvfb_pid=
openbox_pid=
stop() { [ -z "$1" ] || { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }; }
cleanup() {
  stop "$openbox_pid"
  stop "$xvfb_pid"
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

keys=(viewer text-floor first-frame-floor content-floor controls-floor empty-floor)
declare -A title=([viewer]="Zenith Rumble Saga - 코마정보" [text-floor]=floor-text
                  [first-frame-floor]=floor-first-frame [content-floor]=floor-content
                  [controls-floor]=floor-controls [empty-floor]=floor-empty)
declare -A program=([viewer]=$PWD/$build/app/zrs-koma-info [text-floor]=$PWD/$build/bench/floor_text
                    [first-frame-floor]=$PWD/$build/bench/floor_first_frame
                    [content-floor]=$PWD/$build/bench/floor_content
                    [controls-floor]=$PWD/$build/bench/floor_controls
                    [empty-floor]=$PWD/$build/bench/floor_empty)
# The timed and the memory runs start the programs as the package installs them: stripped. Their
# debug information is never mapped, yet a cold start reads ahead far into the file on some
# kernels (the whole file, on the machine these figures come from), which would time the size of
# the debug information. The instruction counts, alike either way, come from the built programs,
# so that kept profiles name their functions.
declare -A stripped
mkdir "$work/bin"
for key in "${keys[@]}"; do
  stripped[$key]=$work/bin/$(basename "${program[$key]}")
  strip --strip-all -o "${stripped[$key]}" "${program[$key]}"
done
# Written back now: pages of a file just written are still dirty in the page cache, and would
# count as the process's own dirty memory.
sync "${stripped[@]}" "$probe"
declare -A ir wall wm_wall rss private walls wm_walls rsses wm_rsses

# Drops the program and the probe from the page cache (written back above, so nothing stays).
evict() { for file in "$1" "$probe"; do dd if="$file" iflag=nocache count=0 status=none; done; }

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
    evict "${stripped[$key]}"
    run_env "${title[$key]}" env ZRS_PROBE_SMAPS="$work/$key.smaps" "${stripped[$key]}"
    # Private mappings only: the window's shared-memory picture lies with the X server.
    dirty+=("$(awk '/^[0-9a-f]+-[0-9a-f]+ / { private = substr($2, 4, 1) == "p" }
                    /^Private_Dirty:/ && private { kib += $2 } END { print kib }' "$work/$key.smaps")")
  done
  private[$key]=$(printf '%s\n' "${dirty[@]}" | median)
done

# Wall time and peak resident size: the programs take turns, run by run, so that a machine
# getting faster or slower over the minute of measuring moves every program alike.
rounds() { # rounds WALLS RSSES: $runs rounds into those arrays
  local -n into_walls=$1 into_rsses=$2
  for i in $(seq "$runs"); do
    for key in "${keys[@]}"; do
      evict "${stripped[$key]}"
      line=$(run_env "${title[$key]}" "$runner" 1 "${stripped[$key]}")
      into_walls[$key]+="$(sed -E 's/.*wall_ms=([0-9.]+).*/\1/' <<<"$line") "
      into_rsses[$key]+="$(sed -E 's/.*rss_kib=([0-9]+).*/\1/' <<<"$line") "
    done
  done
}
of() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | median; }
echo "==> wall time and resident size, $runs rounds on the bare X server"
rounds walls rsses
echo "==> wall time, $runs rounds under openbox"
DISPLAY=$display openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  DISPLAY=$display xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
DISPLAY=$display xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id' \
  || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
rounds wm_walls wm_rsses # the resident size is taken from the bare server
for key in "${keys[@]}"; do
  wall[$key]=$(of "${walls[$key]}")
  wm_wall[$key]=$(of "${wm_walls[$key]}")
  rss[$key]=$(of "${rsses[$key]}")
done

echo
printf '%-18s %14s %10s %12s %14s %13s\n' program "instructions" "wall ms" "openbox ms" \
  "peak RSS MiB" "private MiB"
for key in "${keys[@]}"; do
  awk -v k="$key" -v i="${ir[$key]}" -v w="${wall[$key]}" -v o="${wm_wall[$key]}" \
    -v r="${rss[$key]}" -v p="${private[$key]}" \
    'BEGIN { printf "%-18s %14.1fM %10.1f %12.1f %14.1f %13.1f\n", k, i / 1e6, w, o, r / 1024, p / 1024 }'
done
echo
figures() { # figures A B: A's figures against B's, as awk variables
  echo -v i="${ir[$1]}" -v fi="${ir[$2]}" -v w="${wall[$1]}" -v fw="${wall[$2]}" \
    -v o="${wm_wall[$1]}" -v fo="${wm_wall[$2]}" -v r="${rss[$1]}" -v fr="${rss[$2]}" \
    -v p="${private[$1]}" -v fp="${private[$2]}"
}
ratio() { # ratio A B
  # shellcheck disable=SC2046
  awk -v a="$1" -v b="$2" $(figures "$1" "$2") \
    'BEGIN { printf "%-17s / %-17s instructions %.3f x  wall %.3f x  openbox %.3f x  peak RSS %+.2f MiB  private %+.2f MiB\n",
             a, b, i / fi, w / fw, o / fo, (r - fr) / 1024, (p - fp) / 1024 }'
}
ratio viewer text-floor
ratio viewer first-frame-floor
ratio viewer content-floor
ratio viewer controls-floor
ratio first-frame-floor text-floor
ratio content-floor text-floor
ratio controls-floor text-floor
ratio viewer empty-floor
# shellcheck disable=SC2046
awk $(figures viewer text-floor) 'function verdict(ok) { return ok ? "met" : "NOT met" } BEGIN {
    printf "goals against the text floor: instructions <= 1.25 x %s, wall <= 1.10 x %s (openbox %s),",
      verdict(i / fi <= 1.25), verdict(w / fw <= 1.10), verdict(o / fo <= 1.10)
    printf " peak RSS <= +3.0 MiB %s, private <= +0.5 MiB %s\n",
      verdict((r - fr) / 1024 <= 3.0), verdict((p - fp) / 1024 <= 0.5) }'
