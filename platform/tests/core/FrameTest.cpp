// The frame around a document: its title and menu from the resources, the status-bar prompt
// of the selected menu item and "Ready" otherwise, files dropped on it opened, the command
// line opening a file, the shell registration of the file type and the help file.
#include "platform/tests/core/FrameTestIds.h"
#include "platform/tests/core/FwTestSupport.h"

#include <shlobj.h>

#include <gtest/gtest.h>

namespace {

// Builds a small document application with a hidden main window and checks how the frame and
// application react to messages. The fixture registers a document template, opens an empty
// document, takes the frame this creates and gives it a static control as status bar. Tests then
// send the messages Windows or the shell would send and look at the resulting text, active
// document, registry values or counters. Files to be opened are first saved by a separate
// document, so the expected text can only have come from disk.
class Frame : public ::testing::Test {
protected:
    // The order matters: OnFileNew needs the template to create the document and its frame, and
    // m_pMainWnd is read only after that. The status bar comes last because it needs the frame as
    // its parent.
    Frame() : app("Frame"), dir(TestDirectory("frame")) {
        auto* pTemplate =
            new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd),
                                   RUNTIME_CLASS(CTestView));
        app.AddDocTemplate(pTemplate);
        app.OnFileNew();
        pFrame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        // a stand-in status bar: any child with the status bar's id takes the prompt as its text
        statusBar.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 100, 20), pFrame,
                           AFX_IDW_STATUS_BAR);
    }
    // Runs before the members are destroyed, so statusBar still exists while its window is
    // destroyed along with the parent. The check covers a main window that was never made or has
    // already gone.
    ~Frame() override {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
    }
    CString StatusText() const {
        CString text;
        statusBar.GetWindowText(text);
        return text;
    }

    CTestApp app;
    std::string dir;
    // Not owned: it points to the application's main window.
    CFrameWnd* pFrame = nullptr;
    CWnd statusBar;
};

TEST_F(Frame, TitleAndMenuComeFromTheResources) {
    ASSERT_NE(pFrame, nullptr);
    CString title;
    pFrame->GetWindowText(title);
    // The application was constructed with the name "Frame", so "Frame Test" shows that the title
    // was not taken from that argument.
    EXPECT_STREQ(title, "Untitled - Frame Test");
    EXPECT_NE(GetMenu(pFrame->m_hWnd), nullptr);
}

TEST_F(Frame, StatusBarShowsThePromptOfTheSelectedItemAndReadyOtherwise) {
    HMENU hMenu = GetSubMenu(GetMenu(pFrame->m_hWnd), 0);
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TEST_PROMPTED, MF_STRING),
                        reinterpret_cast<LPARAM>(hMenu));
    EXPECT_STREQ(StatusText(), "Does the prompted thing");
    // The high word carries the menu flags. A popup has no command id and so no prompt, and the
    // text is cleared instead of keeping the previous item's.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), reinterpret_cast<LPARAM>(hMenu));
    EXPECT_STREQ(StatusText(), "");
    // Flags of 0xFFFF together with a null menu are how Windows reports a closed menu.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closed
    EXPECT_STREQ(StatusText(), "Ready");
    pFrame->SendMessage(WM_SETMESSAGESTRING, ID_TEST_PROMPTED);  // a hovered button
    EXPECT_STREQ(StatusText(), "Does the prompted thing");
    CString prompt;
    pFrame->GetMessageString(ID_TEST_PROMPTED, prompt);
    EXPECT_STREQ(prompt, "Does the prompted thing");
}

