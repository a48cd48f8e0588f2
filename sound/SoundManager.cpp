/*
 * Ties the stored sound settings to the stone sound and to one music stream. The constructor reads
 * the settings before a device exists; Init then starts the device, loads the stone sound, builds
 * the list and starts the track, and the destructor writes the settings back. When a stream has
 * been freed, WM_MUSIC_ENDED leads to OnMusicEnded, which sets the same track again, so a file
 * repeats and "Random" draws anew. An id of -1 means that there is no such sound to act on.
 */
#include "sound/SoundManager.h"

#include <direct.h>

#include <cstdlib>

#include "res/resource.h"
#include "sound/MusicChoice.h"
#include "sound/SoundAppHost.h"
#include "sound/SoundSettingsDlg.h"

namespace {

constexpr int kSlots = 10;
constexpr int kVolumeMin = -100;
constexpr int kVolumeMax = 0;

CString Text(UINT nId) {
    CString s;
    s.LoadString(nId);
    return s;
}

}  // namespace

// The 10 is the list's allocation block size; the list itself starts empty.
CSoundManager::CSoundManager() : m_musicFiles(10) { LoadSettings(); }

// Members are destroyed after this body, so m_sound can still be asked for the stone volume here.
CSoundManager::~CSoundManager() { SaveSettings(); }

BOOL CSoundManager::Init(HWND hWnd) {
    srand(GetTickCount());
    if (!m_sound.Init(hWnd, kSlots)) return FALSE;  // silence, and nothing said
    m_hWnd = hWnd;
    m_nStoneId = m_sound.LoadSound(Text(IDS_STONE_WAV));
    // LoadSettings ran before the stone sound existed, so the stored volume is applied to it now.
    SetEffectsVolume(m_nEffectsVolume);
    // The list must be built before SetTrack: on an empty list ResolveTrack gives 0 and nothing
    // would play.
    RebuildMusicList();
    SetTrack(m_nTrack);
    return TRUE;
}

void CSoundManager::PlayStone() {
    if (m_nStoneId != -1 && m_bEffectsOn == 1) m_sound.Play(m_nStoneId, FALSE);
}

BOOL CSoundManager::IsStoneLoaded() const { return m_nStoneId != -1; }
BOOL CSoundManager::AreEffectsOn() const { return IsStoneLoaded() && m_bEffectsOn; }
void CSoundManager::SetEffectsOn() { m_bEffectsOn = 1; }
void CSoundManager::SetEffectsOff() { m_bEffectsOn = 0; }

int CSoundManager::GetEffectsVolume() {
    return IsStoneLoaded() ? m_sound.GetVolume(m_nStoneId, kVolumeMin, kVolumeMax) : 0;
}

// The current volume lives in the sound, where GetEffectsVolume reads it; m_nEffectsVolume keeps
// the value read from the registry.
void CSoundManager::SetEffectsVolume(int nVolume) {
    if (IsStoneLoaded()) m_sound.SetVolume(m_nStoneId, nVolume, kVolumeMin, kVolumeMax);
}

int CSoundManager::GetMusicVolume() const { return m_nMusicVolume; }

void CSoundManager::SetMusicVolume(int nVolume) {
    // Remembered even without a stream, because PlayTrack applies it to the next one it opens.
    m_nMusicVolume = nVolume;
    if (m_nMusicId != -1) m_sound.SetVolume(m_nMusicId, nVolume, kVolumeMin, kVolumeMax);
}

int CSoundManager::GetTrack() const { return m_nTrack; }

void CSoundManager::SetTrack(int nIndex) {
    // Stored before the early returns below, so that a later WM_MUSIC_ENDED finds the new choice.
    m_nTrack = nIndex;
    if (m_nMusicId == -1) {
        PlayTrack();
        return;
    }
    // Ending the stream makes the sweep free it and post WM_MUSIC_ENDED, whose handler
    // starts the chosen track.
    if (m_sound.EndSound(m_nMusicId)) {
        m_nMusicId = -1;
        return;
    }
    // Still there: the end could not be done now (the sound mutex was held). Starting the new
    // track would play two at once; the old one is kept in hand, and its WM_MUSIC_ENDED
    // starts the chosen track once it has played out.
    if (m_sound.IsLoaded(m_nMusicId)) return;
    PlayTrack();
}

void CSoundManager::PlayTrack() {
    m_nMusicId = -1;
    const int count = m_musicFiles.GetCount();
    // In a list of five, track 4 is "Random" and becomes an entry from 1 to 3. m_nTrack keeps the
    // 4, so the next start draws again.
    const int entry =
        music::ResolveTrack(m_nTrack, count, m_nTrack >= count - 1 && count > 2 ? rand() : 0);
    if (entry <= 0) return;  // no music
    POSITION pos = m_musicFiles.FindIndex(entry < count ? entry : count - 1);
    if (!pos) return;
    m_nMusicId = m_sound.OpenStream(m_musicFiles.GetAt(pos), m_hWnd, WM_MUSIC_ENDED);
    if (m_nMusicId == -1) return;
    // Goes through m_nMusicId, so it has to follow OpenStream; before Play, the track starts at
    // the right level.
    SetMusicVolume(m_nMusicVolume);
    m_sound.Play(m_nMusicId, TRUE);
}

void CSoundManager::OnMusicEnded() { SetTrack(m_nTrack); }

