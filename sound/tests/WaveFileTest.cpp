// The wave reader's memory image and stream on the table of good and broken files.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/WaveFile.h"
#include "sound/tests/SoundTestSupport.h"
#include "sound/tests/WaveCases.h"

namespace {

class WaveFileTable : public testing::TestWithParam<wavetest::WaveCase> {};

// Reads one file both ways, first as a memory image and then as a stream, and holds the results
// against each other and against the generated samples. A broken row ends after the refusals.
TEST_P(WaveFileTable, ImageAndStreamAgreeOrBothRefuse) {
    const wavetest::WaveCase& c = GetParam();
    const std::string file = soundtest::WriteFile("wave_" + c.name + ".wav", c.bytes);
    const bool good = c.error == riff::WaveError::None;

    CWaveFile image;
    // Loading succeeds even for a broken file; the refusal shows only in the calls that follow,
    // while OpenStream refuses at once.
    ASSERT_TRUE(image.LoadFile(file.c_str()));
    WAVEFORMATEX fromImage;
    // The fill pattern makes a write visible: a refused GetFormat must leave it, so the two-byte
    // nChannels still reads 0xABAB.
    std::memset(&fromImage, 0xAB, sizeof fromImage);
    EXPECT_EQ(image.GetFormat(&fromImage), good);
    EXPECT_EQ(image.GetDataSize(), good ? c.dataSize : 0u);
    // Sixteen spare bytes, all offered to ReadData, show whether it stops at the end of the
    // samples by itself.
    std::vector<BYTE> buffer(c.dataSize + 16, 0xCD);
    BYTE* dest = buffer.data();
    EXPECT_EQ(image.ReadData(&dest, static_cast<DWORD>(buffer.size())), good ? int(c.dataSize) : 0);

    CWaveFile stream;
    ASSERT_EQ(stream.OpenStream(file.c_str()), good);
    EXPECT_EQ(stream.IsStreaming(), good);
    if (!good) {
        EXPECT_EQ(fromImage.nChannels, 0xABAB) << "output untouched";
        return;
    }
    WAVEFORMATEX fromStream = {};
    ASSERT_TRUE(stream.GetFormat(&fromStream));
    // The two structs started with different bytes, 0xAB and zero, so they match only if GetFormat
    // fills every field.
    EXPECT_EQ(std::memcmp(&fromImage, &fromStream, sizeof fromImage), 0);
    EXPECT_EQ(fromStream.nChannels, c.pcm.channels);
    EXPECT_EQ(fromStream.wBitsPerSample, c.pcm.bits);
    EXPECT_EQ(fromStream.nBlockAlign, c.pcm.Align());
    EXPECT_EQ(fromStream.cbSize, 0);
    EXPECT_EQ(stream.GetDataSize(), c.dataSize);
    std::vector<BYTE> streamed(c.dataSize + 16, 0xCD);
    BYTE* sdest = streamed.data();
    EXPECT_EQ(stream.ReadData(&sdest, c.dataSize), int(c.dataSize))
        << "the stream starts at the first sample";
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + c.dataSize, streamed.begin()));
    const wavetest::Bytes samples = wavetest::Samples(c.dataSize);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), buffer.begin()));
    EXPECT_EQ(buffer[c.dataSize], 0xCD) << "nothing written past the samples";
    EXPECT_TRUE(stream.CloseStream());
    EXPECT_FALSE(stream.CloseStream());
}

// The row's name ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, WaveFileTable, testing::ValuesIn(wavetest::WaveCases()),
                         [](const testing::TestParamInfo<wavetest::WaveCase>& p) {
                             return p.param.name;
                         });

TEST(WaveFile, MissingFileLeavesNoImage) {
    CWaveFile w;
    EXPECT_FALSE(w.LoadFile("no such file.wav"));
    EXPECT_EQ(w.GetDataSize(), 0u);
    // With nothing loaded or opened, releasing, closing and playing must report failure.
    EXPECT_FALSE(w.FreeData());
    EXPECT_FALSE(w.OpenStream("no such file.wav"));
    EXPECT_FALSE(w.CloseStream());
    EXPECT_FALSE(w.PlaySound(FALSE, FALSE));
}

TEST(WaveFile, ReadDataLimitsOrAllocates) {
    const std::string file = soundtest::WriteFile(
        "wave_1000.wav",
        wavetest::Riff({wavetest::FormatChunk(wavetest::Pcm{}), wavetest::DataChunk(1000)}));
    CWaveFile w;
    ASSERT_TRUE(w.LoadFile(file.c_str()));
    BYTE small[100];
    BYTE* dest = small;
    EXPECT_EQ(w.ReadData(&dest, 100), 100);
    BYTE* mine = nullptr;
    // A null pointer makes ReadData allocate: the limit of 10 is ignored and all 1000 bytes come
    // back.
    EXPECT_EQ(w.ReadData(&mine, 10), 1000);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine[999], wavetest::Samples(1000)[999]);
    // The caller owns this block: its handle is found from the pointer, unlocked, then freed. The
    // image stays loaded, so FreeData still succeeds once.
    HGLOBAL h = GlobalHandle(mine);
    GlobalUnlock(h);
    GlobalFree(h);
    EXPECT_TRUE(w.FreeData());
    EXPECT_FALSE(w.FreeData());
}

TEST(WaveFile, StreamReadsEndWithZero) {
    const std::string file = soundtest::WriteFile(
        "wave_tail.wav",
        wavetest::Riff({wavetest::FormatChunk(wavetest::Pcm{}), wavetest::DataChunk(64),
                        wavetest::Chunk("JUNK", wavetest::Samples(8))}));
    CWaveFile w;
    ASSERT_TRUE(w.OpenStream(file.c_str()));
    BYTE buf[200];
    BYTE* dest = buf;
    // The 64 data bytes are followed by the JUNK chunk's 8-byte header and 8-byte body, so 80 of
    // the 200 bytes asked for arrive.
    EXPECT_EQ(w.ReadData(&dest, 200), 64 + 16) << "the reader does not stop at the chunk's end";
    EXPECT_EQ(w.ReadData(&dest, 200), 0);
}

}  // namespace
