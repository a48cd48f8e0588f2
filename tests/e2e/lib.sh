# Helpers of the end-to-end test: windows, keys and clicks, screenshots and the saved game.
# Sourced by play-game.sh, which sets build, src, shots, work, save_unix and save_win.

log() { echo "e2e: $*"; }
# The display and prefix of the Wine session CTest started for this test (QDP_WINE_SESSION),
# or of the run's shared one.
use_wine_session() {
  local state=$build/${QDP_WINE_SESSION:-wine}
  export DISPLAY=$(cat "$state/display")
  export WINEPREFIX=$state/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}
# The reason is often in what the program and Wine printed: the play log goes with the failure.
fail() {
  echo "e2e: FAIL: $*" >&2
  game_running || echo "e2e: the program is not running" >&2
  if [ -s "$work/play.log" ]; then
    echo "e2e: play log ($work/play.log):" >&2
    sed 's/^/  | /' "$work/play.log" >&2
  fi
  shot zz-failure || true
  stop_game
  exit 1
}
# A screenshot once the screen has stopped changing: two in a row alike (at most 3 s).
shot() {
  local i diff
  import -window root "$shots/$1.png"
  for i in $(seq 15); do
    sleep 0.2
    import -window root "$work/shot-again.png"
    diff=$(compare -metric AE "$shots/$1.png" "$work/shot-again.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] && return 0
    mv "$work/shot-again.png" "$shots/$1.png"
  done
}

game_pid=
start_game() {
  QDP_PLAY_TREE=$build QDP_PLAY_PREFIX=$WINEPREFIX \
    "$src/scripts/play" "$@" </dev/null >"$work/play.log" 2>&1 &
  game_pid=$!
}
game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }
# Ends the program and waits until it has gone, so that what it wrote is complete.
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  local i
  for i in $(seq 100); do game_running || break; sleep 0.1; done
  game_pid=
}

# Windows, by their captions: the main window's ends with the program's title, a message box
# of the program has exactly that title.
first_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
main_window() { first_window ' - Mindcrafters Quadrop$'; }
message_box() { first_window '^Mindcrafters Quadrop$'; }
save_dialog() { first_window '^Save As$'; }
# The splash has no caption: a visible window of the program that has no name.
splash_window() {
  local w
  for w in $(xdotool search --onlyvisible --classname quadrop.exe 2>/dev/null); do
    [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] && { echo "$w"; return 0; }
  done
  return 0
}
new_game_dialog() { first_window '^New Game$'; }

# wait_for FUNCTION SECONDS: prints the window the function finds, or fails after the time or
# as soon as the program has ended.
wait_for() {
  local i w
  for i in $(seq $(( $2 * 10 ))); do
    w=$($1)
    if [ -n "$w" ]; then echo "$w"; return 0; fi
    game_running || return 1
    sleep 0.1
  done
  return 1
}
# until_true SECONDS COMMAND [ARGS...]: runs the command every tenth of a second until it
# succeeds; fails once the time is up.
until_true() {
  local end=$(( $(date +%s%3N) + $1 * 1000 ))
  until "${@:2}"; do
    [ "$(date +%s%3N)" -lt $end ] || return 1
    sleep 0.1
  done
}
wait_gone() {
  local i
  for i in $(seq $(( $2 * 10 ))); do
    [ -z "$($1)" ] && return 0
    sleep 0.1
  done
  return 1
}

read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/geo_/')"
  win_x=$geo_X win_y=$geo_Y win_w=$geo_WIDTH win_h=$geo_HEIGHT
}
# focus WINDOW: gives the window the keyboard and waits, at most 5 s, until it has it; the
# keys that follow reach Wine after its focus event, so they go to that window.
focus() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
}
focus_main() { focus "$main"; }

# --- the saved game as the test's window into the game ----------------------------------------
# Little-endian 32-bit values of the record: the history's position and count, game over.
record_int() { od -An -t d4 -j "$1" -N 4 "${2:-$save_unix}" | tr -d ' '; }
record_position() { record_int 489 "${1:-}"; }
record_count() { record_int 493 "${1:-}"; }
record_over() { record_int 29 "${1:-}"; }
file_time() { stat -c %.9Y "$1" 2>/dev/null || echo 0; }
is_saved_game() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -eq 1049 ]; }

# Ctrl+S with the game's file known saves without a dialog; while the computer is to move Save
# is disabled and nothing is written. Returns 0 when the file was written.
save_quietly() {
  local before i
  before=$(file_time "$save_unix")
  focus_main
  xdotool key ctrl+s
  for i in $(seq 20); do
    [ "$(file_time "$save_unix")" != "$before" ] && is_saved_game "$save_unix" && return 0
    sleep 0.1
  done
  return 1
}

# Types a Windows path into the file dialog's name field and confirms it.
type_file_name() {
  focus "$1"
  xdotool key alt+n
  xdotool key ctrl+a
  xdotool type --delay 5 "$2"
  xdotool key Return
}

# Each new game gets its own file, named through the Save As dialog of the first Ctrl+S.
game_number=0
save_as_first_time() {
  local dialog
  focus_main
  xdotool key ctrl+s
  dialog=$(wait_for save_dialog 10) || fail "the first Save shows no file dialog"
  type_file_name "$dialog" "$1"
  wait_gone save_dialog 10 || fail "the file dialog stayed open"
  until_true 10 is_saved_game "$save_unix" || fail "the saved game is not 1049 bytes"
}