void CSoundManager::PauseMusic() {
    if (m_nMusicId != -1) m_sound.Stop(m_nMusicId);
}

void CSoundManager::ResumeMusic() {
    if (m_nMusicId != -1) m_sound.Replay(m_nMusicId);
}

void CSoundManager::RebuildMusicList() {
    m_musicFiles.RemoveAll();
    CString none = Text(IDS_MUSIC_NONE);
    m_musicFiles.AddTail(none);
    FindMusicFiles();
    CString random = Text(IDS_MUSIC_RANDOM);
    m_musicFiles.AddTail(random);
}

void CSoundManager::FindMusicFiles() {
    CWaitCursor wait;
    {
        CFileFind finder;
        // FindNextFile must run before GetFilePath gives a match, and its result tells whether
        // another follows, so the last match is still added.
        for (BOOL more = finder.FindFile(Text(IDS_MUSIC_PATTERN)); more;) {
            more = finder.FindNextFile();
            CString path = finder.GetFilePath();
            m_musicFiles.AddTail(path);
        }
    }
    // The loop below changes the current drive as it probes, so the working directory is saved
    // here and restored at the end.
    char cwd[MAX_PATH + 1] = {};
    const bool haveCwd = _getcwd(cwd, MAX_PATH) != nullptr;
    // _chdrive counts from 1 for A, so the search runs from B to Z; drive 3 gives 'A' + 2, the
    // root "C:\".
    for (int drive = 2; drive <= 26; ++drive) {
        if (_chdrive(drive) != 0) continue;
        CString root;
        root.Format("%c:\\", 'A' + drive - 1);
        if (GetDriveTypeA(root) != DRIVE_CDROM) continue;
        CFileFind finder;
        for (BOOL more = finder.FindFile(root + "data\\BGM*.WAV"); more;) {
            more = finder.FindNextFile();
            CString path = finder.GetFilePath();
            if (!IsMusicListed(path)) m_musicFiles.AddTail(path);
        }
    }
    if (haveCwd) _chdir(cwd);
}

// Compares from the last backslash on and minds case: "C:\game\BGM1.WAV" and "D:\data\BGM1.WAV"
// match as "\BGM1.WAV", so the disc's copy is not listed twice.
BOOL CSoundManager::IsMusicListed(CString path) {
    const std::string_view name = music::FileNamePart(static_cast<LPCSTR>(path));
    for (POSITION pos = m_musicFiles.GetHeadPosition(); pos;) {
        const CString& entry = m_musicFiles.GetNext(pos);
        if (music::FileNamePart(static_cast<LPCSTR>(entry)) == name) return TRUE;
    }
    return FALSE;
}

void CSoundManager::DoSettingsDialog() {
    CSoundSettingsDlg dlg;
    dlg.m_pManager = this;
    // Takes the flag itself, since AreEffectsOn would give 0 whenever the stone sound is not
    // loaded.
    const BYTE bEffectsOn = m_bEffectsOn;
    const int nEffectsVolume = GetEffectsVolume();
    const int nMusicVolume = GetMusicVolume();
    const int nTrack = GetTrack();
    RebuildMusicList();
    if (dlg.DoModal() == IDOK) return;
    m_bEffectsOn = bEffectsOn;
    SetEffectsVolume(nEffectsVolume);
    SetMusicVolume(nMusicVolume);
    // Setting the track ends the running stream, so music that was not changed is left to play on.
    if (GetTrack() != nTrack) SetTrack(nTrack);
}

void CSoundManager::LoadSettings() {
    CWinApp* pApp = AfxGetApp();
    SoundUseFamilyProfile();
    const CString section = Text(IDS_SOUND_SECTION);
    m_bEffectsOn = pApp->GetProfileInt(section, Text(IDS_REG_STONE_ON), 1) == 1 ? 1 : 0;
    // The member's initial value is the default, so a first run gets track 4 and both volumes 0.
    m_nEffectsVolume = pApp->GetProfileInt(section, Text(IDS_REG_STONE_VOL), m_nEffectsVolume);
    m_nTrack = pApp->GetProfileInt(section, Text(IDS_REG_BGM_TRACK), m_nTrack);
    m_nMusicVolume = pApp->GetProfileInt(section, Text(IDS_REG_BGM_VOLUME), m_nMusicVolume);
    SoundUseProductProfile();
}

void CSoundManager::SaveSettings() {
    CWinApp* pApp = AfxGetApp();
    SoundUseFamilyProfile();
    const CString section = Text(IDS_SOUND_SECTION);
    // Without a sound device this run had no stone sound to describe: the player's stored
    // choice goes back as it was read, for the next run that has a device.
    const bool deviceStarted = m_hWnd != nullptr;
    pApp->WriteProfileInt(section, Text(IDS_REG_STONE_ON),
                          deviceStarted ? (AreEffectsOn() ? 1 : 0) : m_bEffectsOn);
    pApp->WriteProfileInt(section, Text(IDS_REG_STONE_VOL),
                          deviceStarted ? GetEffectsVolume() : m_nEffectsVolume);
    pApp->WriteProfileInt(section, Text(IDS_REG_BGM_TRACK), m_nTrack);
    pApp->WriteProfileInt(section, Text(IDS_REG_BGM_VOLUME), m_nMusicVolume);
    SoundUseProductProfile();
}
