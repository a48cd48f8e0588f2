// qdp_helpfile OUTPUT: writes Quadrop's online help, a Windows help file, to OUTPUT.
#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/helpfile/HelpPages.h"
#include "tools/helpfile/HlpWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qdp_helpfile OUTPUT.HLP\n");
        return 2;
    }
    try {
        // The bytes are complete before the output is opened, so an exception from the writer
        // leaves an existing file untouched.
        const helpfile::Bytes file = helpfile::WriteHelpFile(kQuadropHelpTitle, QuadropHelpPages());
        // Binary mode keeps Windows from widening 0x0A bytes, which would shift the offsets stored
        // in the file.
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        // A failed open also ends here, since write does nothing on a failed stream.
        if (!out) {
            std::fprintf(stderr, "qdp_helpfile: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qdp_helpfile: %s\n", e.what());
        return 1;
    }
    return 0;
}
