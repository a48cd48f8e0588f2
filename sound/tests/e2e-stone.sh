#!/usr/bin/env bash
# e2e-stone.sh WIN_BUILD_DIR SOURCE_DIR ALSA_CONF CAPTURE_FILE
# The real program with its sound captured: a human move and the computer's answer are two
# drops, and each drop makes the stone sound twice (as the counter starts to fall and as it
# lands). The music is switched off in the settings so that the capture holds only stones.
set -euo pipefail
source "$(dirname "$0")/e2e-sound.sh"
sound_e2e_begin e2e-stone "$@"
sound_setting BGMTrack 0

play_one_move
bursts=$(python3 "$src/sound/tests/capture.py" stones "$capture")
log "$moves drops, $bursts stone sounds"
check_stones "$bursts"
log "passed"
