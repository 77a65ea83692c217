#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The viewer with a real screen reader: Debian's Orca runs beside it in a private X server (with
# a window manager) and a private D-Bus session, speech goes through speech-dispatcher into
# libao's silent driver, keys are typed with xdotool, and what Orca said is read back from its
# debug log ("SPEECH OUTPUT:" lines) and checked by scripts/screen-reader-check.py. Every
# process it needs is started here and stopped here, by its process id.
#   scripts/screen-reader-test.sh            build/default, then the test (about a minute)
#   ZRS_KEEP_LOG=1 scripts/...               keep the private directory (logs) for a look
#   ZRS_STEP_PAUSE=2 scripts/...             wait longer after each key on a slow machine
#   ZRS_READER_LATE=1 scripts/...            start Orca only once the viewer's window is up
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

zrs_install_missing orca at-spi2-core python3-pyatspi speech-dispatcher libao4 dbus-daemon \
  xvfb xdotool openbox procps
echo "==> Building the viewer"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zrs-koma-info

viewer="$PWD/build/default/app/zrs-koma-info"
work="$(mktemp -d "${TMPDIR:-/tmp}/zrs-screen-reader.XXXXXX")"
pids=()

# Stops what this script started, newest first, each with whatever it started in turn (the
# accessibility bus launcher starts its own bus and registry; Orca may start a helper).
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null || true); do
    descendants "$child"
    echo "$child"
  done
}
# Ends one process by its id: asked first, forced after five seconds.
stop_pid() {
  local tries=50
  kill "$1" 2>/dev/null || return 0
  while kill -0 "$1" 2>/dev/null && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  kill -KILL "$1" 2>/dev/null || true
}
stop_all() {
  local i pid child
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid="${pids[i]}"
    for child in $(descendants "$pid"); do stop_pid "$child"; done
    stop_pid "$pid"
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "${ZRS_KEEP_LOG:-}" ]; then
    echo "==> Logs kept in $work"
  else
    rm -rf "$work"
  fi
}
trap stop_all EXIT

# A private home: Orca's settings, speech-dispatcher's configuration and libao's driver choice
# are read from here and nothing of the user's is touched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# speech-dispatcher gives up without a sound device; libao's null driver is one that is always
# there and plays nothing.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER

wait_for_file() { # file, seconds
  local tries=$(($2 * 10))
  while [ ! -s "$1" ] && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  [ -s "$1" ]
}

echo "==> Starting Xvfb, D-Bus, the accessibility bus, speech-dispatcher and Orca"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display" 10 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# A window manager gives the keyboard back to the main window when a dialog closes, as on a
# desktop.
openbox --sm-disable --config-file /dev/null >"$work/openbox.log" 2>&1 &
pids+=($!)

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_for_file "$work/bus" 10 || { echo "D-Bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/at-spi.log" &
pids+=($!)

speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  --log-dir "$work" 2>"$work/speechd.err" &
pids+=($!)

# Orca and its accessibility bindings belong to Debian's own Python, whatever python3 comes
# first on the PATH.
start_orca() {
  /usr/bin/python3 /usr/bin/orca --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  pids+=($orca_pid)

  # Orca is ready once it has registered with the accessibility bus.
  local ready=0
  for _ in $(seq 1 100); do
    if /usr/bin/python3 - <<'EOF' 2>/dev/null; then
import sys, pyatspi
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(app and app.name == "orca" for app in desktop) else 1)
EOF
      ready=1
      break
    fi
    sleep 0.2
  done
  [ "$ready" = 1 ] || { echo "Orca did not start" >&2; cat "$work/orca.out" >&2; exit 1; }
  sleep 1
}

start_viewer() {
  echo "==> Starting the viewer"
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$viewer" >"$work/viewer.log" 2>&1 &
  pids+=($!)
  wid="$(timeout 20 xdotool search --sync --name '^Zenith Rumble Saga - ' | head -n1)"
}

# The reader either is there before the viewer starts or connects once its window is up.
if [ -n "${ZRS_READER_LATE:-}" ]; then
  start_viewer
  start_orca
else
  start_orca
  start_viewer
fi
timeout 10 xdotool windowactivate --sync "$wid"
sleep 2

# Each step: the words Orca must say, then the key that should make it say them.
steps_file="$work/steps"
: >"$steps_file"
step() { # expected-words..., then "--", then the xdotool key
  local expected=() key
  while [ "$1" != "--" ]; do
    expected+=("$1")
    shift
  done
  shift
  key="$1"
  printf '%s\t%s\n' "$key" "$(IFS='|'; echo "${expected[*]}")" >>"$steps_file"
  xdotool key "$key"
  sleep "${ZRS_STEP_PAUSE:-1}"
  settle_log
}

# On a busy machine Orca may still be speaking when the pause ends: wait, up to four seconds
# more, until its log has stopped growing for half a second, so the next key cannot overtake
# what this one made it say.
settle_log() {
  local size last=-1 quiet=0 _
  for _ in $(seq 1 40); do
    size="$(stat -c %s "$work/orca.log" 2>/dev/null || echo 0)"
    if [ "$size" = "$last" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 5 ] && return 0
    else
      quiet=0
      last="$size"
    fi
    sleep 0.1
  done
}