# new_game FROM_LEVEL TO_LEVEL: New Game with Black human and White computer at a level (0-3).
new_game() {
  local dialog steps
  focus_main
  xdotool key ctrl+n
  dialog=$(wait_for new_game_dialog 10) || fail "Ctrl+N shows no New Game dialog"
  focus "$dialog"
  xdotool key Tab Tab          # from the Black list over the White list to the checked level
  steps=$(( $2 - $1 ))
  while [ $steps -gt 0 ]; do xdotool key Right; steps=$((steps - 1)); done
  while [ $steps -lt 0 ]; do xdotool key Left; steps=$((steps + 1)); done
  xdotool key Return
  wait_gone new_game_dialog 10 || fail "the New Game dialog stayed open"
  game_number=$((game_number + 1))
  save_unix=$work/game$game_number.mquadrop
  save_as_first_time "$(winepath -w "$save_unix")"
  [ "$(record_count)" -eq 0 ] || fail "a new game starts with moves"
}

# --- moves ------------------------------------------------------------------------------------
# The board view is the right three quarters of the client area; the board is centred in it at
# the largest cell size n whose 7n x 7.5n area the view exceeds (one of 111, 105, ... 27).
column_x() {
  local view_x view_w view_h n
  view_x=$(( win_x + win_w / 4 ))
  view_w=$(( win_w * 3 / 4 ))
  view_h=$(( win_h - 110 ))     # menu, toolbar and status bar
  for n in 111 105 99 93 87 81 75 69 63 57 51 45 39 33 27 22; do
    if [ $view_w -gt $(( 7 * n )) ] && [ $(( view_h * 2 )) -gt $(( 15 * n )) ]; then break; fi
  done
  echo $(( view_x + (view_w - 8 * n) / 2 + n / 2 + $1 * n + n / 2 ))
}
board_y() { echo $(( win_y + win_h / 2 )); }

cursor_column=3
human_move() {  # MODE COLUMN
  if [ "$1" = mouse ]; then
    xdotool mousemove "$(column_x "$2")" "$(board_y)" click 1
  else
    focus_main
    xdotool mousemove "$(column_x 3)" "$(board_y)"
    cursor_column=3
    while [ $cursor_column -lt "$2" ]; do xdotool key Right; cursor_column=$((cursor_column + 1)); done
    while [ $cursor_column -gt "$2" ]; do xdotool key Left; cursor_column=$((cursor_column - 1)); done
    xdotool key Return
  fi
}

# wait_answer COUNT SECONDS [movenow]: until the saved game holds COUNT moves or a message box
# (the end of the game) shows. 0: answered, 2: game over, 1: time out.
wait_answer() {
  local i
  for i in $(seq "$2"); do
    [ -n "$(message_box)" ] && return 2
    if [ "${3:-}" = movenow ]; then focus_main; xdotool key ctrl+m; fi
    save_quietly || true
    [ "$(record_count)" -ge "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# play_moves MODE N SECONDS [movenow]: N human moves, each answered by the computer.
play_moves() {
  local k column=3 before status
  for k in $(seq "$2"); do
    before=$(record_count)
    human_move "$1" $column
    status=0
    wait_answer $(( before + 2 )) "$3" "${4:-}" || status=$?
    case $status in
      0) ;;
      2) fail "the game ended during play_moves" ;;
      *) fail "the computer did not answer move $k within $3 s ($(record_count) moves saved)" ;;
    esac
    column=$(( (column + 1) % 7 ))
  done
}

# play_whole_game MODE SECONDS: moves until the game-over message; full columns are skipped.
play_whole_game() {
  local column=0 before status tries=0
  while :; do
    before=$(record_count)
    human_move "$1" $column
    status=0
    wait_answer $(( before + 2 )) "$2" || status=$?
    case $status in
      0) tries=0 ;;
      2) break ;;
      *)
        # nothing happened: the column is full, or the move was the human's alone
        tries=$((tries + 1))
        [ $tries -le 7 ] || fail "no move in any column (${before} moves saved)"
        ;;
    esac
    column=$(( (column + 1) % 7 ))
  done
  shot "game-over-$game_number"
  xdotool key Return             # closes the game-over message
  wait_gone message_box 10 || fail "the game-over message stayed"
  save_quietly || true
  [ "$(record_over)" -eq 1 ] || fail "the saved finished game is not over"
}

quit_game() {
  focus_main
  xdotool key alt+F4
  wait_for message_box 10 >/dev/null || fail "quitting asks no question"
  xdotool key Return             # Yes
  local i
  for i in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || { game_pid=; return 0; }
    sleep 0.1
  done
  fail "the program did not end after Yes"
}

# same_board SHOT SHOT: the board views of two screenshots show the same picture.
same_board() {
  local geometry diff
  geometry="$(( win_w * 3 / 4 - 20 ))x$(( win_h - 160 ))+$(( win_x + win_w / 4 + 10 ))+$(( win_y + 80 ))"
  convert "$shots/$1.png" -crop "$geometry" +repage "$work/board-a.png"
  convert "$shots/$2.png" -crop "$geometry" +repage "$work/board-b.png"
  diff=$(compare -metric AE -fuzz 3% "$work/board-a.png" "$work/board-b.png" null: 2>&1 || true)
  log "board difference: $diff pixels"
  [ "${diff%% *}" -lt 200 ] 2>/dev/null
}
