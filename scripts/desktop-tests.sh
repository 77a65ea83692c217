#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The viewer on real desktops, each started here and stopped again by its process id:
#   - a Wayland compositor (weston, headless, in a private runtime directory): every window
#     asked to maximise and to minimise the way Qt's caption bar asks keeps its size and stays
#     up, the program stays alive, and the real program's Wayland app id is the desktop id;
#   - an X11 window manager (openbox on Xvfb): the same, plus the frames centred (the main
#     window's on the screen, the dialogs' on the main window's) and WM_CLASS = the desktop id.
# Uses build/default (built here when needed).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

app_id=org.starlitpanel.ZrsKomaInfo
# xprop prints the Korean captions as text only in a UTF-8 locale.
export LC_ALL=C.UTF-8
zrs_install_missing weston qt6-wayland xvfb xauth openbox x11-utils xdotool

echo "==> Building the viewer and the desktop test"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zrs-koma-info tst_desktop
viewer=$PWD/build/default/app/zrs-koma-info
test_bin=$PWD/build/default/forms/tests/tst_desktop

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Stops one process this script started, by its id, and forgets it.
stop() {
  local pid=$1 kept=() p
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for p in "${pids[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  pids=("${kept[@]}")
}

# Waits up to 10 s for a command to succeed.
wait_for() {
  local i
  for i in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# ---------------------------------------------------------------- Wayland (weston)
echo "==> Wayland: weston, headless"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=zrs-desktop-test
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
  --idle-time=0 --log="$work/weston.log" &
pids+=($!)
weston_pid=$!
wait_for test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$work/weston.log")"
sleep 1 # the desktop shell's panel sets the work area

env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$test_bin" \
  || fail "the windows under weston"

# The real program, on its own choice of platform (native Wayland): the app id it announces,
# and it is still running when stopped.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 "$viewer" \
  2>"$work/viewer-wayland.log" &
pids+=($!)
viewer_pid=$!
wait_for grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$work/viewer-wayland.log" \
  || fail "the viewer made no Wayland window"
sleep 1
kill -0 "$viewer_pid" 2>/dev/null || fail "the viewer ended on Wayland"
stop "$viewer_pid"
ids=$(grep -o 'set_app_id("[^"]*")' "$work/viewer-wayland.log" | sort -u)
[ "$ids" = "set_app_id(\"$app_id\")" ] || fail "Wayland app id: $ids"
echo "PASS: Wayland app id $app_id"
titles=$(grep -o 'set_title("[^"]*")' "$work/viewer-wayland.log" | sort -u)
[ "$titles" = 'set_title("Zenith Rumble Saga - 코마정보")' ] || fail "Wayland caption: $titles"
echo "PASS: Wayland caption unchanged"
stop "$weston_pid"

# ---------------------------------------------------------------- X11 (Xvfb + openbox)
echo "==> X11: openbox on Xvfb"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
pids+=($!)
exec 3>&-
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable 2>"$work/openbox.log" &
pids+=($!)
wait_for xprop -root -notype _NET_SUPPORTING_WM_CHECK \
  || fail "openbox did not start: $(cat "$work/openbox.log")"
wait_for sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$test_bin" || fail "the windows under openbox"

# The frame of a client window is its parent under a reparenting window manager.
frame_of() {
  local parent
  parent=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  xwininfo -id "$parent" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# Twice the frame's centre, so that half pixels compare exactly.
centre2_of() {
  frame_of "$1" | awk '{print 2*$1+$3, 2*$2+$4}'
}
within_2px() { # x2 y2 x2' y2'
  awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" \
    'BEGIN { dx=(a-c)/2; dy=(b-d)/2; exit !(dx<=2 && dx>=-2 && dy<=2 && dy>=-2) }'
}

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$viewer" 2>"$work/viewer-x11.log" &
pids+=($!)
viewer_pid=$!
main=$(xdotool search --sync --name '^Zenith Rumble Saga - ' | head -n1)
wait_for sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q ="
classes=$(xprop -id "$main" WM_CLASS)
[ "$classes" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ] || fail "WM_CLASS: $classes"
echo "PASS: WM_CLASS $app_id"
caption=$(xprop -id "$main" _NET_WM_NAME)
[ "$caption" = '_NET_WM_NAME(UTF8_STRING) = "Zenith Rumble Saga - 코마정보"' ] \
  || fail "caption: $caption"

read -r sw sh_ < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r mx2 my2 < <(centre2_of "$main")
within_2px "$mx2" "$my2" "$sw" "$sh_" || fail "main frame $(frame_of "$main") not centred"
echo "PASS: main window frame centred: $(frame_of "$main")"

# The about button (제작자) by a real click, 359..419 x 2..36 in the window.
xdotool mousemove --window "$main" 389 19 click 1
about=$(xdotool search --sync --name '^About\.\.\. ' | head -n1)
wait_for sh -c "xprop -id $about _NET_FRAME_EXTENTS | grep -q ="
sleep 0.3
read -r ax2 ay2 < <(centre2_of "$about")
within_2px "$ax2" "$ay2" "$mx2" "$my2" \
  || fail "about box frame $(frame_of "$about") not centred on $(frame_of "$main")"
classes=$(xprop -id "$about" WM_CLASS)
[ "$classes" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ] || fail "about WM_CLASS: $classes"
caption=$(xprop -id "$about" _NET_WM_NAME)
[ "$caption" = '_NET_WM_NAME(UTF8_STRING) = "About... ZRS 코마정보"' ] || fail "about caption: $caption"
echo "PASS: about box frame centred on the main window's: $(frame_of "$about")"
kill -0 "$viewer_pid" 2>/dev/null || fail "the viewer ended under openbox"
stop "$viewer_pid"
echo "==> Desktop tests passed"