TEST_F(Frame, MenuItemWithoutHandlerIsGreyed) {
    HMENU hMenu = GetSubMenu(GetMenu(pFrame->m_hWnd), 0);
    // Items are updated as their popup is about to open, so sending this message has that effect
    // without showing a menu.
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    EXPECT_TRUE(GetMenuState(hMenu, ID_TEST_PROMPTED, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(Frame, DroppedFileIsOpened) {
    const std::string path = dir + "\\dropped.dat";
    CTestDoc source;
    source.m_text = "dropped";
    ASSERT_TRUE(source.OnSaveDocument(path.c_str()));

    // the shell's drop record: a DROPFILES header, then the names, each ending in a zero, then a
    // zero
    const size_t size = sizeof(DROPFILES) + path.size() + 2;
    HGLOBAL hDrop = GlobalAlloc(GHND, size);
    auto* pDrop = static_cast<DROPFILES*>(GlobalLock(hDrop));
    pDrop->pFiles = sizeof(DROPFILES);
    memcpy(reinterpret_cast<char*>(pDrop) + sizeof(DROPFILES), path.c_str(), path.size());
    GlobalUnlock(hDrop);
    // SendMessage returns after the frame has handled the drop, so the document can be checked at
    // once. The test does not free hDrop, because the receiver of this message releases it with
    // DragFinish.
    pFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop));

    auto* pDoc = static_cast<CTestDoc*>(pFrame->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->m_text, "dropped");
    EXPECT_STREQ(pDoc->GetTitle(), "dropped.dat");
}

TEST_F(Frame, CommandLineNamesAFileToOpen) {
    const std::string path = dir + "\\named.tst";
    CTestDoc source;
    source.m_text = "from the command line";
    ASSERT_TRUE(source.OnSaveDocument(path.c_str()));

    CCommandLineInfo info;
    // FALSE marks a plain argument and not a switch, and TRUE marks the last one. A plain argument
    // turns the default command, FileNew, into FileOpen.
    info.ParseParam(path.c_str(), FALSE, TRUE);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(info.m_strFileName, path.c_str());
    EXPECT_FALSE(info.m_bShowSplash);
    ASSERT_TRUE(app.ProcessShellCommand(info));
    EXPECT_STREQ(static_cast<CTestDoc*>(pFrame->GetActiveDocument())->m_text,
                 "from the command line");

    CCommandLineInfo none;
    EXPECT_EQ(none.m_nShellCommand, CCommandLineInfo::FileNew);
    CCommandLineInfo dde;
    // A switch is passed without its leading slash, with the second argument telling that it was
    // one.
    dde.ParseParam("dde", TRUE, TRUE);
    EXPECT_EQ(dde.m_nShellCommand, CCommandLineInfo::FileDDE);

    CCommandLineInfo missing;
    missing.ParseParam((dir + "\\absent.tst").c_str(), FALSE, TRUE);
    // A file that cannot be opened makes the command fail, so a caller can tell that nothing was
    // opened.
    EXPECT_FALSE(app.ProcessShellCommand(missing));
}

TEST_F(Frame, ShellRegistrationNamesTheFileTypeAndItsOpenCommand) {
    app.RegisterShellFileTypes(FALSE);
    char value[MAX_PATH] = {};
    // RegQueryValueA takes the buffer's size here and writes back the length of the value, so size
    // is set again before each query.
    LONG size = sizeof value;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "QdpFrameTest.Document\\shell\\open\\command",
                             value, &size),
              ERROR_SUCCESS);
    EXPECT_NE(strstr(value, "\"%1\""), nullptr)
        << value;  // without shell open: the file on the command line
    // Removes the first set of keys, so what is read next was written by the second registration.
    app.UnregisterShellFileTypes();

    // From here on registration also writes a DDE command, and the open command carries /dde in
    // place of the file name.
    app.EnableShellOpen();
    app.RegisterShellFileTypes(FALSE);
    size = sizeof value;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, ".tst", value, &size), ERROR_SUCCESS);
    EXPECT_STREQ(value, "QdpFrameTest.Document");
    // Without this reset the query would fail: the previous value left 22 in size, 21 characters
    // and a zero, while the next one needs 24.
    size = sizeof value;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "QdpFrameTest.Document", value, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "Qdp Frame Test Document");
    size = sizeof value;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "QdpFrameTest.Document\\shell\\open\\command",
                             value, &size),
              ERROR_SUCCESS);
    // Only the end of the command is compared, since the program's path depends on where the test
    // runs.
    EXPECT_NE(strstr(value, ".exe\" /dde"), nullptr) << value;
    size = sizeof value;
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "QdpFrameTest.Document\\shell\\open\\ddeexec",
                             value, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "[open(\"%1\")]");
    app.UnregisterShellFileTypes();
}

