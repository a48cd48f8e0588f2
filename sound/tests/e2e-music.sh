#!/usr/bin/env bash
# e2e-music.sh WIN_BUILD_DIR SOURCE_DIR ALSA_CONF CAPTURE_FILE
# The real program with its own music: with no settings stored, the default track ("Random"
# over the three tracks beside the program) plays from the start, and the stones of a move
# and its answer sound over it. The capture is written at the pace of real playing, as the
# music is streamed.
set -euo pipefail
source "$(dirname "$0")/e2e-sound.sh"
sound_e2e_begin e2e-music "$@"

play_one_move
sounds=$build/Quadrop/Sounds
read -r track covered bursts < <(python3 "$src/sound/tests/capture.py" music "$capture" \
  "$sounds/BGM1.wav" "$sounds/BGM2.wav" "$sounds/BGM3.wav")
log "$track heard in $covered of the capture; $moves drops, $bursts stone sounds over it"
# A tenth of a second that follows the track closely counts as heard. The stones sounding
# over it and a late refill of the stream on a busy machine cost some windows (0.89 was seen
# under load, 0.96 on a quiet machine); a track that does not play, or another one, gives 0.
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 0.75 else 1)" "$covered" ||
  fail "the music is heard in only $covered of the capture"
check_stones "$bursts"
log "passed"
