// A machine whose sound device cannot be opened: the program runs silently and says nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/SoundDialogIds.h"
#include "sound/SoundManager.h"
#include "sound/tests/ManagerTestSupport.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

using soundtest::DialogScript;

// Counts the dialog boxes (message boxes included) that this thread creates while it lives.
class DialogWatch {
public:
    DialogWatch() {
        // The count is static and starts anew here, so only one watch may live at a time.
        s_count = 0;
        m_hook = SetWindowsHookExA(WH_CBT, &DialogWatch::Hook, nullptr, GetCurrentThreadId());
    }
    ~DialogWatch() { UnhookWindowsHookEx(m_hook); }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;
    int Count() const { return s_count; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
        // The window already has its class when this code arrives, so the name can be read from
        // the handle in wp. Passing the call on lets the creation proceed.
        if (code == HCBT_CREATEWND) {
            char cls[16] = {};
            GetClassNameA(reinterpret_cast<HWND>(wp), cls, sizeof cls);
            if (std::strcmp(cls, "#32770") == 0) ++s_count;
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    // Static because a hook procedure gets no pointer to the object that installed it.
    static inline int s_count = 0;
    HHOOK m_hook;
};

// The first failure names DirectSoundCreate; later calls fail earlier, for want of a successful
// Init, and that replaces the error text.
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
        {
            // The watch ends with this inner block, before the settings dialog opens, because that
            // dialog has the same window class and would be counted.
            DialogWatch watch;
            EXPECT_FALSE(m.Init(window.Handle()));
            m.PlayStone();
            m.SetTrack(1);
            m.SetMusicVolume(-10);
            m.PauseMusic();
            m.ResumeMusic();
            m.OnMusicEnded();
            EXPECT_EQ(watch.Count(), 0) << "no message box";
        }
        EXPECT_FALSE(m.IsStoneLoaded());
        std::vector<std::string> texts;
        // Created before DoSettingsDialog, which does not return until the script has ended the
        // dialog. The texts are gathered while the list still exists.
        DialogScript script({[&](HWND d) { texts = DialogScript::ListTexts(d, IDC_MUSIC_LIST); }},
                            IDCANCEL);
        m.DoSettingsDialog();
        // The one music file stands between the two fixed entries, and stone.wav is not offered as
        // music.
        EXPECT_EQ(texts, (std::vector<std::string>{"No Music (Refresh List)", "Background Music 1",
                                                   "Random"}));
        // Gives late messages time to arrive: without a device no end of music may be posted.
        window.Pump(300);
        EXPECT_TRUE(window.posted.empty());
    }
    soundtest::ForgetSettings();
}

TEST(NoDevice, TheStoredSettingsOutliveARunWithoutADevice) {
    soundtest::ForgetSettings();
    soundtest::StoreSetting("StoneOnOff", 1);
    // Stored as 0xFFFFFFF4, the DWORD form of -12, and compared in the same form below.
    soundtest::StoreSetting("StoneVol", DWORD(-12));
    soundtest::StoreSetting("BGMTrack", 2);
    soundtest::StoreSetting("BGMVolume", DWORD(-30));
    soundtest::SoundFolder folder("nodevice_settings");
    folder.AddSound("stone.wav", soundtest::ToneWave(2000, 0.07, 6000));
    soundtest::MessageWindow window;
    {
        // The block destroys the manager before the checks, so whatever it writes on its way out
        // is covered too. A failed Init must not be saved as sound switched off.
        CSoundManager m;
        EXPECT_FALSE(m.Init(window.Handle()));
    }
    EXPECT_EQ(soundtest::StoredSetting("StoneOnOff"), 1u) << "the stone sound stays switched on";
    EXPECT_EQ(soundtest::StoredSetting("StoneVol"), DWORD(-12));
    EXPECT_EQ(soundtest::StoredSetting("BGMTrack"), 2u);
    EXPECT_EQ(soundtest::StoredSetting("BGMVolume"), DWORD(-30));
    soundtest::ForgetSettings();
}

}  // namespace
