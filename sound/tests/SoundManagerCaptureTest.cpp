// What the sound manager makes audible, read back from the captured output: the stone sound
// of a drop, the chosen track again and again, "Random", the volumes and the pause while the
// program is in the background.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "sound/SoundDialogIds.h"
#include "sound/SoundManager.h"
#include "sound/tests/ManagerTestSupport.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

using soundtest::Capture;
using soundtest::DialogScript;

constexpr double kStoneHz = 2000, kAmplitude = 6000;
const std::vector<double> kTones = {440, 660, 990, kStoneHz};

double Decibels(double rms, double reference) { return 20 * std::log10(rms / reference); }

class SoundManagerCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Capture::Path().empty()) << "QDP_SOUND_CAPTURE is not set";
        soundtest::ForgetSettings();
        folder.AddSound("stone.wav", soundtest::ToneWave(kStoneHz, 0.07, kAmplitude));
        // The main frame's part: the end of a track starts the chosen one again.
        window.onPosted = [this](UINT msg, WPARAM) {
            if (msg == WM_MUSIC_ENDED && manager) manager->OnMusicEnded();
        };
    }
    void TearDown() override { soundtest::ForgetSettings(); }
    void AddTrack(const char* name, double hz, double seconds) {
        folder.AddSound(name, soundtest::ToneWave(hz, seconds, kAmplitude));
    }
    void Start(int track) {
        soundtest::StoreSetting("BGMTrack", static_cast<DWORD>(track));
        manager = std::make_unique<CSoundManager>();
        ASSERT_TRUE(manager->Init(window.Handle()));
    }
    int Ends() { return static_cast<int>(window.posted.size()); }
    // Closes the sound device, so the capture holds all that was played.
    Capture Finish() {
        manager.reset();
        return Capture::Read();
    }
    // The tone heard at a quarter, the middle and three quarters of a segment; -1 if they differ.
    static int ToneThroughout(const Capture& c, const Capture::Segment& s) {
        const std::size_t q = (s.end - s.begin) / 4;
        const int tones[3] = {c.DominantTone({s.begin, s.begin + 2 * q, 0}, kTones),
                              c.DominantTone(s, kTones),
                              c.DominantTone({s.begin + 2 * q, s.end, 0}, kTones)};
        return tones[0] == tones[1] && tones[1] == tones[2] ? tones[0] : -1;
    }
    soundtest::SoundFolder folder{"capture"};
    soundtest::MessageWindow window;
    std::unique_ptr<CSoundManager> manager;
};

TEST_F(SoundManagerCaptureTest, ADropSoundsTheStoneTwice) {
    Start(0);
    // The drop animation: once as the counter starts to fall, once as it lands.
    manager->PlayStone();
    window.Pump(250);
    manager->PlayStone();
    window.Pump(250);
    manager->SetEffectsOff();
    manager->PlayStone();
    window.Pump(250);
    const Capture c = Finish();
    const auto segments = c.Segments();
    ASSERT_EQ(segments.size(), 2u) << "switched off, the stone is silent";
    for (const auto& s : segments) {
        EXPECT_NEAR(s.Seconds(), 0.07, 0.015);
        EXPECT_EQ(c.DominantTone(s, kTones), 3);
    }
}

TEST_F(SoundManagerCaptureTest, TheChosenTrackPlaysEndsAndStartsAgain) {
    AddTrack("BGM1.wav", 440, 2.0);
    AddTrack("BGM2.wav", 660, 2.0);
    Start(2);
    EXPECT_EQ(window.WaitFor(WM_MUSIC_ENDED, 3, 20000), 3);
    const Capture c = Finish();
    const auto segments = c.Segments();
    ASSERT_GE(segments.size(), 3u);
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {  // the last may be cut by the end
        EXPECT_NEAR(segments[i].Seconds(), 2.0, 0.03) << "segment " << i;
        EXPECT_EQ(ToneThroughout(c, segments[i]), 1) << "segment " << i;
    }
}

