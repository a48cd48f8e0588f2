// qdp_soundgen <output directory>: synthesises the stone sound (stone.wav) and the background
// music (BGM1.wav to BGM3.wav).
#include <cstdio>
#include <exception>
#include <string>

#include "tools/soundgen/Composer.h"

namespace {

const snd::Style kTracks[] = {
    // An evening tune: electric piano over a relaxed swing, in C major.
    {84,
     60,
     {0, 2, 4, 5, 7, 9, 11},
     {{5, 9, 0, 4}, {4, 7, 11, 2}, {2, 5, 9, 0}, {0, 4, 7, 11}},
     snd::Voice::ElectricPiano,
     snd::Voice::Bell,
     snd::Voice::Marimba,
     false,
     0.5,
     0.16,
     11},
    // A morning tune: marimba and plucked strings in D major.
    {104,
     62,
     {0, 2, 4, 5, 7, 9, 11},
     {{0, 4, 7}, {9, 0, 4}, {5, 9, 0}, {7, 11, 2}},
     snd::Voice::Marimba,
     snd::Voice::Pluck,
     snd::Voice::Marimba,
     true,
     0.6,
     0.0,
     23},
    // A night tune: soft pads and bells in A minor.
    {70,
     57,
     {0, 2, 3, 5, 7, 8, 10},
     {{0, 3, 7}, {8, 0, 3}, {3, 7, 10}, {10, 2, 5}},
     snd::Voice::Pad,
     snd::Voice::Bell,
     snd::Voice::Pluck,
     true,
     0.0,
     0.0,
     37},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qdp_soundgen <output directory>\n");
        return 2;
    }
    try {
        const std::string dir = std::string(argv[1]) + "/";
        snd::writeWave(dir + "stone.wav", snd::counterKnock(), 0.7);
        int number = 1;
        for (const snd::Style& style : kTracks)
            snd::writeWave(dir + "BGM" + std::to_string(number++) + ".wav", snd::compose(style),
                           0.8, 0.1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qdp_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
