/*
 * Finds out which host to join. The address offered comes from the application's profile, or is
 * the fixed first address when nothing is stored or there is no application object. It goes to the
 * installed prompt function if there is one, otherwise to a modal dialog whose template is built
 * in memory. The dialog procedure and its caller share a state object, passed as the dialog's init
 * parameter. An accepted answer is trimmed and, unless empty, written back to the profile.
 */
#include "platform/netplay/HostPrompt.h"

#include "platform/framework/WinApp.h"

#include <string>
#include <vector>

namespace netplay {

namespace {

constexpr char kSection[] = "Network";
constexpr char kEntry[] = "Host Address";
constexpr char kFirstAddress[] = "localhost";
constexpr char kCaption[] = "Network Game";
constexpr char kLabel[] = "Host address:";
constexpr int kAddressId = 1000;
constexpr int kMaxAddress = 255;

// A function-local static is built on first use, so a prompt can be installed whatever the order
// in which other files' statics are initialized. It starts empty, which selects the dialog.
HostPrompt& Prompt() {
    static HostPrompt prompt;
    return prompt;
}

// An in-memory dialog template laid out like the program's other dialogs.
class DialogTemplate {
public:
    // Windows reads the template as a fixed sequence, so the order of these writes matters. The
    // point size and typeface at the end are expected because the style includes DS_SETFONT; items
    // must equal the number of Item calls that follow.
    DialogTemplate(DWORD style, short cx, short cy, const char* caption, WORD items) {
        Word(LOWORD(style));
        Word(HIWORD(style));
        Word(0);  // extended style
        Word(0);
        Word(items);
        Word(0);  // x, y: placed over the owner when it opens
        Word(0);
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(0);  // no menu
        Word(0);  // the standard class
        Text(caption);
        Word(8);
        Text("MS Sans Serif");
    }

    // Positions and sizes are in dialog units. With this file's caption and font the header takes
    // 39 words, so one zero word is added and the first item starts at word 40.
    void Item(DWORD style, short x, short y, short cx, short cy, int id, WORD atom,
              const char* text) {
        while (m_words.size() % 2) Word(0);  // items start on a DWORD boundary
        style |= WS_CHILD | WS_VISIBLE;
        Word(LOWORD(style));
        Word(HIWORD(style));
        Word(0);
        Word(0);
        for (const short value : {x, y, cx, cy}) Word(static_cast<WORD>(value));
        Word(static_cast<WORD>(id));
        // 0xFFFF announces that the next word is a predefined class atom, not the first character
        // of a class name.
        Word(0xFFFF);
        Word(atom);
        Text(text);
        Word(0);  // no creation data
    }

    // The pointer leads into m_words: another Item call may move it, and the template object must
    // outlive its use.
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_words.data()); }

private:
    void Word(WORD value) { m_words.push_back(value); }
    // Widens each byte to one 16-bit character. Going through BYTE keeps characters above 0x7F
    // from being sign-extended.
    void Text(const char* text) {
        while (*text) Word(static_cast<BYTE>(*text++));
        Word(0);
    }

    std::vector<WORD> m_words;
};

constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;

// Carries the offered address into the dialog and the typed one out; it is changed on OK alone.
struct PromptState {
    CString address;
};

// Without a usable owner window the desktop work area takes its place. For an owner from x 100 to
// 900 and a dialog 300 wide, x is (100 + 900 - 300) / 2 = 350.
void CentreOverOwner(HWND dialog) {
    RECT area;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (!owner || !GetWindowRect(owner, &area)) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT rect;
    GetWindowRect(dialog, &rect);
    const int x = (area.left + area.right - (rect.right - rect.left)) / 2;
    const int y = (area.top + area.bottom - (rect.bottom - rect.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Exceptions must not unwind through the Windows code that calls this procedure, so the catch
// turns them into a cancel. Messages that arrive before WM_INITDIALOG find a null state and fall
// to the default case, which doesn't touch it.
INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        switch (message) {
            case WM_INITDIALOG:
                SetWindowLongPtrA(dialog, DWLP_USER, lParam);
                state = reinterpret_cast<PromptState*>(lParam);
                // The limit leaves room for the terminating null in the 256-byte buffer that OK
                // reads into.
                SendDlgItemMessageA(dialog, kAddressId, EM_LIMITTEXT, kMaxAddress, 0);
                SetDlgItemTextA(dialog, kAddressId, state->address);
                // Selects the whole offer, so that typing replaces it.
                SendDlgItemMessageA(dialog, kAddressId, EM_SETSEL, 0, -1);
                CentreOverOwner(dialog);
                // TRUE lets Windows give the focus to the first tab stop, the address field.
                return TRUE;
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK) {
                    char text[kMaxAddress + 1] = "";
                    GetDlgItemTextA(dialog, kAddressId, text, sizeof text);
                    state->address = text;
                    EndDialog(dialog, IDOK);
                    return TRUE;
                }
                // Escape and the close box arrive here too, as IDCANCEL.
                if (LOWORD(wParam) == IDCANCEL) {
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                }
                return FALSE;
            default:
                return FALSE;
        }
    } catch (...) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
}

BOOL ShowPromptDialog(CString& address) {
    DialogTemplate dialog(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 197, 49,
                          kCaption, 4);
    dialog.Item(SS_LEFT, 7, 9, 50, 8, -1, kStatic, kLabel);
    dialog.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 7, 130, 12, kAddressId, kEdit, "");
    dialog.Item(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 86, 28, 50, 14, IDOK, kButton, "OK");
    dialog.Item(BS_PUSHBUTTON | WS_TABSTOP, 140, 28, 50, 14, IDCANCEL, kButton, "Cancel");
    // The dialog works on a copy, so a cancel leaves the caller's address as it was.
    PromptState state{address};
    const INT_PTR result =
        DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialog.Get(), GetActiveWindow(),
                                PromptProc, reinterpret_cast<LPARAM>(&state));
    // Also covers a dialog that could not be created, which then counts as a cancel.
    if (result != IDOK) return FALSE;
    address = state.address;
    return TRUE;
}

}  // namespace

void SetHostPrompt(HostPrompt prompt) { Prompt() = std::move(prompt); }

// The incoming value of address is ignored and replaced by the offer, even when the user then
// cancels.
BOOL AskHostAddress(CString& address) {
    CWinApp* app = AfxGetApp();
    address = app ? app->GetProfileString(kSection, kEntry, kFirstAddress) : CString(kFirstAddress);
    const BOOL chosen = Prompt() ? Prompt()(address) : ShowPromptDialog(address);
    if (!chosen) return FALSE;
    // Trimming comes after both ways of asking, so an installed prompt's answer is treated like a
    // typed one: " localhost " becomes "localhost".
    address.TrimLeft();
    address.TrimRight();
    // An empty answer still returns TRUE, but the address stored earlier is kept for next time.
    if (app && !address.IsEmpty()) app->WriteProfileString(kSection, kEntry, address);
    return TRUE;
}

}  // namespace netplay