// The shell's side of a DDE conversation: it records the acknowledgements it gets.
class CShellWnd : public CWnd {
public:
    HWND m_hWndServer = nullptr;
    // Also decides how OnAck reads its lParam, so a window can follow just one conversation,
    // starting from zero.
    int m_acks = 0;
    // Handles both kinds of acknowledgement. The first answers WM_DDE_INITIATE and carries two
    // atoms in lParam; later ones answer WM_DDE_EXECUTE and carry a packed status and the
    // command's handle.
    afx_msg LRESULT OnAck(WPARAM wParam, LPARAM lParam) {
        ++m_acks;
        m_hWndServer = reinterpret_cast<HWND>(wParam);
        if (m_acks == 1) {
            // The receiver of this acknowledgement deletes the two atoms it carries; the
            // references the test added itself are deleted at its end.
            GlobalDeleteAtom(LOWORD(lParam));
            GlobalDeleteAtom(HIWORD(lParam));
        } else {
            UINT_PTR uiStatus = 0;
            UINT_PTR uiData = 0;
            // Unpacking has to come before FreeDDElParam, which releases the packed value. The
            // handle then belongs to the sender of the command again, so it is freed here.
            UnpackDDElParam(WM_DDE_ACK, lParam, &uiStatus, &uiData);
            FreeDDElParam(WM_DDE_ACK, lParam);
            GlobalFree(reinterpret_cast<HGLOBAL>(uiData));
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CShellWnd, CWnd)
    ON_MESSAGE(WM_DDE_ACK, OnAck)
END_MESSAGE_MAP()

TEST_F(Frame, ShellOpenByDdeReachesTheRunningCopy) {
    const std::string path = dir + "\\shell.tst";
    CTestDoc source;
    source.m_text = "opened by the shell";
    ASSERT_TRUE(source.OnSaveDocument(path.c_str()));

    app.EnableShellOpen();
    CShellWnd shell;
    ASSERT_TRUE(shell.CreateEx(0, AfxRegisterWndClass(0), "shell", WS_OVERLAPPED, 0, 0, 10, 10,
                               nullptr, nullptr));
    const ATOM atomService = GlobalAddAtomA("fw_frame");
    const ATOM atomTopic = GlobalAddAtomA("system");
    const ATOM atomOther = GlobalAddAtomA("SomeOtherProgram");
    pFrame->SendMessage(WM_DDE_INITIATE, reinterpret_cast<WPARAM>(shell.m_hWnd),
                        MAKELPARAM(atomOther, atomTopic));
    EXPECT_EQ(shell.m_acks, 0);  // another program's service is not answered
    // The acknowledgement to an initiate is sent, not posted, so it has been counted by the time
    // this call returns.
    pFrame->SendMessage(WM_DDE_INITIATE, reinterpret_cast<WPARAM>(shell.m_hWnd),
                        MAKELPARAM(atomService, atomTopic));
    ASSERT_EQ(shell.m_acks, 1);
    EXPECT_EQ(shell.m_hWndServer, pFrame->m_hWnd);

    const std::string command = "[open(\"" + path + "\")]";
    // One byte more than the text, for the terminating zero that is copied with it.
    HGLOBAL hCommand = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, command.size() + 1);
    memcpy(GlobalLock(hCommand), command.c_str(), command.size() + 1);
    GlobalUnlock(hCommand);
    ::PostMessageA(pFrame->m_hWnd, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(shell.m_hWnd),
                   PackDDElParam(WM_DDE_EXECUTE, 0, reinterpret_cast<UINT_PTR>(hCommand)));
    MSG msg;
    // The command and its acknowledgement are posted to windows of this thread, so nothing happens
    // until the loop dispatches them. Fifty rounds with a 10 ms sleep allow at least half a second
    // before giving up.
    for (int i = 0; i < 50 && shell.m_acks < 2; ++i) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    }
    EXPECT_EQ(shell.m_acks, 2);
    EXPECT_STREQ(static_cast<CTestDoc*>(pFrame->GetActiveDocument())->m_text,
                 "opened by the shell");
    // The fixture never shows the frame, so opening through the shell must have done it.
    EXPECT_TRUE(pFrame->IsWindowVisible());
    // Balances the three GlobalAddAtom calls; global atoms would otherwise outlive the test.
    GlobalDeleteAtom(atomService);
    GlobalDeleteAtom(atomTopic);
    GlobalDeleteAtom(atomOther);
    shell.DestroyWindow();
}

