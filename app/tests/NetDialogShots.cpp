// Not a test: shows each dialog of network play in turn, at its default size over the real
// main window, for scripts/net-dialog-shots to photograph. For each one it prints
// "SHOT <name>" and waits (at most ten seconds) until the file <name>.done appears in the
// folder named by QDP_SHOT_FOLDER (not on the command line, which the program reads as a
// saved game to open).
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/SplashWindow.h"
#include "app/tests/ShellFixture.h"
#include "net/NetDialogIds.h"
#include "net/NSession.h"
#include "net/NetGameDialogs.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

CQdpApp theApp;

CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

namespace {

std::string s_folder;

bool Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Lets the window paint, asks for its picture and waits until it has been taken.
void Shoot(const char* name) {
    PumpFor(500);
    std::printf("SHOT %s\n", name);
    std::fflush(stdout);
    const std::string done = s_folder + "\\" + name + ".done";
    PumpUntil([&] { return Exists(done); }, 10000);
}

// A modal dialog, photographed from inside its own loop and then cancelled.
void ShootModal(const char* name, const std::function<void()>& run) {
    ModalResponder responder;
    responder.Answer([name](HWND) {
        Shoot(name);
        return IDCANCEL;
    });
    run();
}

}  // namespace

int main() {
    char folder[MAX_PATH] = {};
    if (::GetEnvironmentVariableA("QDP_SHOT_FOLDER", folder, sizeof folder) == 0) {
        std::fprintf(stderr, "app_net_dialog_shots: QDP_SHOT_FOLDER names no folder\n");
        return 2;
    }
    s_folder = folder;
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE)) return 2;
    if (!theApp.InitInstance()) return 3;
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    CNSession* session = Doc().m_pSession.get();
    if (session == nullptr) return 4;
    StartTwoHumanGame();
    Game().SetRuleFlags(SIDE_BLACK, 9);
    Game().SetRuleFlags(SIDE_WHITE, 3);
    Game().SetTengenRule(TRUE);

    // One of the program's own dialogs, to compare.
    ShootModal("146-new-game", [] { Doc().NewGame(); });
    ShootModal("147-new-network-game", [&] { CNewNetGameDlg(*session).DoModal(); });
    ShootModal("148-rules", [] {
        CRulesDlg rules;
        rules.m_wRedRuleFlags = 9;
        rules.m_wYellowRuleFlags = 2;
        rules.m_bTengenRule = TRUE;
        rules.DoModal();
    });
    ShootModal("160-session-lost", [] { ShowSessionLostDialog(); });
    ShootModal("213-game-details", [] {
        CGameDetailsDlg details;
        details.m_strCreator = "White";
        details.m_wRedRuleFlags = 9;
        details.m_wYellowRuleFlags = 3;
        details.m_bCancelIllegal = TRUE;
        details.DoModal();
    });

    session->ShowWaitDialog();
    session->SetWaitText(IDS_WAITING_FOR_OPPONENT);
    Shoot("214-waiting");
    session->CloseWaitDialog();

    session->ShowChatWindow();
    const HWND chat = session->m_chatDlg.GetSafeHwnd();
    ::SetDlgItemTextA(chat, IDC_CHAT_LOCAL, "Good luck!\r\nI will take the middle column.");
    ::SetDlgItemTextA(chat, IDC_CHAT_REMOTE, "Thanks, you too.");
    Shoot("216-chat");
    session->m_chatDlg.Close();

    CNSendDlg sending;
    sending.Open();
    sending.SetRange(0, 60);
    sending.SetPos(25);
    Shoot("217-sending");
    sending.Close();

    Doc().SetModifiedFlag(FALSE);
    ::DestroyWindow(Frame().m_hWnd);
    PumpFor(100);
    return 0;
}
