// A small room: parallel damped combs and series all-passes per channel, mixed into the sound.
#pragma once
#include "tools/soundgen/WaveWriter.h"

namespace snd {

void addReverb(Stereo& sound, double wet, double roomSize);

}  // namespace snd
