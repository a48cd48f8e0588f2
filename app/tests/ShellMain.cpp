// Starts the real application inside the test program, records its start-up, then runs the
// tests; the window is closed at the end without the quit question.
#include <gtest/gtest.h>

#include "app/SplashWindow.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/ShellFixture.h"

CQdpApp theApp;

namespace {
StartUpRecord s_startUp;
}  // namespace

const StartUpRecord& StartUp() { return s_startUp; }
CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Every run starts from the stored defaults.
    ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Velmora");
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE)) return 2;
    const DWORD start = ::GetTickCount();
    if (!theApp.InitInstance()) return 3;
    s_startUp.frameHiddenWhileSplash = !Frame().IsWindowVisible() && CSplashWindow::IsOpen();
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    s_startUp.splashMilliseconds = ::GetTickCount() - start;
    s_startUp.frameShownAfterSplash = Frame().IsWindowVisible() != FALSE;
    PumpFor(200);

    const HWND frame = Frame().m_hWnd;
    const int result = RUN_ALL_TESTS();

    // The last test quits through the question; if it could not, close without it.
    if (::IsWindow(frame)) {
        Doc().SetModifiedFlag(FALSE);
        ::DestroyWindow(frame);
        PumpFor(100);
    }
    return result;
}
