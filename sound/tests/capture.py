#!/usr/bin/env python3
"""What a capture of the program's sound holds (44.1 kHz, 16-bit stereo raw; the left channel).

capture.py stones RAW
    prints the number of stone sounds: onsets of the level (RMS over 2.5 ms) rising past half
    its loudest from below a tenth of it. Two stones may follow each other with no silence
    between them, so a gap of silence would not tell them apart.
capture.py music RAW TRACK.wav...
    finds the track that plays from the first sound of the capture on, and prints
    "TRACK COVERED STONES": the track's file name, the share of the capture's 0.1 s windows
    after the first sound in which the track is heard, and the stone sounds heard over it
    (counted as above in what remains once the track is taken away).
"""
import array
import math
import sys
import wave

RATE = 44100
LEVEL_WINDOW = 110  # 2.5 ms
MUSIC_WINDOW = RATE // 10


def left_channel(frames):
    samples = array.array('h', frames[:len(frames) // 4 * 4])
    if sys.byteorder != 'little':
        samples.byteswap()
    return samples[0::2]


def read_raw(path):
    with open(path, 'rb') as f:
        return left_channel(f.read())


def read_wave(path):
    with wave.open(path, 'rb') as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (2, 2, RATE):
            raise SystemExit(f"{path}: not 44.1 kHz 16-bit stereo")
        return left_channel(w.readframes(w.getnframes()))


def stone_onsets(samples):
    levels = [math.sqrt(sum(x * x for x in samples[i:i + LEVEL_WINDOW]) / LEVEL_WINDOW)
              for i in range(0, len(samples) - LEVEL_WINDOW, LEVEL_WINDOW)]
    top = max(levels, default=0)
    onsets, quiet = 0, True
    for level in levels:
        if quiet and level > top / 2:
            onsets, quiet = onsets + 1, False
        elif level < top / 10:
            quiet = True
    return onsets if top > 100 else 0


def first_sound(samples, threshold=200):
    return next((i for i, x in enumerate(samples) if abs(x) > threshold), None)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def correlation(a, b):
    """Normalised correlation of two equal runs of samples, and the gain that maps b onto a."""
    ab, aa, bb = dot(a, b), dot(a, a), dot(b, b)
    if aa == 0 or bb == 0:
        return 0.0, 0.0
    return ab / math.sqrt(aa * bb), ab / bb


def best_lag(capture, track, start, span, around, reach):
    """The offset d (capture index = track index + d) within reach of around that matches
    the capture's span from start best, and its correlation."""
    piece = capture[start:start + span]
    own = dot(piece, piece)
    best = (-2.0, around)
    for d in range(around - reach, around + reach + 1):
        if start - d < 0 or start - d + span > len(track) or own == 0:
            continue
        theirs = track[start - d:start - d + span]
        energy = dot(theirs, theirs)
        if energy:
            best = max(best, (dot(piece, theirs) / math.sqrt(own * energy), d))
    return best[1], best[0]


def music(capture_path, track_paths):
    capture = read_raw(capture_path)
    begin = first_sound(capture)
    if begin is None:
        print("none 0 0")
        return
    # Every track starts with its first sound: that sound is the capture's first.
    candidates = []
    for path in track_paths:
        track = read_wave(path)
        start = first_sound(track)
        if start is None:
            continue
        probe = begin + RATE // 2  # past the very first notes
        lag, score = best_lag(capture, track, probe, 2048, begin - start, 400)
        candidates.append((score, path, track, lag))
    score, path, track, lag = max(candidates, key=lambda c: c[0])
    # Window by window: heard where the capture follows the track closely; the rest of each
    # window, after taking the track away at its gain, is what sounds over it.
    residual = array.array('h', bytes(2 * len(capture)))
    heard = windows = 0
    for start in range(begin, len(capture) - MUSIC_WINDOW, MUSIC_WINDOW):
        if start - lag + MUSIC_WINDOW > len(track):
            break
        piece = capture[start:start + MUSIC_WINDOW]
        theirs = track[start - lag:start - lag + MUSIC_WINDOW]
        r, gain = correlation(piece, theirs)
        windows += 1
        heard += r > 0.9
        for i, (x, y) in enumerate(zip(piece, theirs)):
            residual[start + i] = max(-32768, min(32767, int(x - gain * y)))
    name = path.replace('\\', '/').rsplit('/', 1)[-1]
    print(f"{name} {heard / windows if windows else 0:.3f} {stone_onsets(residual)}")


def main(argv):
    if len(argv) >= 3 and argv[1] == 'stones':
        print(stone_onsets(read_raw(argv[2])))
    elif len(argv) >= 4 and argv[1] == 'music':
        music(argv[2], argv[3:])
    else:
        raise SystemExit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
