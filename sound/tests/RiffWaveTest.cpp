/*
 * Runs the wave parser over a shared table of byte images and compares either the refusal or the
 * full layout with what each case expects. A separate test covers the bounds of the memory source
 * that the parser reads through.
 */
#include <gtest/gtest.h>

#include "sound/RiffWave.h"
#include "sound/tests/WaveCases.h"

namespace {

class RiffWaveTable : public testing::TestWithParam<wavetest::WaveCase> {};

TEST_P(RiffWaveTable, FindsLayoutOrRefuses) {
    const wavetest::WaveCase& c = GetParam();
    riff::MemorySource source(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
    riff::WaveLayout layout;
    // A marker value that shows whether a refused parse wrote to the layout.
    layout.dataSize = 0xDEAD;
    ASSERT_EQ(riff::ParseWave(source, layout), c.error);
    if (c.error != riff::WaveError::None) {
        EXPECT_EQ(layout.dataSize, 0xDEADu) << "a refused file leaves the layout alone";
        return;
    }
    EXPECT_EQ(layout.dataOffset, c.dataOffset);
    EXPECT_EQ(layout.dataSize, c.dataSize);
    EXPECT_LE(layout.dataOffset + layout.dataSize, c.bytes.size());
    EXPECT_EQ(layout.format.formatTag, 1);
    EXPECT_EQ(layout.format.channels, c.pcm.channels);
    EXPECT_EQ(layout.format.samplesPerSec, c.pcm.rate);
    EXPECT_EQ(layout.format.bitsPerSample, c.pcm.bits);
    EXPECT_EQ(layout.format.blockAlign, c.pcm.Align());
    // For stereo 16-bit sound at 22050 Hz the block is 4 bytes, so this would be 88200.
    EXPECT_EQ(layout.format.avgBytesPerSec, c.pcm.rate * c.pcm.Align());
    EXPECT_EQ(layout.format.extraSize, 0) << "never the bytes after a 16-byte chunk";
    // The samples found are the ones written.
    const wavetest::Bytes expected = wavetest::Samples(c.dataSize);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), c.bytes.begin() + layout.dataOffset));
}

INSTANTIATE_TEST_SUITE_P(Files, RiffWaveTable, testing::ValuesIn(wavetest::WaveCases()),
                         [](const testing::TestParamInfo<wavetest::WaveCase>& p) {
                             // Test names must be unique and free of blanks or punctuation, so the
                             // case names have to be too.
                             return p.param.name;
                         });

TEST(RiffMemorySource, RefusesReadsPastTheEnd) {
    const std::uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    riff::MemorySource source(bytes, sizeof bytes);
    std::uint8_t out[8] = {};
    EXPECT_TRUE(source.ReadAt(4, out, 4));
    EXPECT_EQ(out[0], 5);
    // An empty read exactly at the end, 8 + 0, is allowed, while 9 + 0 starts beyond it and is
    // refused. In 32 bits 0xFFFFFFFF + 2 would wrap to 1 and seem to fit.
    EXPECT_TRUE(source.ReadAt(8, out, 0));
    EXPECT_FALSE(source.ReadAt(5, out, 4));
    EXPECT_FALSE(source.ReadAt(9, out, 0));
    EXPECT_FALSE(source.ReadAt(0xFFFFFFFF, out, 2)) << "offset plus count must not wrap";
}

}  // namespace