# The main window, from the name box: the whole tab chain forward, then back.
step "검색" "button" -- Tab
step "초기화" "button" -- Tab
step "종료" "button" -- Tab
step "제작자" "button" -- Tab
step "검색 결과" "list with 305 items" "세나" -- Tab
step "이름" "radio button" -- Tab
step "이름 검색어" "text" -- Tab
step "이름" "radio button" -- shift+Tab
step "검색 결과" "list with 305 items" "세나" -- shift+Tab
step "제작자" "button" -- shift+Tab
step "종료" "button" -- shift+Tab
step "초기화" "button" -- shift+Tab
step "검색" "button" -- shift+Tab
step "이름 검색어" "text" -- shift+Tab
# A search from the name box tells what it found, where the keyboard stays.
step "!tab" -- J
step "찾은 코마 2개, 첫째 브로켄Jr." "!검색 결과" -- Return
# A search that finds nothing says so with the first name it offers instead; Tab reaches that
# name, and Enter searches for it from the name box.
step -- BackSpace
step -- d
step -- i
step -- o
step "찾은 코마 없음" "비슷한 이름 1개, 첫째 DIO" -- Return
step "DIO" "button" -- Tab
step "DIO" "찾은 코마 1개, 첫째 DIO" -- Return
# A mode switch speaks the new mode's control with its value, and what the search found.
step "이름" "radio button" -- shift+Tab
step "출연작 목록" "combo box" "아이실드21" "찾은 코마 17개, 첫째 세나" -- Right
# A new drop-down value is spoken as that value, not as the first koma it lists (이오리).
step "아이즈" "찾은 코마 4개" "!검색 결과" -- Down
step "출연작" "radio button" -- shift+Tab
step "능력 목록" "combo box" "투쟁심" "찾은 코마 6개, 첫째 모모타로" -- Right
# Moving in the result list speaks each koma with its series and ability.
step "검색" -- Tab
step "초기화" -- Tab
step "종료" -- Tab
step "제작자" -- Tab
step "대화" "button" -- Tab
step "검색 결과" "모모타로" -- Tab
step "강백호" "출연작 슬램덩크, 능력 투쟁심" -- Down
step "모모타로" "출연작 돌격! 남자훈련소, 능력 투쟁심" -- Up
# The detail, line by line as Orca's flat review reads the window (keypad 8 reads the line,
# keypad 9 the next): every value on its caption's line, a two-line value read whole.
step "모모타로" -- KP_Up
for _ in 1 2 3 4 5 6 7 8 9; do step -- KP_Prior; done
step "은하 : J-GALAXY" -- KP_Prior
step "성계 : 힘의 성계 (力の星系)" -- KP_Prior
step "행성 : 돌격! 남자훈련소 (魁!!男塾)" -- KP_Prior
step "스테이지 : 1 - 2" -- KP_Prior
# The talk dialog: its title and subject when it opens, then each of its two tab stops.
step "대화" "button" -- shift+Tab
step "대화코마" "dialog" "모모타로(돌격! 남자훈련소)" -- space
step "종료" "button" -- Tab
step "배틀코마 ALL" "radio button" -- Tab
step "종료" "button" -- shift+Tab
step "배틀코마 ALL" "radio button" -- shift+Tab
step "종료" "button" -- Tab
# Closed: back in the main window, on the talk button.
step "Zenith Rumble Saga - 코마정보" "대화" "button" -- space
# The about box: its title and its one button, and back.
step "제작자" "button" -- shift+Tab
step "About... ZRS 코마정보" "dialog" "Close" "button" -- space
step "Zenith Rumble Saga - 코마정보" "제작자" "button" -- space
# The place browser, opened by its key at the koma shown with the keyboard in its filter; then
# down the tree from the top, three levels below a galaxy, to a koma, which Enter chooses: the
# browser closes and the result list holds the koma, selected.
step "코마 획득 장소" "dialog" "찾기" "text" -- ctrl+p
step "획득 장소" "tree" "모모타로, 돌격! 남자훈련소, 스테이지 1 - 2" -- Down
step "기본코마, 코마 5개" "collapsed" -- Home
step "J-SPACE, 코마 76개" "expanded" -- Down
step "모험의 성계(冒險の星系), 코마 18개" "collapsed" -- Down
step -- Right
step "원피스(ONE PIECE), 코마 6개" "collapsed" -- Down
step -- Right
step "스테이지 1, 코마 2개" "expanded" -- Down
step "조로, 원피스, 스테이지 1 - 1" -- Down
step "Zenith Rumble Saga - 코마정보" "검색 결과" "조로" "출연작 원피스" -- Return

# Stop Orca, so that its log is complete: it acts on the signal at its next event, a key press.
kill "$orca_pid"
xdotool key shift
for _ in $(seq 1 100); do
  kill -0 "$orca_pid" 2>/dev/null || break
  sleep 0.1
done
stop_pid "$orca_pid"

echo "==> Checking what Orca said"
/usr/bin/python3 scripts/screen-reader-check.py "$work/orca.log" "$steps_file"