// A bar-like window that counts the idle-time requests to refresh its buttons.
class CIdleCounter : public CWnd {
public:
    int m_updates = 0;
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM) {
        ++m_updates;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleCounter, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

TEST_F(Frame, IdleTimeRefreshesDockedAndFloatingBars) {
    CIdleCounter docked;
    ASSERT_TRUE(docked.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 10, 10),
                                pFrame, AFX_IDW_TOOLBAR));
    // A popup is owned by the frame and not its child, so it is not found by walking the frame's
    // children.
    CIdleCounter floating;
    ASSERT_TRUE(floating.CreateEx(0, AfxRegisterWndClass(0), "floating", WS_POPUP | WS_VISIBLE, 0,
                                  0, 10, 10, pFrame->m_hWnd, nullptr));
    // The list is how the frame knows of its floating bars. It stores a bare pointer to a local
    // object, hence the RemoveAll at the end.
    pFrame->m_listControlBars.AddTail(&floating);

    app.OnIdle(0);
    EXPECT_EQ(docked.m_updates, 0);  // nothing while the main window is hidden
    pFrame->ShowWindow(SW_SHOWNA);
    app.OnIdle(0);
    EXPECT_EQ(docked.m_updates, 1);
    EXPECT_EQ(floating.m_updates, 1);
    // A FALSE result tells the message loop that no more idle calls are needed until new messages
    // arrive.
    EXPECT_FALSE(app.OnIdle(1));  // nothing more to do after the temporary objects
    pFrame->m_listControlBars.RemoveAll();
}

// However deep, and below windows the framework does not know; windows that only belong to the
// main window (owned) or lie below another top-level window are not its descendants.
TEST_F(Frame, IdleTimeRefreshesTheWindowsBelowTheMainWindowAndNoOthers) {
    pFrame->ShowWindow(SW_SHOWNA);
    const LPCSTR cls = AfxRegisterWndClass(0);
    // Created directly through Windows, so no CWnd object belongs to it and the walk has to go on
    // through its handle.
    const HWND unknown = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 20, 20, pFrame->m_hWnd,
                                           nullptr, nullptr, nullptr);
    ASSERT_NE(unknown, nullptr);
    CIdleCounter deep;
    ASSERT_TRUE(deep.CreateEx(0, cls, nullptr, WS_CHILD, CRect(0, 0, 10, 10),
                              CWnd::FromHandle(unknown), 1));
    CIdleCounter deeper;
    ASSERT_TRUE(deeper.CreateEx(0, cls, nullptr, WS_CHILD, CRect(0, 0, 5, 5), &deep, 1));
    CIdleCounter owned;
    // For a popup the parent argument names an owner. Unlike the floating bar in the previous
    // test, this window is not in m_listControlBars, so it gets no request.
    ASSERT_TRUE(owned.CreateEx(0, cls, "owned", WS_POPUP, 0, 0, 10, 10, pFrame->m_hWnd, nullptr));
    CIdleCounter elsewhere;
    ASSERT_TRUE(elsewhere.CreateEx(0, cls, "elsewhere", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CIdleCounter belowElsewhere;
    // Shows that a window's being a child is not enough: its chain of parents must lead to the
    // main window.
    ASSERT_TRUE(
        belowElsewhere.CreateEx(0, cls, nullptr, WS_CHILD, CRect(0, 0, 5, 5), &elsewhere, 1));

    app.OnIdle(0);
    EXPECT_EQ(deep.m_updates, 1);
    EXPECT_EQ(deeper.m_updates, 1);
    EXPECT_EQ(owned.m_updates, 0);
    EXPECT_EQ(elsewhere.m_updates, 0);
    EXPECT_EQ(belowElsewhere.m_updates, 0);
    ::DestroyWindow(unknown);
}

TEST_F(Frame, MissingHelpFileIsReported) {
    // The path is a heap string owned by the application, so the old one is freed and its
    // replacement is made with _strdup, which can be freed the same way.
    free(const_cast<char*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = _strdup((dir + "\\absent.HLP").c_str());
    app.WinHelp(0, HELP_CONTENTS);
    // The box is recorded in m_boxes, so the report can be checked as text.
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0], "Failed to launch help.");
}

TEST(Startup, NamesAndPathsFollowTheProgram) {
    CTestApp app("Startup");
    // The name follows the executable, not the "Startup" passed to the constructor.
    EXPECT_STREQ(app.m_pszExeName, "fw_frame");
    const CString help(app.m_pszHelpFilePath);
    // The last 13 characters are the backslash, the 8 of "fw_frame" and the 4 of ".HLP"; the
    // directory before them varies.
    EXPECT_STREQ(help.Mid(help.GetLength() - 13), "\\fw_frame.HLP");
    EXPECT_EQ(AfxGetApp(), &app);
}

}  // namespace
