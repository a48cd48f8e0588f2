// What the wrapper makes audible, read back from the captured output of a real DirectSound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "sound/VoxSound.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

// These tests play sounds through CVoxSound and then measure the recorded output, so they check
// levels and durations where other tests check return values. SetUp opens a session, the test body
// pumps messages while sound plays, and Finish destroys the wrapper before reading the capture.
// Nothing can be played through the fixture after Finish, because vox is null from then on.
constexpr UINT WM_TEST_ENDED = WM_USER + 99;

// One DirectSound session per test: the capture file holds what it played once it is closed.
class VoxCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(soundtest::Capture::Path().empty()) << "QDP_SOUND_CAPTURE is not set";
        vox = std::make_unique<CVoxSound>();
        ASSERT_TRUE(vox->Init(window.Handle(), 10)) << vox->GetErrorString();
    }
    soundtest::Capture Finish() {
        // The wrapper has to go first: the capture is complete only once the session is closed.
        vox.reset();
        return soundtest::Capture::Read();
    }
    soundtest::MessageWindow window;
    std::unique_ptr<CVoxSound> vox;
};

TEST_F(VoxCaptureTest, VolumeSetsTheCapturedLevel) {
    const std::string file =
        soundtest::WriteFile("cap_tone.wav", soundtest::ToneWave(1000, 1.0, 8000));
    const int id = vox->LoadSound(file.c_str());
    ASSERT_GE(id, 0);
    // The pumped pause after each Stop leaves silence between the levels, so that the capture
    // splits into three segments in this order.
    for (int volume : {0, -20, -40}) {
        ASSERT_TRUE(vox->SetVolume(id, volume, -100, 0));
        ASSERT_TRUE(vox->Play(id, TRUE));
        window.Pump(150);
        ASSERT_TRUE(vox->Stop(id));
        window.Pump(150);
    }
    const soundtest::Capture capture = Finish();
    const auto segments = capture.Segments(20.0);
    ASSERT_EQ(segments.size(), 3u);
    // The RMS of a sine is its peak divided by the square root of 2: 8000 gives about 5657.
    const double full = 8000 / std::sqrt(2.0);
    EXPECT_NEAR(segments[0].rms / full, 1.0, 0.1);
    // On the scale -100..0, -20 maps to -2000 hundredths of a decibel, which is -20 dB, or a tenth
    // of the amplitude.
    EXPECT_NEAR(20 * std::log10(segments[1].rms / segments[0].rms), -20.0, 1.0);
    EXPECT_NEAR(20 * std::log10(segments[2].rms / segments[0].rms), -40.0, 1.5);
}

TEST_F(VoxCaptureTest, AStreamPausedAndResumedPlaysAllOfItOnce) {
    // 2.5 s of 440 Hz: stopped part way, resumed, played out; nothing lost or repeated.
    const std::string file =
        soundtest::WriteFile("cap_stream.wav", soundtest::ToneWave(440, 2.5, 8000));
    const int id = vox->OpenStream(file.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(vox->Play(id, FALSE));
    window.Pump(150);
    ASSERT_TRUE(vox->Stop(id));
    window.Pump(400);
    ASSERT_TRUE(vox->Replay(id));
    ASSERT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 8000), 1);
    EXPECT_EQ(window.posted[0].wParam, WPARAM(id));
    const soundtest::Capture capture = Finish();
    const auto segments = capture.Segments(30.0, 100);
    ASSERT_EQ(segments.size(), 2u) << "a pause, then the rest";
    // The 400 ms pause is not part of either segment, so the two lengths must add up to the 2.5 s
    // of the file.
    EXPECT_NEAR(segments[0].Seconds() + segments[1].Seconds(), 2.5, 0.03);
    for (const auto& s : segments) EXPECT_EQ(capture.DominantTone(s, {440, 660, 990}), 0);
}

}  // namespace
