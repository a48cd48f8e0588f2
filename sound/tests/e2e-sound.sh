# Helpers of the end-to-end sound tests: the real program with its sound captured, played
# through the shell's end-to-end helpers. Sourced by e2e-stone.sh and e2e-music.sh.

# sound_e2e_begin NAME WIN_BUILD_DIR SOURCE_DIR ALSA_CONF CAPTURE_FILE: the display, the test
# prefix with no settings of the program, the captured sound device, and folders of its own.
sound_e2e_begin() {
  build=$(cd "$2" && pwd)
  src=$(cd "$3" && pwd)
  export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$4
  capture=$5
  shots=$build/sound/tests/$1-shots
  work=$build/sound/tests/$1-work
  mkdir -p "$shots" "$work"
  rm -f "$shots"/*.png "$work"/* "$capture"
  source "$src/tests/e2e/lib.sh"
  use_wine_session
  trap stop_game EXIT
  wine reg delete 'HKCU\Software\Velmora' /f >/dev/null 2>&1 || true
}

# sound_setting VALUE DATA: a value of the program's sound settings before it starts.
sound_setting() {
  wine reg add 'HKCU\Software\Velmora\Mindcrafters1\Sound Settings ' /v "$1" /t REG_DWORD /d "$2" /f >/dev/null
}

captured() { stat -c %s "$capture" 2>/dev/null || echo 0; }
captured_past() { [ "$(captured)" -ge "$1" ]; }

# play_one_move: starts the program, plays a human move that the computer answers and ends
# the program; sets moves to the number of moves played.
play_one_move() {
  start_game
  wait_for splash_window 30 >/dev/null || fail "no splash at start-up"
  xdotool key space
  main=$(wait_for main_window 10) || fail "no main window after the splash"
  read_geometry
  new_game 0 0
  play_moves mouse 1 60
  moves=$(record_count)
  # The answer is saved once its counter has landed; the landing's stone is in the capture
  # once the mixer has gone on past it. Two seconds of sound (44.1 kHz, 16-bit stereo) is
  # past it.
  until_true 10 captured_past $(( $(captured) + 2 * 176400 )) ||
    fail "the capture stopped growing at $(captured) bytes"
  stop_game
  [ -s "$capture" ] || fail "nothing was captured"
}

# check_stones COUNT: each drop makes the stone sound twice, as the counter starts to fall and
# as it lands. The stone is one sound buffer: when the computer's counter starts to fall while
# the stone of the human's landing still sounds, that start is not heard on its own. So two
# drops give four stones, or three when the landing and the next start fall together.
check_stones() {
  [ "$moves" -eq 2 ] || fail "expected a move and its answer, found $moves moves"
  [ "$1" -eq $(( 2 * moves )) ] || [ "$1" -eq $(( 2 * moves - 1 )) ] ||
    fail "expected two stone sounds per drop: $1 for $moves drops"
}
