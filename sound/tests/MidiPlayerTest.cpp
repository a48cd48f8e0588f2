// The MIDI player that nothing uses: its volume arithmetic, and how it behaves when it is
// unusable (no open yet, an id of 0, or no MIDI output device).
#include <gtest/gtest.h>

#include "sound/MidiPlayer.h"

#include <mmsystem.h>

namespace {

// The string table needs an application object; the player needs nothing else of it.
CWinApp theApp("QdpMidiTests");

TEST(MidiPlayer, LevelToDeviceVolumeAndBack) {
    EXPECT_EQ(CMidiPlayer::DeviceVolumeForLevel(20), 0x7FFF7FFFu);
    EXPECT_EQ(CMidiPlayer::DeviceVolumeForLevel(40), 0xFFFFFFFFu);
    EXPECT_EQ(CMidiPlayer::DeviceVolumeForLevel(0), 0u);
    EXPECT_EQ(CMidiPlayer::LevelForDeviceVolume(0xFFFFFFFF), 40u);
    EXPECT_EQ(CMidiPlayer::LevelForDeviceVolume(0x0000FFFF), 20u) << "the mean of the two channels";
    EXPECT_EQ(CMidiPlayer::LevelForDeviceVolume(0x7FFF7FFF), 19u) << "remainder dropped";
}

TEST(MidiPlayer, IdZeroAnswersFalseAndKeepsThePath) {
    CMidiPlayer player;
    player.m_strPath = "C:\\kept.mid";
    EXPECT_FALSE(player.OpenById(0));
    EXPECT_EQ(player.m_nFileId, 0u);
    EXPECT_STREQ(static_cast<LPCSTR>(player.m_strPath), "C:\\kept.mid");
}

TEST(MidiPlayer, WithoutADeviceEverythingIsRefused) {
    if (midiOutGetNumDevs() != 0) GTEST_SKIP() << "this machine has a MIDI output device";
    CMidiPlayer player;
    EXPECT_FALSE(player.Open("song.mid"));
    EXPECT_EQ(player.m_nError, 1);
    char dir[MAX_PATH] = {}, shortDir[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, dir);
    GetShortPathNameA(dir, shortDir, MAX_PATH);
    EXPECT_STREQ(static_cast<LPCSTR>(player.m_strPath),
                 (std::string(shortDir) + "\\song.mid").c_str());
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.Stop());
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Resume());
    EXPECT_FALSE(player.ChangeTrack("other.mid"));
    EXPECT_FALSE(player.SetVolume(20));
    EXPECT_EQ(player.GetVolume(), 0u);
    EXPECT_EQ(player.GetStatus(), 0);
}

}  // namespace
