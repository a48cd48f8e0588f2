// The common file dialog, answered by a timer that fills in a name and presses OK or Cancel.
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// What the timer does with the dialog once it is up.
struct Answer {
    const char* pszName;  // typed into the file-name field; null presses Cancel
    std::string title;    // the dialog's caption, as seen
    bool bDone = false;
} g_answer;

BOOL CALLBACK FindFileDialog(HWND hWnd, LPARAM lParam) {
    char className[32];
    ::GetClassNameA(hWnd, className, sizeof className);
    if (::IsWindowVisible(hWnd) && lstrcmpA(className, "#32770") == 0) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    HWND hDlg = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindFileDialog, reinterpret_cast<LPARAM>(&hDlg));
    if (!hDlg) return;  // not up yet: the next tick
    ::KillTimer(nullptr, nIDEvent);
    char title[64];
    ::GetWindowTextA(hDlg, title, sizeof title);
    g_answer.title = title;
    g_answer.bDone = true;
    if (!g_answer.pszName) {
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // The file-name field: a combo box (cmb13) in the explorer style, an edit (edt1) otherwise.
    HWND hName = ::GetDlgItem(hDlg, 0x47C);
    if (!hName) hName = ::GetDlgItem(hDlg, 0x480);
    ::SetWindowTextA(hName, g_answer.pszName);
    ::PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
}

int RunAnswered(CFileDialog& dlg, const char* pszName) {
    g_answer = Answer{pszName, {}, false};
    ::SetTimer(nullptr, 0, 100, AnswerDialog);
    return dlg.DoModal();
}

TEST(UiFileDialog, SaveDialogTakesTheNameTypedAndCancelLeavesIt) {
    CTestOwnerWnd owner;
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "chosen.tst";

    CString strName("start");
    CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Test files|*.tst||");
    dlg.m_ofn.lpstrFile = strName.GetBuffer(MAX_PATH);
    dlg.m_ofn.nMaxFile = MAX_PATH;
    dlg.m_ofn.lpstrTitle = "Save Test";
    dlg.m_ofn.Flags |= OFN_NOCHANGEDIR;
    EXPECT_EQ(RunAnswered(dlg, path.c_str()), IDOK);
    strName.ReleaseBuffer();
    EXPECT_TRUE(g_answer.bDone);
    EXPECT_EQ(g_answer.title, "Save Test");
    EXPECT_STREQ(dlg.GetPathName(), path.c_str());

    CFileDialog open(TRUE);
    EXPECT_EQ(RunAnswered(open, nullptr), IDCANCEL);
    EXPECT_TRUE(g_answer.bDone);
}

}  // namespace
