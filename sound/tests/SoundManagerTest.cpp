// The sound manager on a real DirectSound whose output goes nowhere: its settings, the music
// list, the track choice and the Sound Settings dialog.
#include <gtest/gtest.h>

#include <memory>

#include "res/resource.h"
#include "sound/SoundDialogIds.h"
#include "sound/SoundManager.h"
#include "sound/tests/ManagerTestSupport.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

using soundtest::DialogScript;

// Amplitude 6000 is under a fifth of the 16-bit peak, and the default two seconds at 44.1 kHz make
// 88,200 frames.
wavetest::Bytes Tone(double hz, double seconds = 2.0) {
    return soundtest::ToneWave(hz, seconds, 6000);
}

// Stored settings outlive a manager, so each test starts and ends with none; otherwise a volume
// stored by one test would become the starting value of the next.
class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override { soundtest::ForgetSettings(); }
    // Runs after the test body, whose local managers store their settings when destroyed, so those
    // values are forgotten too.
    void TearDown() override { soundtest::ForgetSettings(); }
    // A manager started for the window, with the stone sound and the music files given.
    std::unique_ptr<CSoundManager> Started(bool stone, std::vector<std::string> music) {
        // Files go into the folder before Init, because the stone is loaded there; one added
        // afterwards would leave IsStoneLoaded false.
        if (stone) folder.AddSound("stone.wav", Tone(2000, 0.07));
        for (const std::string& name : music) folder.AddSound(name, Tone(440));
        auto manager = std::make_unique<CSoundManager>();
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(manager->Init(window.Handle()));
        return manager;
    }
    std::vector<std::string> List(const CSoundManager& m) {
        std::vector<std::string> out;
        for (POSITION pos = m.GetMusicList().GetHeadPosition(); pos;)
            out.emplace_back(static_cast<LPCSTR>(m.GetMusicList().GetNext(pos)));
        return out;
    }
    soundtest::SoundFolder folder{"manager"};
    soundtest::MessageWindow window;
};

TEST_F(SoundManagerTest, DefaultsBeforeAndAfterStart) {
    {
        // The block ends the manager's life before the stored settings are checked below, since it
        // writes them on destruction.
        CSoundManager m;
        EXPECT_EQ(m.GetTrack(), 4);
        EXPECT_EQ(m.GetMusicVolume(), 0);
        EXPECT_FALSE(m.IsStoneLoaded());
        EXPECT_FALSE(m.AreEffectsOn());
        EXPECT_EQ(m.GetEffectsVolume(), 0);
        m.PlayStone();  // nothing loaded: nothing happens
        EXPECT_TRUE(m.Init(window.Handle())) << "a device, and no stone file beside it";
        EXPECT_FALSE(m.IsStoneLoaded());
        EXPECT_FALSE(m.AreEffectsOn());
    }
    // Written at exit by a run with a device but without a stone sound: the switch and its
    // volume read 0.
    EXPECT_EQ(soundtest::StoredSetting("StoneOnOff"), 0u);
    EXPECT_EQ(soundtest::StoredSetting("StoneVol"), 0u);
    EXPECT_EQ(soundtest::StoredSetting("BGMTrack"), 4u);
    EXPECT_EQ(soundtest::StoredSetting("BGMVolume"), 0u);
    auto m = Started(true, {});
    EXPECT_TRUE(m->IsStoneLoaded());
    EXPECT_FALSE(m->AreEffectsOn()) << "the 0 stored by the run without the stone reads as off";
}

TEST_F(SoundManagerTest, SettingsRoundTrip) {
    soundtest::StoreSetting("StoneOnOff", 2);  // anything but 1 is off
    // Settings are DWORDs, so a negative volume is stored as its two's complement: -12 becomes
    // 4294967284 and reads back as -12.
    soundtest::StoreSetting("StoneVol", DWORD(-12));
    soundtest::StoreSetting("BGMTrack", 2);
    soundtest::StoreSetting("BGMVolume", DWORD(-30));
    {
        auto m = Started(true, {"BGM1.wav", "BGM2.wav"});
        EXPECT_FALSE(m->AreEffectsOn());
        EXPECT_EQ(m->GetEffectsVolume(), -12) << "applied to the stone by Init";
        EXPECT_EQ(m->GetTrack(), 2);
        EXPECT_EQ(m->GetMusicVolume(), -30);
        m->SetEffectsOn();
        m->SetEffectsVolume(-7);
        m->SetMusicVolume(-45);
    }
    // The switch came in as 2 and goes out as 1, now that it was turned on; the untouched track is
    // written back as it was read.
    EXPECT_EQ(soundtest::StoredSetting("StoneOnOff"), 1u);
    EXPECT_EQ(soundtest::StoredSetting("StoneVol"), DWORD(-7));
    EXPECT_EQ(soundtest::StoredSetting("BGMVolume"), DWORD(-45));
    EXPECT_EQ(soundtest::StoredSetting("BGMTrack"), 2u);
}

