#!/usr/bin/env bash
# e2e-stone.sh WIN_BUILD_DIR SOURCE_DIR ALSA_CONF CAPTURE_FILE
# The real program with its sound captured: a human move and the computer's answer are two
# drops, and each drop makes the stone sound twice (as the counter starts to fall and as it
# lands). The music is switched off in the settings so that the capture holds only stones.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$3
capture=$4
export DISPLAY=$(cat "$build/wine/display")
export WINEPREFIX=$build/wine/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shots=$build/sound/tests/e2e-stone-shots
work=$build/sound/tests/e2e-stone-work
mkdir -p "$shots" "$work"
rm -f "$shots"/*.png "$work"/* "$capture"
source "$src/tests/e2e/lib.sh"
trap stop_game EXIT

wine reg delete 'HKCU\Software\Velmora' /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Velmora\Mindcrafters1\Sound Settings ' /v BGMTrack /t REG_DWORD /d 0 /f >/dev/null

start_game
sleep 1.5
xdotool key space
main=$(wait_for main_window 10) || fail "no main window after the splash"
sleep 0.5
read_geometry
new_game 0 0
play_moves mouse 1 60
sleep 1
moves=$(record_count)
stop_game
sleep 0.5
[ -s "$capture" ] || fail "nothing was captured"

# Onsets of the stone in the 44.1 kHz 16-bit stereo capture: the level (RMS over 2.5 ms)
# rising past half its loudest from below a tenth of it. Two stones may follow each other with
# no silence between them, so a gap of silence would not tell them apart.
bursts=$(python3 - "$capture" <<'PY'
import array, math, sys
data = open(sys.argv[1], 'rb').read()
samples = array.array('h', data[:len(data) // 4 * 4])[0::2]
window = 110
levels = [math.sqrt(sum(x * x for x in samples[i:i + window]) / window) for i in range(0, len(samples) - window, window)]
top = max(levels, default=0)
onsets, quiet = 0, True
for level in levels:
    if quiet and level > top / 2:
        onsets, quiet = onsets + 1, False
    elif level < top / 10:
        quiet = True
print(onsets if top > 100 else 0)
PY
)
log "$moves drops, $bursts stone sounds"
[ "$moves" -eq 2 ] || fail "expected a move and its answer, found $moves moves"
# The stone is one sound buffer: when the computer's counter starts to fall while the stone of
# the human's landing still sounds, that start is not heard on its own. So two drops give four
# stones, or three when the landing and the next start fall together.
[ "$bursts" -eq $(( 2 * moves )) ] || [ "$bursts" -eq $(( 2 * moves - 1 )) ] ||
  fail "expected two stone sounds per drop: $bursts for $moves drops"
log "passed"
