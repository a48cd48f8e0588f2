#!/usr/bin/env bash
# network-game.sh WIN_BUILD_DIR SOURCE_DIR
# Two real copies of the program play each other over 127.0.0.1, each in a Wine prefix of its
# own, side by side on a wide virtual display of this test's own (message boxes come up in the
# middle of the screen, in the gap between the two windows), on a session port picked for
# the run. The host creates a session as Black and waits, its waiting dialog up and its menus
# grey; the joiner first tries to create one on the port the host holds and sees "Network
# Error.", then finds "NAME -- Black" and joins, and the host's waiting dialog closes. They play
# a whole game to a win, the host by mouse and the joiner by keyboard, each move showing in the
# other copy's move list; both end with the same game-over text, move list and board. A chat
# line typed on the host shows on the joiner; New Network Game swaps the colours; the joiner
# disconnects and its computer takes the remote side's turn at once, while the host sees
# Session Lost, picks a level, and its computer answers the next move; the joiner's computer
# answers its next move too.
# A probe of ours (window-probe) reads each copy's windows.
# Screenshots land in WIN_BUILD_DIR/tests/e2e-net-shots.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
shots=$build/tests/e2e-net-shots
work=$build/tests/e2e-net
mkdir -p "$shots" "$work"
rm -f "$shots"/*.png "$work"/*.log
source "$src/tests/e2e/lib.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
probe_exe=$build/bin/e2e_window_probe.exe
session=Evening

# --- the display, the prefixes, the port -----------------------------------------------------
xvfb_pid=
declare -A pid
cleanup() {
  local side
  for side in host join; do
    [ -n "${pid[$side]:-}" ] && kill "${pid[$side]}" 2>/dev/null || true
    WINEPREFIX=$work/$side wineserver -k 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
  echo "e2e: FAIL: $*" >&2
  shot zz-failure || true
  local side
  for side in host join; do
    echo "--- play log of the $side" >&2
    cat "$work/$side.log" >&2 2>/dev/null || true
  done
  exit 1
}

for n in $(seq 300 399); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
  Xvfb ":$n" -screen 0 2000x640x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  # another run may have taken the same number a moment earlier: the lock names the owner
  if [ -e /tmp/.X11-unix/X$n ] && [ "$(tr -d ' ' </tmp/.X$n-lock 2>/dev/null)" = "$xvfb_pid" ]; then
    export DISPLAY=:$n; break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || fail "no free X display"

# A port no socket on this machine uses now.
port=
for _ in $(seq 50); do
  candidate=$(( 20000 + RANDOM % 40000 ))
  if ! ss -Htan "( sport = :$candidate )" | grep -q .; then port=$candidate; break; fi
done
[ -n "$port" ] || fail "no free port"
export QDP_NET_PORT=$port
log "session port $port on $DISPLAY"

# Each copy's own prefix (made once, kept in the build tree), test settings, and its window
# stored at its own place: the host on the left, the joiner on the right.
left_host=0 left_join=1200
placement='HKCU\Software\Velmora\Mindcrafters1\Quadrop\IDS_REG_WINDOW_SETTINGS'
prepare_prefix() {  # SIDE LEFT
  export WINEPREFIX=$work/$1
  mkdir -p "$WINEPREFIX"
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i </dev/null >/dev/null 2>&1
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine reg delete 'HKCU\Software\Velmora' /f >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  local kv
  for kv in FLAGS=0 SHOW=1 TOP=0 LEFT=$2 BOTTOM=600 RIGHT=$(( $2 + 800 )); do
    wine reg add "$placement" /v "IDS_REG_${kv%%=*}" /t REG_DWORD /d "${kv#*=}" /f >/dev/null 2>&1
  done
}
prepare_prefix host $left_host &
preparing_host=$!
prepare_prefix join $left_join &
wait "$preparing_host" $! || fail "a Wine prefix could not be prepared"

# --- each copy's windows ---------------------------------------------------------------------
start_copy() {  # SIDE
  (cd "$build/Quadrop/Program" && WINEPREFIX=$work/$1 exec wine Quadrop.exe) \
    </dev/null >"$work/$1.log" 2>&1 &
  pid[$1]=$!
}
# probe SIDE ARGS...: the window probe in that copy's prefix, where its windows are.
# lib.sh's waits give up as soon as the program has gone: here, either copy.
game_running() { kill -0 "${pid[host]}" 2>/dev/null && kill -0 "${pid[join]}" 2>/dev/null; }
probe() { local side=$1; shift; WINEPREFIX=$work/$side wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
# The X window of a copy by the start of its title; prints nothing when there is none.
x_window() {  # SIDE TITLE_REGEX
  xdotool search --all --onlyvisible --pid "${pid[$1]}" --name "$2" 2>/dev/null | head -1
}
main_of() { x_window "$1" ' - Mindcrafters Quadrop$'; }
# The wizard is the "Network Game" window with the sheet's Back button; the copy's other
# windows of that title (the host prompt, the waiting dialog, the chat) have none.
wizard_of() {
  probe "$1" texts 'Network Game' | grep -qx '< &Back' && x_window "$1" '^Network Game$'
  return 0
}
box_of() { x_window "$1" '^Mindcrafters Quadrop$'; }
host_main() { main_of host; }
join_main() { main_of join; }
host_wizard() { wizard_of host; }
join_wizard() { wizard_of join; }
host_box() { box_of host; }
join_box() { box_of join; }
moves_of() { probe "$1" list '*- Mindcrafters Quadrop'; }
move_count() { moves_of "$1" | tail -n +2 | grep -c . || true; }  # under the heading "Moves"

# Geometry of a copy's main window for lib.sh's column_x and board_y.
use_window() {  # SIDE
  eval "$(xdotool getwindowgeometry --shell "$(main_of "$1")" | sed 's/^/geo_/')"
  win_x=$geo_X win_y=$geo_Y win_w=$geo_WIDTH win_h=$geo_HEIGHT
}
# Activates a copy by a click on its status bar, which does nothing else, and gives it the
# keyboard (without a window manager the click alone does not).
activate() {  # SIDE
  use_window "$1"
  xdotool mousemove $(( win_x + win_w / 2 )) $(( win_y + win_h - 8 )) click 1
  focus "$(main_of "$1")"
}
# Network, Connect... through the menu's keys.
open_wizard() {  # SIDE
  activate "$1"
  xdotool key alt+n
  sleep 0.3
  xdotool key c
  wait_for "$1_wizard" 10 >/dev/null || fail "Network, Connect... shows no wizard on the $1"
  sleep 0.5
}
has_moves() { [ "$(move_count "$1")" -eq "$2" ]; }
both_have() { has_moves host $count && has_moves join $count; }

# --- both copies start -----------------------------------------------------------------------
start_copy host
start_copy join
wait_for host_main 60 >/dev/null || fail "the host shows no main window"
wait_for join_main 60 >/dev/null || fail "the joiner shows no main window"
wait_gone splash_window 30 || fail "a splash stayed up"
log "host ${pid[host]} window $(host_main), joiner ${pid[join]} window $(join_main)"
sleep 0.5
shot 01-both-copies

# The menu bar of a copy, cut out of a screenshot.
menu_bar() {  # SHOT SIDE OUT
  use_window "$2"
  convert "$shots/$1.png" -crop "$(( win_w - 20 ))x16+$(( win_x + 4 ))+$(( win_y + 24 ))" +repage "$3"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
waiting_shown() { probe host texts 'Network Game' | grep -qx 'Waiting for opponent to join.'; }
menu_bar 01-both-copies host "$work/menu-before.png"

# --- the host creates a session as Black and waits ---------------------------------------------
open_wizard host
shot 02-wizard-providers
[ "$(probe host list 'Network Game')" = "TCP/IP" ] || fail "the providers are not just TCP/IP"
xdotool key Return                      # Next
sleep 0.5
shot 03-wizard-role
xdotool key Tab Tab                     # over the colour (Black) to the session name
xdotool key ctrl+a
xdotool type --delay 20 "$session"
xdotool key Return                      # Next
sleep 0.5
[ "$(probe host list 'Network Game')" = "Create Session" ] || fail "the host's last page lists no Create Session"
shot 04-wizard-create
xdotool key Return                      # Finish
wait_gone host_wizard 10 || fail "the host's wizard stayed open"
until_true 10 waiting_shown || fail "the host shows no waiting dialog"
shot 04-host-waits
menu_bar 04-host-waits host "$work/menu-waiting.png"
same_picture "$work/menu-before.png" "$work/menu-waiting.png" && fail "the host's menus are not grey while it waits"
log "the host waits in session $session"

# --- the joiner: creating on the port the host holds fails, then it joins ----------------------
open_wizard join
xdotool key Return
sleep 0.5
xdotool key Return                      # create, as Black, with no name
sleep 0.5
xdotool key Return                      # Finish
wait_for join_box 10 >/dev/null || fail "a session on a busy port shows no message"
probe join texts 'Mindcrafters Quadrop' | grep -qx 'Network Error.' || fail "the busy port's message is not Network Error."
shot 05-busy-port
xdotool key Return
wait_gone join_box 10 || fail "the Network Error box stayed"
[ -n "$(join_wizard)" ] || fail "the wizard closed after the failed session"
[ "$(probe join list 'Network Game')" = "Create Session" ] || fail "the wizard left its last page"
xdotool key alt+b                       # Back to the role
sleep 0.5
xdotool key Down                        # join
xdotool key Return                      # Next: the host's address is asked
prompt() { probe join texts 'Network Game' | grep -qx 'Host address:'; }
until_true 10 prompt || fail "the joiner is not asked for the host's address"
xdotool key ctrl+a
xdotool type --delay 20 "127.0.0.1"
xdotool key Return
listed() { [ "$(probe join list 'Network Game')" = "$session -- Black" ]; }
until_true 10 listed || fail "the joiner does not list '$session -- Black': $(probe join list 'Network Game')"
shot 06-wizard-sessions
xdotool key Return                      # Finish
wait_gone join_wizard 10 || fail "the joiner's wizard stayed open"
waiting_gone() { ! waiting_shown; }
until_true 10 waiting_gone || fail "the host's waiting dialog stayed after the join"
shot 07-joined
menu_bar 07-joined host "$work/menu-joined.png"
same_picture "$work/menu-before.png" "$work/menu-joined.png" || fail "the host's menus stayed grey"
log "the joiner joined"

# --- a whole game: Black (the host, by mouse) wins in column 0 ---------------------------------
host_move() {  # COLUMN
  use_window host
  xdotool mousemove "$(column_x "$1")" "$(board_y)" click 1
}
join_move() {  # COLUMN, by the arrow keys and Enter from the column under the pointer
  activate join
  xdotool mousemove "$(column_x 3)" "$(board_y)"
  local at=3
  while [ $at -lt "$1" ]; do xdotool key Right; at=$((at + 1)); done
  while [ $at -gt "$1" ]; do xdotool key Left; at=$((at - 1)); done
  xdotool key Return
}
count=0
for column in 0 1 0 1 0 1 0; do
  if [ $((count % 2)) -eq 0 ]; then host_move $column; else join_move $column; fi
  count=$((count + 1))
  until_true 20 both_have || fail "move $count: host $(move_count host), joiner $(move_count join) moves"
done
wait_for host_box 20 >/dev/null || fail "the host shows no game-over message"
wait_for join_box 20 >/dev/null || fail "the joiner shows no game-over message"
sleep 0.5
shot 10-game-over
host_over=$(probe host texts 'Mindcrafters Quadrop' | grep -v '^OK$')
join_over=$(probe join texts 'Mindcrafters Quadrop' | grep -v '^OK$')
log "game over: host '$host_over', joiner '$join_over'"
[ -n "$host_over" ] && [ "$host_over" = "$join_over" ] || fail "the copies end with other texts"
[ "$(moves_of host)" = "$(moves_of join)" ] || fail "the move lists differ"
# Both boxes sit in the middle of the screen, one over the other: OK of the upper one, then of
# the other.
for _ in 1 2; do
  box=$(host_box); [ -n "$box" ] || box=$(join_box)
  eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/box_/')"
  xdotool mousemove $(( box_X + box_WIDTH / 2 )) $(( box_Y + box_HEIGHT - 22 )) click 1
  sleep 0.5
done
wait_gone host_box 10 || fail "the host's game-over message stayed"
wait_gone join_box 10 || fail "the joiner's game-over message stayed"
sleep 0.5
shot 11-after-game
use_window host
crop="$(( win_w * 3 / 4 - 20 ))x$(( win_h - 160 ))"
convert "$shots/11-after-game.png" -crop "$crop+$(( left_host + win_w / 4 + 10 ))+80" +repage "$work/board-host.png"
convert "$shots/11-after-game.png" -crop "$crop+$(( left_join + win_w / 4 + 10 ))+80" +repage "$work/board-join.png"
diff=$(compare -metric AE -fuzz 3% "$work/board-host.png" "$work/board-join.png" null: 2>&1 || true)
log "board difference: $diff pixels"
[ "${diff%% *}" -lt 200 ] 2>/dev/null || fail "the two boards differ"

# --- a chat line typed on the host shows on the joiner --------------------------------------
chat_line="Well played"
# A chat window that opens takes the keyboard: both are opened first, then the host types.
chat_open() { probe "$1" texts 'Network Game' | grep -qx 'Local Player :'; }
for side in join host; do
  activate $side
  xdotool key alt+n
  sleep 0.3
  xdotool key m                         # Message Window
  until_true 10 chat_open $side || fail "Message Window opens no chat window on the $side"
done
focus "$(x_window host '^Network Game$')"
sleep 0.3
xdotool type --delay 30 "$chat_line"
chat_arrived() { probe join texts 'Network Game' | grep -qx "$chat_line"; }
until_true 15 chat_arrived || fail "the chat line does not show on the joiner"
shot 12-chat
log "the chat line arrived"

# --- New Network Game with the colours swapped: the host plays White --------------------------
activate host
xdotool key alt+n
sleep 0.3
xdotool key n                           # New Network Game
new_game_of_host() { x_window host '^New Network Game$'; }
wait_for new_game_of_host 10 >/dev/null || fail "New Network Game shows no dialog"
focus "$(new_game_of_host)"
xdotool key Down Return                 # White, OK
wait_gone new_game_of_host 10 || fail "the New Network Game dialog stayed"
both_empty() { has_moves host 0 && has_moves join 0; }
until_true 10 both_empty || fail "the new game did not start on both copies"
join_move 3                             # the joiner is Black now and moves first
count=1
until_true 20 both_have || fail "the joiner's first move of the new game: host $(move_count host)"
shot 13-new-game
log "new network game with the colours swapped"

# --- the joiner disconnects: its computer takes White's turn at once -------------------------
activate join
xdotool key ctrl+d
disconnect_question() {
  probe join texts 'Mindcrafters Quadrop' | grep -qx 'Are you sure you want to disconnect from the remote game?'
}
until_true 10 disconnect_question || fail "Disconnect asks nothing on the joiner"
focus "$(box_of join)"
xdotool key Return                      # Yes
wait_gone join_box 10 || fail "the joiner's Disconnect question stayed"
join_computer_moved() { has_moves join 2; }
until_true 20 join_computer_moved || fail "the joiner's computer did not take White's turn: $(move_count join) moves"
shot 14-joiner-disconnected
log "the joiner disconnected and its computer moved"

# --- the host sees Session Lost, picks a level, and its computer plays -------------------------
session_lost() { x_window host '^Session Lost$'; }
wait_for session_lost 15 >/dev/null || fail "the host shows no Session Lost"
shot 15-session-lost
focus "$(session_lost)"
xdotool key Right Return                # level 2, OK
wait_gone session_lost 10 || fail "Session Lost stayed"
# The first click after the dialog may only give the window back its activation.
host_moved() { [ "$(move_count host)" -ge 2 ]; }
for _ in 1 2 3; do
  host_move 4
  until_true 3 host_moved && break
done
host_moved || fail "the host's move after Session Lost was not made"
computer_answered() { has_moves host 3; }
until_true 30 computer_answered || fail "the computer did not answer after Session Lost: $(move_count host) moves"
shot 16-computer-moved

# --- the joiner plays on by keyboard against its computer ---------------------------------------
join_move 2
join_answered() { has_moves join 4; }
until_true 30 join_answered || fail "the joiner's computer did not answer its move: $(move_count join) moves"
shot 17-joiner-plays-on
log "all steps passed; screenshots in $shots"
