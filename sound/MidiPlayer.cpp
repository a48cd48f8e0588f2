/*
 * Plays one music file at a time through the MCI sequencer, addressed in every command by the
 * alias MIDI_PLAYER. Opening stores its result in m_nError, and playback, track changes, volume
 * and status do nothing unless it is 0, so a successful open has to come first. Changing the track
 * closes the alias and opens it again on the new file. Volume goes around MCI, straight to the
 * MIDI output devices.
 */
#include "sound/MidiPlayer.h"

#include <mmsystem.h>

namespace {
constexpr UINT kMaxLevel = 40;
constexpr char kOpenCommand[] = "open %s type sequencer alias MIDI_PLAYER ";
}  // namespace

// Expects 0 to 40 and puts the same 16-bit volume in both halves, left in the low word: level 20
// gives 32767, or 0x7FFF7FFF.
DWORD CMidiPlayer::DeviceVolumeForLevel(UINT nLevel) {
    const DWORD channel = static_cast<DWORD>(nLevel) * 65535u / kMaxLevel;
    return (channel & 0xFFFF) | (channel << 16);
}

// Multiplying the sum of both channels by 20 is their average times 40: two full channels give 40.
UINT CMidiPlayer::LevelForDeviceVolume(DWORD dwVolume) {
    const DWORD left = dwVolume & 0xFFFF, right = dwVolume >> 16;
    return static_cast<UINT>((left + right) * 20 / 65535);
}

BOOL CMidiPlayer::Command(LPCSTR pszCommand, CString* pAnswer) const {
    char answer[255] = {};
    const MCIERROR r = mciSendStringA(pszCommand, answer, sizeof answer, nullptr);
    if (pAnswer) *pAnswer = answer;
    return r == 0;
}

CString CMidiPlayer::FullPath(LPCSTR pszFile) const {
    char dir[MAX_PATH + 1] = {};
    char shortDir[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(MAX_PATH, dir);
    // The open command doesn't quote the path, so a space would split it; the short form avoids
    // that where one exists.
    if (GetShortPathNameA(dir, shortDir, MAX_PATH) == 0) lstrcpynA(shortDir, dir, MAX_PATH);
    CString path;
    path.Format("%s\\%s", shortDir, pszFile);
    return path;
}

BOOL CMidiPlayer::OpenPath(LPCSTR pszFile) {
    m_strPath = FullPath(pszFile);
    if (midiOutGetNumDevs() == 0) {
        // Marks the player as unusable without asking MCI.
        m_nError = 1;
        return FALSE;
    }
    CString command;
    command.Format(kOpenCommand, static_cast<LPCSTR>(m_strPath));
    m_nError = static_cast<int>(mciSendStringA(command, nullptr, 0, nullptr));
    return m_nError == 0;
}

BOOL CMidiPlayer::OpenById(UINT nFileId) {
    m_nFileId = nFileId;
    if (nFileId == 0) return FALSE;
    CString name;
    name.LoadString(nFileId);
    return OpenPath(name);
}

BOOL CMidiPlayer::Open(LPCSTR pszFile) { return OpenPath(pszFile); }

BOOL CMidiPlayer::Play() { return m_nError == 0 && Command("play MIDI_PLAYER"); }
BOOL CMidiPlayer::Stop() { return m_nError == 0 && Command("stop MIDI_PLAYER"); }
BOOL CMidiPlayer::Pause() { return m_nError == 0 && Command("pause MIDI_PLAYER"); }
BOOL CMidiPlayer::Resume() { return m_nError == 0 && Command("resume MIDI_PLAYER"); }

BOOL CMidiPlayer::ChangeTrackById(UINT nFileId) {
    if (m_nError != 0) return FALSE;
    m_nFileId = nFileId;
    if (nFileId == 0) return FALSE;
    CString name;
    name.LoadString(nFileId);
    return ChangeTrack(name);
}

BOOL CMidiPlayer::ChangeTrack(LPCSTR pszFile) {
    if (m_nError != 0) return FALSE;
    m_strPath = FullPath(pszFile);
    CString mode;
    Command("status MIDI_PLAYER mode", &mode);
    if (mode == "playing" || mode == "paused") Command("stop MIDI_PLAYER");
    // The alias must be released before it can be opened for another file.
    Command("close MIDI_PLAYER");
    CString command;
    command.Format(kOpenCommand, static_cast<LPCSTR>(m_strPath));
    Command(command);
    // A failed open above shows up here, as there is then no alias to play.
    return Command("play MIDI_PLAYER");
}

BOOL CMidiPlayer::SetVolume(UINT nLevel) {
    if (m_nError != 0) return FALSE;
    const DWORD volume = DeviceVolumeForLevel(nLevel);
    BOOL all = TRUE;
    for (UINT id = 0; id < midiOutGetNumDevs(); ++id)
        if (midiOutSetVolume(reinterpret_cast<HMIDIOUT>(static_cast<UINT_PTR>(id)), volume) !=
            MMSYSERR_NOERROR)
            all = FALSE;
    // False if one device refused, though the others were still set.
    return all;
}

UINT CMidiPlayer::GetVolume() {
    if (m_nError != 0) return 0;
    // With no device there is nothing to read: the level is 0.
    DWORD volume = 0;
    for (UINT id = 0; id < midiOutGetNumDevs(); ++id) {
        DWORD v = 0;
        if (midiOutGetVolume(reinterpret_cast<HMIDIOUT>(static_cast<UINT_PTR>(id)), &v) ==
            MMSYSERR_NOERROR)
            volume = v;
    }
    // The last device that answered decides.
    return LevelForDeviceVolume(volume);
}

int CMidiPlayer::GetStatus() {
    if (m_nError != 0) return 0;
    CString mode;
    Command("status MIDI_PLAYER mode", &mode);
    if (mode == "playing") return 1;
    if (mode == "paused") return 2;
    if (mode == "stopped") return 3;
    // Other modes end here, as does a failed query.
    return 4;
}
