// A machine whose sound device cannot be opened: the program runs silently and says nothing.
#include <gtest/gtest.h>

#include "sound/SoundDialogIds.h"
#include "sound/SoundManager.h"
#include "sound/tests/ManagerTestSupport.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

using soundtest::DialogScript;

TEST(NoDevice, TheWrapperRefusesEverything) {
    soundtest::MessageWindow window;
    CVoxSound vox;
    EXPECT_FALSE(vox.Init(window.Handle(), 10));
    EXPECT_STREQ(vox.GetErrorString(), "DirectSoundCreate FAILED");
    EXPECT_EQ(vox.LoadSound("x.wav"), -1);
    EXPECT_STREQ(vox.GetErrorString(), "Need a successful Init()");
    EXPECT_EQ(vox.OpenStream("x.wav", window.Handle(), WM_USER), -1);
    EXPECT_FALSE(vox.Play(0, FALSE));
    EXPECT_FALSE(vox.EndSound(0));
    EXPECT_TRUE(vox.EndAll()) << "nothing to end";
}

TEST(NoDevice, TheManagerRunsSilentlyAndTheDialogStillLists) {
    soundtest::ForgetSettings();
    soundtest::SoundFolder folder("nodevice");
    folder.AddSound("stone.wav", soundtest::ToneWave(2000, 0.07, 6000));
    folder.AddSound("BGM1.wav", soundtest::ToneWave(440, 1.0, 6000));
    soundtest::MessageWindow window;
    {
        CSoundManager m;
        EXPECT_FALSE(m.Init(window.Handle()));
        EXPECT_EQ(soundtest::ThreadDialog(nullptr), nullptr) << "no message box";
        m.PlayStone();
        m.SetTrack(1);
        m.SetMusicVolume(-10);
        m.PauseMusic();
        m.ResumeMusic();
        m.OnMusicEnded();
        EXPECT_FALSE(m.IsStoneLoaded());
        std::vector<std::string> texts;
        DialogScript script({[&](HWND d) { texts = DialogScript::ListTexts(d, IDC_MUSIC_LIST); }}, IDCANCEL);
        m.DoSettingsDialog();
        EXPECT_EQ(texts, (std::vector<std::string>{"No Music (Refresh List)", "Background Music 1", "Random"}));
        window.Pump(300);
        EXPECT_TRUE(window.posted.empty());
    }
    soundtest::ForgetSettings();
}

}  // namespace
