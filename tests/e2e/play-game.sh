#!/usr/bin/env bash
# play-game.sh WIN_BUILD_DIR SOURCE_DIR
# Plays the real program as a player does: started through scripts/play on its Wine session's
# virtual display, driven with xdotool, watched through screenshots and the saved-game file.
# Games against the computer by mouse (level 1) and by keyboard (level 2), the computer's answer
# at levels 3 and 4 (4 also through Move Now), take back and replay, Save through the file
# dialog, quit, start again with the saved game on the command line and the same position, and
# the window at its three sizes. Screenshots land in WIN_BUILD_DIR/tests/e2e-shots.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
shots=$build/tests/e2e-shots
work=$build/tests/e2e-work
mkdir -p "$shots" "$work"
rm -f "$shots"/*.png "$work"/*
source "$src/tests/e2e/lib.sh"
use_wine_session

save_unix=
second_unix=$work/e2e-second.mquadrop
second_win=$(winepath -w "$second_unix")
wine reg delete 'HKCU\Software\Velmora' /f >/dev/null 2>&1 || true

# --- start with the splash -----------------------------------------------------------------
start_game
# A loaded machine can take seconds to bring the program up: wait for the splash itself.
wait_for splash_window 30 >/dev/null || fail "no splash at start-up"
shot 01-splash
[ -z "$(main_window)" ] || fail "the main window showed while the splash was up"
xdotool key space          # ends the splash; the press itself does nothing else
main=$(wait_for main_window 10) || fail "no main window after the splash"
shot 02-after-splash
read_geometry
log "main window $main at ${win_x},${win_y} ${win_w}x${win_h}"

# --- a whole game against the computer at level 1, by mouse --------------------------------
new_game 0 0               # from level 0 (stored default) to level 0
play_whole_game mouse 60
shot 10-mouse-game-over
log "mouse game over after $(record_count) moves"

# take back two, replay one, go to the end
focus_main
xdotool key Prior Prior
save_quietly
[ "$(record_position)" -eq $(( $(record_count) - 2 )) ] || fail "take back twice: position $(record_position) of $(record_count)"
xdotool key Next
save_quietly
[ "$(record_position)" -eq $(( $(record_count) - 1 )) ] || fail "replay: position $(record_position)"
xdotool key End
save_quietly
[ "$(record_position)" -eq "$(record_count)" ] || fail "go to end: position $(record_position)"
shot 11-browsed

# --- a whole game at level 2, by keyboard ----------------------------------------------------
new_game 0 1
play_whole_game keyboard 90
shot 20-keyboard-game-over
log "keyboard game over after $(record_count) moves"

# --- the computer answers at level 3, and at level 4 also through Move Now ------------------
new_game 1 2
play_moves mouse 2 120
log "level 3 answered"
new_game 2 3
play_moves mouse 2 120 movenow
log "level 4 answered through Move Now"
shot 30-level-4

# --- save through the file dialog, quit, start again with the file ---------------------------
focus_main
xdotool key alt+f a
dialog=$(wait_for save_dialog 10) || fail "Save As shows no dialog"
type_file_name "$dialog" "$second_win"
wait_gone save_dialog 10 || fail "the Save As dialog stayed"
until_true 10 is_saved_game "$second_unix" || fail "Save As wrote no 1049-byte saved game"
moves_saved=$(record_count "$second_unix")
shot 40-before-quit
quit_game
start_ms=$(date +%s%3N)
start_game "$second_unix"
main=$(wait_for main_window 20) || fail "no main window with a saved game on the command line"
startup_ms=$(( $(date +%s%3N) - start_ms ))
log "start-up with a saved game: ${startup_ms} ms to the main window"
shows_saved_board() { shot 41-after-restart && same_board 40-before-quit 41-after-restart; }
until_true 10 shows_saved_board || fail "the restarted game shows another position"
save_unix=$second_unix
save_quietly || fail "Save of the restarted game wrote nothing"
[ "$(record_count)" -eq "$moves_saved" ] || fail "restarted game has $(record_count "$second_unix") moves, saved $moves_saved"

# --- the three window sizes -------------------------------------------------------------------
# The window has the size chosen, less what a window manager's frame would take.
has_size() {
  read_geometry
  local dw=$(( ${1%x*} - win_w )) dh=$(( ${1#*x} - win_h ))
  [ $dw -ge 0 ] && [ $dw -le 16 ] && [ $dh -ge 0 ] && [ $dh -le 32 ]
}
for size in 640x480 800x600 1024x768; do
  focus_main
  xdotool key alt+v z "${size:0:1}"
  until_true 10 has_size "$size" || fail "the window is ${win_w}x${win_h}, not $size"
  shot "50-size-$size"
  log "size $size: window ${win_w}x${win_h}"
done

quit_game
log "all steps passed; screenshots in $shots"