TEST_F(SoundManagerTest, MusicListAndFileNames) {
    auto m = Started(false, {});
    EXPECT_EQ(List(*m), (std::vector<std::string>{"No Music (Refresh List)", "Random"}));
    // These come after the start, so RebuildMusicList has to find them. Other.wav lacks the BGM
    // prefix and stays out: two files and the two fixed entries make 4.
    folder.AddSound("BGM1.wav", Tone(440));
    folder.AddSound("BGM2NAME=Night Rain.wav", Tone(660));
    folder.AddSound("Other.wav", Tone(660));
    char before[MAX_PATH] = {}, after[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    m->RebuildMusicList();  // searches every drive from B: to Z: for a CD-ROM as well
    GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_STREQ(after, before) << "the current drive and directory come back";
    const auto list = List(*m);
    // Fatal, because the lines below index up to list[3].
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], "No Music (Refresh List)");
    EXPECT_EQ(list[3], "Random");
    for (const std::string& path : {list[1], list[2]}) {
        EXPECT_EQ(path.find(folder.SoundsPath()), 0u) << "a full path: " << path;
        // This search starts where the folder path ends and must match right there, so the file
        // lies directly in the folder and its name begins with BGM.
        EXPECT_EQ(path.find("\\BGM", folder.SoundsPath().size()), folder.SoundsPath().size())
            << path;
    }
    // The folder differs from the one listed, so the match rests on the file name alone.
    EXPECT_TRUE(m->IsMusicListed("D:\\data\\BGM1.wav"));
    EXPECT_FALSE(m->IsMusicListed("D:\\data\\BGM1.WAV")) << "letter case counts";
    EXPECT_TRUE(m->IsMusicListed("Random"))
        << "every entry is compared, the list's own texts included";
    EXPECT_FALSE(m->IsMusicListed("BGM3.wav"));
}

TEST_F(SoundManagerTest, DialogWithNoMusicAndNoStone) {
    auto m = Started(false, {});
    std::vector<std::string> texts;
    // Each flag starts as the opposite of what is expected, so a step that did not run fails the
    // test.
    bool musicSlider = true, effectsSlider = true, effectsOn = true, effectsLabel = true;
    int searchedAgain = 0;
    {
        DialogScript script({[&](HWND d) {
                                 texts = DialogScript::ListTexts(d, IDC_MUSIC_LIST);
                                 // Joined with OR, so false proves that the slider and its label
                                 // are both disabled.
                                 musicSlider = DialogScript::Enabled(d, IDC_MUSIC_VOLUME) ||
                                               DialogScript::Enabled(d, IDC_MUSIC_VOLUME_LABEL);
                                 effectsSlider = DialogScript::Enabled(d, IDC_EFFECTS_VOLUME);
                                 effectsLabel = DialogScript::Enabled(d, IDC_EFFECTS_VOLUME_LABEL);
                                 effectsOn = DialogScript::Enabled(d, IDC_EFFECTS_ON);
                                 // A CD was put in meanwhile: choosing an entry searches again.
                                 folder.AddSound("BGM1.wav", Tone(440));
                                 // Entry 1 is still the "Insert installation CD" line here; after
                                 // the new search the same index is BGM1.wav, so the track ends up
                                 // as 1.
                                 DialogScript::Choose(d, IDC_MUSIC_LIST, 1);
                             },
                             [&](HWND d) {
                                 searchedAgain = static_cast<int>(
                                     DialogScript::ListTexts(d, IDC_MUSIC_LIST).size());
                             }},
                            IDOK);
        m->DoSettingsDialog();
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"No Music (Refresh List)", "Insert installation CD"}));
    EXPECT_FALSE(musicSlider);
    EXPECT_FALSE(effectsSlider);
    EXPECT_FALSE(effectsLabel);
    EXPECT_FALSE(effectsOn);
    EXPECT_EQ(searchedAgain, 3) << "No Music, Background Music 1, Random";
    EXPECT_EQ(m->GetTrack(), 1);
}