TEST_F(SoundManagerCaptureTest, RandomPlaysWholeTracksNeverTwoAtOnce) {
    AddTrack("BGM1.wav", 440, 1.5);
    AddTrack("BGM2.wav", 660, 1.5);
    AddTrack("BGM3.wav", 990, 1.5);
    Start(4);
    ASSERT_EQ(window.WaitFor(WM_MUSIC_ENDED, 5, 20000), 5);
    // Choosing "Random" again while a track plays fades it out; the next starts after it.
    window.Pump(150);
    manager->SetTrack(4);
    ASSERT_EQ(window.WaitFor(WM_MUSIC_ENDED, 7, 20000), 7);
    const Capture c = Finish();
    const auto segments = c.Segments();
    ASSERT_GE(segments.size(), 7u);
    int whole = 0;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const int tone = ToneThroughout(c, segments[i]);
        EXPECT_TRUE(tone >= 0 && tone <= 2) << "one track at a time, segment " << i;
        EXPECT_NEAR(Decibels(c.Rms(segments[i].begin, segments[i].begin + 4410),
                             kAmplitude / std::sqrt(2.0)),
                    0.0, 1.0)
            << "never two tracks mixed, segment " << i;
        if (std::fabs(segments[i].Seconds() - 1.5) < 0.03)
            ++whole;
        else
            EXPECT_LT(segments[i].Seconds(), 1.5)
                << "only the one ended by the choice is cut short";
    }
    EXPECT_GE(whole, 5);
}

TEST_F(SoundManagerCaptureTest, TheMusicSliderSetsTheLevel) {
    AddTrack("BGM1.wav", 440, 2.0);
    Start(1);
    window.Pump(100);
    DialogScript script({[](HWND d) { DialogScript::MoveSlider(d, IDC_MUSIC_VOLUME, -20); }}, IDOK);
    manager->DoSettingsDialog();
    ASSERT_EQ(window.WaitFor(WM_MUSIC_ENDED, 2, 20000), 2);
    const Capture c = Finish();
    const auto segments = c.Segments(10.0);
    ASSERT_GE(segments.size(), 2u);
    const double full = kAmplitude / std::sqrt(2.0);
    EXPECT_NEAR(Decibels(c.Rms(segments[0].begin, segments[0].begin + 2205), full), 0.0, 1.0)
        << "full volume at first";
    EXPECT_NEAR(Decibels(segments[1].rms, full), -20.0, 1.0)
        << "the track again, at the slider's -20 dB";
}

TEST_F(SoundManagerCaptureTest, TheEffectsSliderSetsTheStoneLevelAndPreviewsIt) {
    Start(0);
    manager->PlayStone();
    window.Pump(250);
    DialogScript script({[](HWND d) { DialogScript::MoveSlider(d, IDC_EFFECTS_VOLUME, -20); },
                         [](HWND) { Sleep(200); }},
                        IDOK);
    manager->DoSettingsDialog();
    window.Pump(250);
    manager->PlayStone();
    window.Pump(250);
    const Capture c = Finish();
    const auto segments = c.Segments(10.0);
    ASSERT_GE(segments.size(), 3u) << "before, the preview, after";
    for (std::size_t i = 1; i < segments.size(); ++i)
        EXPECT_NEAR(Decibels(segments[i].rms, segments[0].rms), -20.0, 1.5) << "segment " << i;
}

TEST_F(SoundManagerCaptureTest, MusicPausesInTheBackgroundAndGoesOnAfter) {
    AddTrack("BGM1.wav", 440, 2.5);
    Start(1);
    window.Pump(150);
    manager->PauseMusic();  // WM_ACTIVATEAPP, inactive
    window.Pump(500);
    manager->ResumeMusic();  // active again
    ASSERT_EQ(window.WaitFor(WM_MUSIC_ENDED, 1, 20000), 1);
    const Capture c = Finish();
    const auto segments = c.Segments(30.0, 100);
    ASSERT_GE(segments.size(), 2u);
    EXPECT_NEAR(segments[0].Seconds() + segments[1].Seconds(), 2.5, 0.03)
        << "nothing lost or played twice";
}

TEST_F(SoundManagerCaptureTest, AChoiceThatCannotEndTheTrackNeverPlaysTwoAtOnce) {
    // Longer than its ring, so that the refills skipped meanwhile leave no gap.
    AddTrack("BGM1.wav", 440, 6.0);
    AddTrack("BGM2.wav", 660, 1.5);
    Start(1);
    // Another copy of the program holds the sound mutex: the track cannot be ended now.
    soundtest::ForeignMutexHolder other;
    manager->SetTrack(2);
    manager->SetTrack(2);
    other.Release();
    // The first track plays out; its end starts the chosen one.
    ASSERT_EQ(window.WaitFor(WM_MUSIC_ENDED, 2, 20000), 2);
    const Capture c = Finish();
    const auto segments = c.Segments();
    ASSERT_GE(segments.size(), 2u);
    EXPECT_EQ(ToneThroughout(c, segments[0]), 0);
    EXPECT_NEAR(segments[0].Seconds(), 6.0, 0.03);
    EXPECT_EQ(ToneThroughout(c, segments[1]), 1);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(Decibels(segments[i].rms, kAmplitude / std::sqrt(2.0)), 0.0, 1.0)
            << "one track at a time, segment " << i;
}

}  // namespace
