#!/usr/bin/env bash
# resize-drag.sh WIN_BUILD_DIR SOURCE_DIR
# Resizes the real program as a player does, by dragging slowly: the right border and then the
# size grip, the pointer moving 10 px at a time, take the window from 640x480 to 800x600 and
# back, and the window keeps its top-left corner where it was. A screenshot of the grown window
# (and of a failure) lands in WIN_BUILD_DIR/tests/e2e-resize-shots.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
shots=$build/tests/e2e-resize-shots
work=$build/tests/e2e-resize-work
mkdir -p "$shots" "$work"
rm -f "$shots"/*.png "$work"/*
source "$src/tests/e2e/lib.sh"
use_wine_session
trap stop_game EXIT

# The window stored at 640x480, away from the screen's edges, so that either edge could move.
left=100 top=50
placement='HKCU\Software\Velmora\Mindcrafters1\Quadrop\IDS_REG_WINDOW_SETTINGS'
wine reg delete 'HKCU\Software\Velmora' /f >/dev/null 2>&1 || true
for kv in FLAGS=0 SHOW=1 TOP=$top LEFT=$left BOTTOM=$(( top + 480 )) RIGHT=$(( left + 640 )); do
  wine reg add "$placement" /v "IDS_REG_${kv%%=*}" /t REG_DWORD /d "${kv#*=}" /f >/dev/null 2>&1
done

start_game
wait_for splash_window 30 >/dev/null || fail "no splash at start-up"
xdotool key space
main=$(wait_for main_window 10) || fail "no main window after the splash"
is_at() {  # WIDTHxHEIGHT: that size, the top-left corner where it was stored
  read_geometry
  [ "${win_w}x${win_h}" = "$1" ] && [ "$win_x" -eq $left ] && [ "$win_y" -eq $top ]
}
until_true 10 is_at 640x480 || fail "the window starts at ${win_x},${win_y} ${win_w}x${win_h}"

# drag FROM_X FROM_Y STEP_X STEP_Y STEPS: presses there and moves the pointer by the step, a
# step at a time with a pause in between, so that the program sees each step on its own.
drag() {
  local i
  xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1
  for i in $(seq "$5"); do
    xdotool mousemove $(( $1 + $3 * i )) $(( $2 + $4 * i )) sleep 0.05
  done
  xdotool mouseup 1
}
# resize STEP_NAME SIZE FROM_X FROM_Y STEP_X STEP_Y STEPS
resize() {
  focus_main
  drag "${@:3}"
  until_true 5 is_at "$2" || fail "$1: the window is at ${win_x},${win_y} ${win_w}x${win_h}, not $2 at $left,$top"
  log "$1: ${win_w}x${win_h} at ${win_x},${win_y}"
}
# The right border is 2 px inside the window's right edge, the size grip 10 px inside its corner.
resize 01-right-border-out 800x600 $(( left + 638 )) $(( top + 240 )) 10 0 10
resize 02-right-border-back 640x480 $(( left + 798 )) $(( top + 240 )) -10 0 10
resize 03-size-grip-out 800x600 $(( left + 630 )) $(( top + 470 )) 10 10 8
shot 03-size-grip-out
resize 04-size-grip-back 640x480 $(( left + 790 )) $(( top + 590 )) -10 -10 10

quit_game
log "all steps passed; screenshots in $shots"
