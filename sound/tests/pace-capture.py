#!/usr/bin/env python3
"""pace-capture.py OUT: copies standard input to OUT no faster than 44.1 kHz 16-bit stereo
plays (176,400 bytes a second). ALSA's file plugin writes the mixed sound into it through a
pipe. A file alone takes the sound as fast as the mixer makes it, several times faster than
a sound card plays; the program streams its music for a card's pace, so a test of the music
captures it at that pace."""
import sys
import time

BYTES_PER_SECOND = 176400
CHUNK = BYTES_PER_SECOND // 20

with open(sys.argv[1], 'wb') as out:
    start = time.monotonic()
    written = 0
    while True:
        chunk = sys.stdin.buffer.read1(CHUNK)
        if not chunk:
            break
        out.write(chunk)
        out.flush()
        written += len(chunk)
        ahead = written / BYTES_PER_SECOND - (time.monotonic() - start)
        if ahead > 0:
            time.sleep(ahead)
