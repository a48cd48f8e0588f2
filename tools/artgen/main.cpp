// qdp_artgen <output directory>: paints every picture of the game's resources into the directory.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/artgen/ArtSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qdp_artgen <output directory>\n");
        return 2;
    }
    try {
        art::writeArtSet(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qdp_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
