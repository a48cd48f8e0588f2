// What the sound manager's tests share: an application object whose registry key is the
// test's own, the profile switch of the shell, a Program/Sounds folder pair as the program
// is laid out, and a way to act on the Sound Settings dialog while it runs modally.
#pragma once

#include "platform/framework/Framework.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sound/tests/WaveBuilder.h"

namespace soundtest {

// HKEY_CURRENT_USER\Software\<the test program's key>\Mindcrafters1\Sound Settings  (trailing
// blank).
std::optional<DWORD> StoredSetting(const char* value);
void StoreSetting(const char* value, DWORD data);
void ForgetSettings();

// A folder with Program (made current) and Sounds beside it, as the program is laid out; the
// former current directory comes back with the destructor.
class SoundFolder {
public:
    explicit SoundFolder(const std::string& name);
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;
    // Writes Sounds\<file>; returns its full path.
    std::string AddSound(const std::string& file, const wavetest::Bytes& bytes);
    std::string SoundsPath() const { return m_sounds; }

private:
    std::string m_previous, m_sounds;
};

// A dialog window of this thread with the caption given; other test programs on the same
// display may have theirs open meanwhile.
HWND ThreadDialog(const char* caption);

// Runs each step on the open Sound Settings dialog, one per timer tick of its modal loop,
// and then ends the dialog with the button given (IDOK or IDCANCEL).
class DialogScript {
public:
    using Step = std::function<void(HWND hDlg)>;
    DialogScript(std::vector<Step> steps, int endWith);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    bool Finished() const { return m_next > m_steps.size(); }

    // Control helpers for steps.
    static bool Enabled(HWND hDlg, int id);
    static void MoveSlider(HWND hDlg, int id, int pos);
    static void Click(HWND hDlg, int id);
    static void Choose(HWND hDlg, int id, int index);
    static std::vector<std::string> ListTexts(HWND hDlg, int id);
    static int Selected(HWND hDlg, int id);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    std::vector<Step> m_steps;
    int m_endWith;
    std::size_t m_next = 0;
    UINT_PTR m_timer = 0;
};

}  // namespace soundtest