TEST_F(SoundManagerTest, DialogShowsNamesAndFollowsTheSwitch) {
    soundtest::StoreSetting("StoneOnOff", 0);
    soundtest::StoreSetting("BGMTrack", 9);  // beyond the list: "Random", nothing selected
    auto m = Started(true, {"BGM1.wav", "BGM2NAME=Night Rain.wav"});
    std::vector<std::string> texts;
    int selected = 0;
    bool musicSlider = false, box = false, sliderOff = true, sliderOn = false,
         sliderAfterSecond = true;
    DialogScript script({[&](HWND d) {
                             texts = DialogScript::ListTexts(d, IDC_MUSIC_LIST);
                             selected = DialogScript::Selected(d, IDC_MUSIC_LIST);
                             musicSlider = DialogScript::Enabled(d, IDC_MUSIC_VOLUME);
                             box = IsDlgButtonChecked(d, IDC_EFFECTS_ON) == BST_CHECKED;
                             // AND here proves both controls enabled, while the OR in the last
                             // step proves both disabled.
                             sliderOff = DialogScript::Enabled(d, IDC_EFFECTS_VOLUME) &&
                                         DialogScript::Enabled(d, IDC_EFFECTS_VOLUME_LABEL);
                             // From off, this click switches the effects on and the next one off
                             // again. The switch is off at the start and at the end, yet the
                             // slider is enabled at the start and disabled at the end: the click
                             // disables it, not the off state alone.
                             DialogScript::Click(d, IDC_EFFECTS_ON);
                         },
                         [&](HWND d) {
                             sliderOn = DialogScript::Enabled(d, IDC_EFFECTS_VOLUME);
                             DialogScript::Click(d, IDC_EFFECTS_ON);
                         },
                         [&](HWND d) {
                             sliderAfterSecond = DialogScript::Enabled(d, IDC_EFFECTS_VOLUME) ||
                                                 DialogScript::Enabled(d, IDC_EFFECTS_VOLUME_LABEL);
                         }},
                        IDOK);
    m->DoSettingsDialog();
    // The texts come from the file names: BGM1.wav gives "Background Music 1", and a text after
    // NAME= is shown instead, without the extension.
    EXPECT_EQ(texts, (std::vector<std::string>{"No Music (Refresh List)", "Background Music 1",
                                               "Night Rain", "Random"}));
    EXPECT_EQ(selected, LB_ERR) << "a track beyond the list selects nothing";
    EXPECT_TRUE(musicSlider);
    EXPECT_FALSE(box);
    EXPECT_TRUE(sliderOff) << "loaded but switched off: the slider stays usable";
    EXPECT_TRUE(sliderOn);
    EXPECT_FALSE(sliderAfterSecond);
    EXPECT_FALSE(m->AreEffectsOn());
}

TEST_F(SoundManagerTest, CancelRestoresWhatTheDialogChanged) {
    soundtest::StoreSetting("BGMTrack", 1);
    soundtest::StoreSetting("BGMVolume", DWORD(-10));
    // StoneOnOff is left unset, which counts as on once the stone is loaded: the click below turns
    // the effects off, and Cancel has to bring them back on.
    soundtest::StoreSetting("StoneVol", DWORD(-5));
    auto m = Started(true, {"BGM1.wav", "BGM2.wav", "BGM3.wav"});
    // The end of a stream is reported by a message to this window, and the manager reacts only if
    // it is passed on. The lambda refers to the local m, so the window must not be pumped after
    // the test body.
    window.onPosted = [&](UINT msg, WPARAM) {
        if (msg == WM_MUSIC_ENDED) m->OnMusicEnded();
    };
    int trackWhileOpen = 0, musicWhileOpen = 0, effectsWhileOpen = 0;
    bool onWhileOpen = true, noMusicSlider = true;
    DialogScript script({[&](HWND d) {
                             DialogScript::MoveSlider(d, IDC_MUSIC_VOLUME, -50);
                             DialogScript::MoveSlider(d, IDC_EFFECTS_VOLUME, -33);
                             DialogScript::Click(d, IDC_EFFECTS_ON);
                             DialogScript::Choose(d, IDC_MUSIC_LIST, 3);
                         },
                         [&](HWND) {
                             trackWhileOpen = m->GetTrack();
                             musicWhileOpen = m->GetMusicVolume();
                             effectsWhileOpen = m->GetEffectsVolume();
                             onWhileOpen = m->AreEffectsOn();
                         },
                         [&](HWND d) {
                             // A second choice after track 3, so that Cancel has to return to the
                             // track held on opening, 1, and not to the one chosen before.
                             DialogScript::Choose(d, IDC_MUSIC_LIST, 0);
                             noMusicSlider = DialogScript::Enabled(d, IDC_MUSIC_VOLUME);
                         }},
                        IDCANCEL);
    m->DoSettingsDialog();
    EXPECT_EQ(trackWhileOpen, 3);
    EXPECT_EQ(musicWhileOpen, -50) << "changes act at once";
    EXPECT_EQ(effectsWhileOpen, -33);
    EXPECT_FALSE(onWhileOpen);
    EXPECT_FALSE(noMusicSlider);
    EXPECT_EQ(m->GetTrack(), 1);
    EXPECT_EQ(m->GetMusicVolume(), -10);
    EXPECT_EQ(m->GetEffectsVolume(), -5);
    EXPECT_TRUE(m->AreEffectsOn());
}

TEST_F(SoundManagerTest, RandomWithoutFilesIsSilenceEvenWithAFileNamedLikeEntryZero) {
    // "Random" with no file listed resolves to entry 0, whose text must not be opened as a file.
    soundtest::WriteFile("No Music (Refresh List)", Tone(440));
    auto m = Started(false, {});
    // No track is stored, so the default 4 applies; the list has only two entries, and a track
    // beyond it means "Random".
    ASSERT_EQ(m->GetTrack(), 4);
    m->SetTrack(4);  // had a stream been opened, this would end it and report it
    window.Pump(400);
    EXPECT_TRUE(window.posted.empty());
    // WriteFile created it under its bare name in the working directory, so it is removed here
    // before another test can meet it.
    DeleteFileA("No Music (Refresh List)");
}

}  // namespace
