// Starts the real application inside the test program, records its start-up, then runs the
// tests; the window is closed at the end without the quit question.
#include <gtest/gtest.h>
#include <shlwapi.h>

#include <cstdio>

#include "app/SplashWindow.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

CQdpApp theApp;

namespace {
StartUpRecord s_startUp;

// The last step: Yes to the quit question closes the window and keeps its placement.
bool QuitThroughTheQuestion() {
    EnterNoGame();
    Doc().SetModifiedFlag(FALSE);
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_MEDIUM, 0);
    const HWND frame = Frame().m_hWnd;
    ModalResponder responder;
    responder.Answer(IDYES);
    ::SendMessage(frame, WM_CLOSE, 0, 0);
    PumpUntil([frame] { return !::IsWindow(frame); }, 3000);
    const int width =
        static_cast<int>(
            AfxGetApp()->GetProfileInt("IDS_REG_WINDOW_SETTINGS", "IDS_REG_RIGHT", -1)) -
        static_cast<int>(AfxGetApp()->GetProfileInt("IDS_REG_WINDOW_SETTINGS", "IDS_REG_LEFT", 0));
    const bool closed = !::IsWindow(frame);
    std::printf("[ quit     ] question %s, window %s, stored width %d\n",
                responder.Seen().empty() ? "missing" : "asked", closed ? "closed" : "still open",
                width);
    return closed && responder.Seen().size() == 1 && width == 800;
}
}  // namespace

const StartUpRecord& StartUp() { return s_startUp; }
CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Every run starts from the stored defaults.
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Velmora");
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE)) return 2;
    const DWORD start = ::GetTickCount();
    if (!theApp.InitInstance()) return 3;
    s_startUp.frameHiddenWhileSplash = !Frame().IsWindowVisible() && CSplashWindow::IsOpen();
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    s_startUp.splashMilliseconds = ::GetTickCount() - start;
    s_startUp.frameShownAfterSplash = Frame().IsWindowVisible() != FALSE;
    PumpWaiting();

    const HWND frame = Frame().m_hWnd;
    int result = RUN_ALL_TESTS();
    if (!QuitThroughTheQuestion()) result = 1;
    if (::IsWindow(frame)) {
        Doc().SetModifiedFlag(FALSE);
        ::DestroyWindow(frame);
        PumpWaiting();
    }
    return result;
}
