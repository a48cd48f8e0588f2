/*
 * Gives the tests a private registry section, a private sound folder and a driver for a modal
 * dialog. The global application object sets its registry key before main runs, and the setting
 * helpers build the same path by hand to read and write past the manager. DialogScript is created
 * before the dialog opens; its thread timer is then served by the dialog's own message loop, and
 * Tick finds the script through g_script.
 */
#include "sound/tests/ManagerTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "sound/SoundAppHost.h"
#include "sound/SoundDialogIds.h"

namespace {

constexpr char kFamilyProfile[] = "Mindcrafters1";
constexpr char kProductProfile[] = "Mindcrafters1\\Quadrop";

// A registry key of each test program's own, so that test programs running side by side
// never see each other's settings.
std::string RegistryKey() {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string name = exe;
    // For "C:\out\SoundTests.exe" this leaves "SoundTests.exe", and the next line cuts at the
    // first dot, giving "QdpSoundTests-SoundTests". Without a backslash or slash, npos + 1 is 0
    // and the whole name is kept.
    name = name.substr(name.find_last_of("\\/") + 1);
    return "QdpSoundTests-" + name.substr(0, name.find('.'));
}

std::string SectionPath() {
    // The blank at the end is part of the key's name; without it the helpers would address a
    // different key.
    return "Software\\" + RegistryKey() + "\\Mindcrafters1\\Sound Settings ";
}

class CSoundTestApp : public CWinApp {
public:
    CSoundTestApp() : CWinApp("QdpSoundTests") {
        SetRegistryKey(RegistryKey().c_str());
        // The switch reaches the object through AfxGetApp(), so it relies on the CWinApp base
        // having registered it before this body runs.
        SoundUseProductProfile();
    }
};

void SetProfile(const char* name) {
    CWinApp* app = AfxGetApp();
    // The name is owned as a malloc block and freed at the next switch, so the new one must be a
    // _strdup copy, not the constant itself.
    std::free(const_cast<char*>(app->m_pszProfileName));
    app->m_pszProfileName = _strdup(name);
}

CSoundTestApp theApp;
soundtest::DialogScript* g_script = nullptr;

}  // namespace

// The shell's profile switch, as the application object does it.
void SoundUseFamilyProfile() { SetProfile(kFamilyProfile); }
void SoundUseProductProfile() { SetProfile(kProductProfile); }

namespace soundtest {

// Empty when the key or the value is missing, when the type is not REG_DWORD, or when the data
// does not fit four bytes.
std::optional<DWORD> StoredSetting(const char* value) {
    DWORD data = 0, size = sizeof data, type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    const LONG r =
        RegQueryValueExA(key, value, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_DWORD) return std::nullopt;
    return data;
}

// Creates the key when needed, so a test can plant settings before any manager has run. Negative
// levels go in as their two's complement.
void StoreSetting(const char* value, DWORD data) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(key);
}

// The result is ignored because the key may not exist yet.
void ForgetSettings() { RegDeleteKeyA(HKEY_CURRENT_USER, SectionPath().c_str()); }

SoundFolder::SoundFolder(const std::string& name) {
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);
    m_previous = cwd;
    const std::string root = m_previous + "\\" + name;
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "\\Program").c_str(), nullptr);
    m_sounds = root + "\\Sounds";
    // A fresh Sounds folder each time: no files of an earlier run.
    WIN32_FIND_DATAA found;
    // On the first run the folder does not exist, the search fails and the loop is skipped.
    HANDLE h = FindFirstFileA((m_sounds + "\\*.wav").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do DeleteFileA((m_sounds + "\\" + found.cFileName).c_str());
        while (FindNextFileA(h, &found));
        FindClose(h);
    }
    CreateDirectoryA(m_sounds.c_str(), nullptr);
    // Comes last, since the paths above start from the former current directory. m_sounds is
    // absolute, so AddSound keeps working after the change.
    SetCurrentDirectoryA((root + "\\Program").c_str());
}

SoundFolder::~SoundFolder() { SetCurrentDirectoryA(m_previous.c_str()); }

std::string SoundFolder::AddSound(const std::string& file, const wavetest::Bytes& bytes) {
    const std::string path = m_sounds + "\\" + file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

namespace {
struct DialogSearch {
    const char* caption;
    HWND found;
};

// "#32770" is the window class of dialog boxes. Returning FALSE stops the enumeration, so the
// first match is the one kept.
BOOL CALLBACK MatchDialog(HWND h, LPARAM p) {
    auto* search = reinterpret_cast<DialogSearch*>(p);
    char cls[16] = {}, text[64] = {};
    GetClassNameA(h, cls, sizeof cls);
    GetWindowTextA(h, text, sizeof text);
    if (std::strcmp(cls, "#32770") == 0 && std::strcmp(text, search->caption) == 0) {
        search->found = h;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND ThreadDialog(const char* caption) {
    DialogSearch search{caption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DialogScript::DialogScript(std::vector<Step> steps, int endWith)
    : m_steps(std::move(steps)), m_endWith(endWith) {
    g_script = this;
    // A timer without a window has its callback run by whichever message loop dispatches on this
    // thread, the modal one included. The callback gets no user pointer, hence g_script and the
    // rule of one script at a time.
    m_timer = SetTimer(nullptr, 0, 50, &DialogScript::Tick);
}

DialogScript::~DialogScript() {
    KillTimer(nullptr, m_timer);
    g_script = nullptr;
}

void CALLBACK DialogScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* self = g_script;
    if (!self || self->Finished()) return;
    HWND hDlg = ThreadDialog("Sound Settings");
    if (!hDlg) return;
    // Counted up before the step runs, so a tick arriving inside a step that pumps messages does
    // not repeat it. With one step, the first tick runs step 0, the second clicks the end button
    // and leaves m_next at 2, which is Finished.
    const std::size_t step = self->m_next++;
    if (step < self->m_steps.size())
        self->m_steps[step](hDlg);
    else
        Click(hDlg, self->m_endWith);
}

bool DialogScript::Enabled(HWND hDlg, int id) {
    return IsWindowEnabled(GetDlgItem(hDlg, id)) != FALSE;
}

void DialogScript::MoveSlider(HWND hDlg, int id, int pos) {
    HWND slider = GetDlgItem(hDlg, id);
    SendMessageA(slider, TBM_SETPOS, TRUE, pos);
    // TBM_SETPOS does not notify the parent, so the messages of a real drag are sent by hand. The
    // position travels in 16 bits: -20 becomes 0xFFEC and reads as -20 again when taken as a
    // short.
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos),
                 reinterpret_cast<LPARAM>(slider));
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
}

void DialogScript::Click(HWND hDlg, int id) { SendMessageA(GetDlgItem(hDlg, id), BM_CLICK, 0, 0); }

void DialogScript::Choose(HWND hDlg, int id, int index) {
    HWND list = GetDlgItem(hDlg, id);
    SendMessageA(list, LB_SETCURSEL, index, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the dialog would not learn of the choice without
    // this.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

std::vector<std::string> DialogScript::ListTexts(HWND hDlg, int id) {
    HWND list = GetDlgItem(hDlg, id);
    std::vector<std::string> out;
    // On an error LB_GETCOUNT gives -1, the loop does not run and the list comes back empty.
    const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        // LB_GETTEXT is told no buffer size, so entries must be shorter than 512 characters.
        char text[512] = {};
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

// Returns LB_ERR, -1, when nothing is selected.
int DialogScript::Selected(HWND hDlg, int id) {
    return static_cast<int>(SendMessageA(GetDlgItem(hDlg, id), LB_GETCURSEL, 0, 0));
}

}  // namespace soundtest
