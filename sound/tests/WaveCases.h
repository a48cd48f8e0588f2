// The table of good and broken wave files that the reader tests share.
#pragma once

#include <string>
#include <vector>

#include "sound/RiffWave.h"
#include "sound/tests/WaveBuilder.h"

namespace wavetest {

// Each row pairs the bytes of a wave file with what a reader should make of them: an error, or the
// place, size and format of the samples. WaveCases builds the rows with the WaveBuilder helpers,
// then spoils single bytes or cuts off the end where a broken file is wanted. For rows with an
// error the last three fields keep their defaults and carry no expectation. Tests can walk the
// whole table, so a new row is picked up by each of them.
struct WaveCase {
    std::string name;
    Bytes bytes;
    // None marks a good file. Only then are the fields below filled in.
    riff::WaveError error;
    // Counted in bytes from the start of the file to the first sample, past the header of the data
    // chunk.
    std::uint32_t dataOffset = 0;  // for good files
    // The usable bytes, which can be fewer than the chunk header claims when the file ends early.
    std::uint32_t dataSize = 0;
    Pcm pcm{};
};

// Names must be unique and fit for a file name, since a test may write each case to disk under its
// name. Good files come first, then the broken ones grouped by the error expected.
inline std::vector<WaveCase> WaveCases() {
    using riff::WaveError;
    const Pcm stereo16{};
    const Pcm mono8{1, 22050, 8};
    const Pcm stereo8{2, 11025, 8};
    const Pcm mono16{1, 44100, 16};
    Pcm adpcm = stereo16;
    // Only the tag differs from valid 16-bit stereo, so the error can come from nothing else. The
    // variants below also change one field each.
    adpcm.tag = 2;
    Pcm extensible = stereo16;
    // This tag promises a sub-format, which an 18-byte chunk has no room for. The expected error
    // is therefore the size and not the tag.
    extensible.tag = 0xFFFE;
    Pcm noChannels = stereo16;
    noChannels.channels = 0;
    Pcm twelveBits = stereo16;
    twelveBits.bits = 12;
    Pcm noRate = stereo16;
    noRate.rate = 0;

    Bytes badAlign = Riff({FormatChunk(stereo16), DataChunk(400)});
    // The RIFF header takes 12 bytes and the chunk header 8, and the block alignment sits 12 bytes
    // into the body, at offset 32. Its low byte goes from 4 to 3.
    badAlign[12 + 8 + 12] = 3;  // block alignment 3 for 16-bit stereo
    Bytes badRate = Riff({FormatChunk(stereo16), DataChunk(400)});
    // The rate 176400 is 0x2B110, so flipping this bit of its low byte gives 176384, which no
    // longer equals sample rate times alignment.
    badRate[12 + 8 + 8] ^= 0x10;  // average bytes per second off
    Bytes hugeChunk = Riff({Chunk("JUNK", Samples(10)), FormatChunk(stereo16), DataChunk(400)});
    // The chunk size becomes 0xFFFFFFF0. Added to the body offset of 20 in 32 bits it would wrap
    // round to 4, so a reader has to compare it with the bytes left instead of adding first.
    hugeChunk[12 + 4] = 0xF0, hugeChunk[12 + 5] = 0xFF, hugeChunk[12 + 6] = 0xFF,
                   hugeChunk[12 + 7] = 0xFF;
    // The 1001 bytes end the file without a pad byte, and all of them must still count as data.
    Bytes oddTail = Riff({FormatChunk(mono8), Chunk("data", Samples(1001), false)});

    // Each sum is the RIFF header, the whole fmt chunk and the data chunk's header: 12 + 24 + 8 =
    // 44, then 46, 48 and 68.
    const std::uint32_t afterFmt16 = 12 + 24 + 8, afterFmt18 = 12 + 26 + 8,
                        afterFmt20 = 12 + 28 + 8, afterFmt40 = 12 + 48 + 8;
    // Sizes are cut to whole sample frames: "data_truncated" keeps 1000 - 401 = 599 bytes, and 596
    // is the largest multiple of 4 in that. Pad bytes count toward offsets, so a LIST chunk of 3
    // bytes moves the data by 8 + 3 + 1 = 12. A RIFF size beyond the file is ignored, but a
    // smaller one is obeyed: 4 + 24 covers only "WAVE" and the fmt chunk, so the data after it is
    // not found.
    return {
        {"pcm16_stereo_fmt16", Riff({FormatChunk(stereo16), DataChunk(1000)}), WaveError::None,
         afterFmt16, 1000, stereo16},
        {"pcm16_stereo_fmt18", Riff({FormatChunk(stereo16, 18), DataChunk(1000)}), WaveError::None,
         afterFmt18, 1000, stereo16},
        {"pcm16_stereo_fmt20", Riff({FormatChunk(stereo16, 20), DataChunk(1000)}), WaveError::None,
         afterFmt20, 1000, stereo16},
        {"pcm16_stereo_fmt40", Riff({FormatChunk(stereo16, 40), DataChunk(1000)}), WaveError::None,
         afterFmt40, 1000, stereo16},
        {"extensible_pcm16_stereo", Riff({ExtensibleFormatChunk(stereo16), DataChunk(1000)}),
         WaveError::None, afterFmt40, 1000, stereo16},
        {"extensible_pcm8_mono", Riff({ExtensibleFormatChunk(mono8), DataChunk(500)}),
         WaveError::None, afterFmt40, 500, mono8},
        {"data_truncated", Truncated(Riff({FormatChunk(stereo16), DataChunk(1000)}), 401),
         WaveError::None, afterFmt16, 596, stereo16},
        {"data_size_huge",
         [&] {
             Bytes b = Riff({FormatChunk(stereo16), DataChunk(16)});
             // This is the top byte of the little-endian data size, which becomes 0x7F000010. The
             // 16 bytes really present are what counts.
             b[afterFmt16 - 1] = 0x7F;
             return b;
         }(),
         WaveError::None, afterFmt16, 16, stereo16},
        {"pcm16_mono", Riff({FormatChunk(mono16), DataChunk(882)}), WaveError::None, afterFmt16,
         882, mono16},
        {"pcm8_mono", Riff({FormatChunk(mono8), DataChunk(500)}), WaveError::None, afterFmt16, 500,
         mono8},
        {"pcm8_stereo", Riff({FormatChunk(stereo8), DataChunk(500)}), WaveError::None, afterFmt16,
         500, stereo8},
        {"data_before_fmt", Riff({DataChunk(1000), FormatChunk(stereo16)}), WaveError::None, 20,
         1000, stereo16},
        {"extra_chunks",
         Riff({Chunk("LIST", Samples(30)), FormatChunk(stereo16), Chunk("fact", Samples(4)),
               DataChunk(1000), Chunk("JUNK", Samples(8))}),
         WaveError::None, 12 + 38 + 24 + 12 + 8, 1000, stereo16},
        {"odd_extra_chunk_padded",
         Riff({FormatChunk(stereo16), Chunk("LIST", Samples(3)), DataChunk(400)}), WaveError::None,
         afterFmt16 + 12, 400, stereo16},
        {"odd_data_padded", Riff({FormatChunk(mono8), DataChunk(1001)}), WaveError::None,
         afterFmt16, 1001, mono8},
        {"odd_data_at_end_unpadded", oddTail, WaveError::None, afterFmt16, 1001, mono8},
        {"riff_size_past_file", Riff({FormatChunk(stereo16), DataChunk(400)}, 0x7FFFFFFF),
         WaveError::None, afterFmt16, 400, stereo16},
        {"empty_data", Riff({FormatChunk(stereo16), DataChunk(0)}), WaveError::None, afterFmt16, 0,
         stereo16},

        {"empty_file", {}, WaveError::NotRiffWave},
        {"short_header", Truncated(Riff({}), 1), WaveError::NotRiffWave},
        {"not_riff",
         [] {
             Bytes b = Riff({FormatChunk(Pcm{}), DataChunk(10)});
             // The id becomes "RIFX" while the rest stays valid, so the first four bytes alone
             // must cause the refusal.
             b[3] = 'X';
             return b;
         }(),
         WaveError::NotRiffWave},
        {"not_wave",
         [] {
             Bytes b = Riff({FormatChunk(Pcm{}), DataChunk(10)});
             // Offset 8 is the form type after the RIFF size. It now reads "AAVE" behind a correct
             // "RIFF".
             b[8] = 'A';
             return b;
         }(),
         WaveError::NotRiffWave},
        {"header_only", Riff({}), WaveError::NoFormat},
        {"no_fmt", Riff({DataChunk(100)}), WaveError::NoFormat},
        {"fmt_truncated", Truncated(Riff({FormatChunk(stereo16)}), 5), WaveError::NoFormat},
        {"chunk_header_truncated",
         Truncated(Riff({Chunk("LIST", Samples(2)), FormatChunk(stereo16)}), 22),
         WaveError::NoFormat},
        {"huge_chunk_hides_rest", hugeChunk, WaveError::NoFormat},
        {"no_data", Riff({FormatChunk(stereo16), Chunk("LIST", Samples(6))}), WaveError::NoData},
        {"data_past_riff_size", Riff({FormatChunk(stereo16), DataChunk(40)}, 4 + 24),
         WaveError::NoData},
        {"fmt_14", Riff({FormatChunk(stereo16, 14), DataChunk(100)}), WaveError::BadFormatSize},
        {"extensible_fmt18", Riff({FormatChunk(extensible, 18), DataChunk(100)}),
         WaveError::BadFormatSize},
        {"not_pcm", Riff({FormatChunk(adpcm), DataChunk(100)}), WaveError::NotPcm},
        {"extensible_float", Riff({ExtensibleFormatChunk(stereo16, 3), DataChunk(100)}),
         WaveError::NotPcm},
        {"no_channels", Riff({FormatChunk(noChannels), DataChunk(100)}), WaveError::BadPcmFields},
        {"twelve_bits", Riff({FormatChunk(twelveBits), DataChunk(100)}), WaveError::BadPcmFields},
        {"zero_rate", Riff({FormatChunk(noRate), DataChunk(100)}), WaveError::BadPcmFields},
        {"block_align_wrong", badAlign, WaveError::BadPcmFields},
        {"byte_rate_wrong", badRate, WaveError::BadPcmFields},
    };
}

}  // namespace wavetest
