// Window messages: the object is bound before the first message; Default() and
// GetCurrentMessage() keep to the message being handled even when a nested loop runs other
// messages inside the handler; an exception a handler lets out is reported and the program
// goes on; the quit message ends nested loops and the loops around them; notifications reach
// the child that sent them.
#include "platform/tests/core/FwTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr UINT WM_NESTED = WM_USER + 1;
constexpr UINT WM_INNER = WM_USER + 2;
constexpr UINT WM_THROW = WM_USER + 3;
constexpr UINT WM_QUIT_INSIDE = WM_USER + 4;

// Runs the thread's queue until it is empty, as the computer's search does inside a handler.
void PumpWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class CProbeWnd : public CWnd {
public:
    UINT m_firstMessage = 0;
    UINT m_nestedSeen = 0;
    UINT m_currentAfterNested = 0;
    WPARAM m_currentWParam = 0;
    int m_thrown = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (!m_firstMessage) m_firstMessage = message;
        return CWnd::WindowProc(message, wParam, lParam);
    }

    afx_msg LRESULT OnNested(WPARAM wParam, LPARAM) {
        PostMessage(WM_INNER, 99);
        PumpWaiting();
        const MSG* pMsg = GetCurrentMessage();
        m_currentAfterNested = pMsg->message;
        m_currentWParam = pMsg->wParam;
        return static_cast<LRESULT>(wParam) + 1;
    }
    afx_msg LRESULT OnInner(WPARAM, LPARAM) {
        ++m_nestedSeen;
        return 0;
    }
    // The text is set by the default processing after a nested loop ran other messages.
    afx_msg LRESULT OnSetText(WPARAM, LPARAM) {
        PostMessage(WM_INNER, 1);
        SendMessage(WM_INNER, 2);
        PumpWaiting();
        return Default();
    }
    afx_msg LRESULT OnThrow(WPARAM wParam, LPARAM) {
        ++m_thrown;
        switch (wParam) {
            case 0:
                AfxThrowFileException(CFileException::fileNotFound, -1, "C:\\missing.dat");
            case 1:
                AfxThrowMemoryException();
            case 2:
                throw std::runtime_error("library failure");
            case 3:
                AfxThrowUserException();
            default:
                throw 42;
        }
    }
    afx_msg void OnThrowingCommand() { throw 42; }
    DECLARE_MESSAGE_MAP()
};
constexpr UINT ID_THROWING = 40200;
BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_COMMAND(ID_THROWING, OnThrowingCommand)
    ON_MESSAGE(WM_NESTED, OnNested)
    ON_MESSAGE(WM_INNER, OnInner)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_THROW, OnThrow)
END_MESSAGE_MAP()

class Messages : public ::testing::Test {
protected:
    Messages() : app("Messages") {
        wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                     nullptr, nullptr);
    }
    CTestApp app;
    CProbeWnd wnd;
};

TEST_F(Messages, ObjectIsBoundBeforeTheFirstMessage) {
    ASSERT_NE(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // the window's very first message (WM_GETMINMAXINFO or WM_NCCREATE) reached the object
    EXPECT_TRUE(wnd.m_firstMessage == WM_GETMINMAXINFO || wnd.m_firstMessage == WM_NCCREATE)
        << wnd.m_firstMessage;
}

TEST_F(Messages, CurrentMessageAndDefaultSurviveANestedLoop) {
    EXPECT_EQ(wnd.SendMessage(WM_NESTED, 7), 8);
    EXPECT_EQ(wnd.m_nestedSeen, 1u);
    EXPECT_EQ(wnd.m_currentAfterNested, WM_NESTED);
    EXPECT_EQ(wnd.m_currentWParam, 7u);

    wnd.SetWindowText("after nested loop");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "after nested loop");
    EXPECT_EQ(wnd.m_nestedSeen, 3u);
}

TEST_F(Messages, ExceptionInAHandlerIsReportedAndTheWindowGoesOn) {
    const struct {
        WPARAM kind;
        const char* box;  // null: no box
    } cases[] = {
        {0,
         "C:\\missing.dat\nCannot find this file.\nPlease verify that the correct path and file "
         "name are given."},
        {1, "Insufficient memory to perform operation."},
        {2, "Internal application error."},
        {3, nullptr},
        {4, "Internal application error."},
    };
    for (const auto& c : cases) {
        app.m_boxes.clear();
        wnd.SendMessage(WM_THROW, c.kind);
        if (c.box) {
            ASSERT_EQ(app.m_boxes.size(), 1u) << c.kind;
            EXPECT_EQ(app.m_boxes[0], c.box) << c.kind;
        } else {
            EXPECT_TRUE(app.m_boxes.empty()) << c.kind;
        }
    }
    EXPECT_EQ(wnd.m_thrown, 5);
    // a command that fails counts as handled and says so
    app.m_boxes.clear();
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, ID_THROWING), TRUE);
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0], "Command failed.");
    // still alive and answering
    EXPECT_EQ(wnd.SendMessage(WM_NESTED, 1), 2);
    EXPECT_TRUE(IsWindow(wnd.m_hWnd));
}

class CFailingWnd : public CWnd {
public:
    afx_msg int OnCreate(LPCREATESTRUCT) { AfxThrowResourceException(); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFailingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(Messages, ExceptionDuringCreationFailsTheCreation) {
    CFailingWnd failing;
    EXPECT_FALSE(failing.CreateEx(0, AfxRegisterWndClass(0), "x", WS_OVERLAPPED, 0, 0, 10, 10,
                                  nullptr, nullptr));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0], "A required resource was unavailable.");
}

class CQuitWnd : public CWnd {
public:
    BOOL m_nestedEnded = FALSE;
    afx_msg LRESULT OnQuitInside(WPARAM, LPARAM) {
        PostMessage(WM_INNER);
        PostQuitMessage(5);
        PostMessage(WM_INNER);
        while (AfxGetThread()->PumpMessage()) {
        }
        m_nestedEnded = TRUE;
        return 0;
    }
    afx_msg LRESULT OnInner(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CQuitWnd, CWnd)
    ON_MESSAGE(WM_QUIT_INSIDE, OnQuitInside)
    ON_MESSAGE(WM_INNER, OnInner)
END_MESSAGE_MAP()

TEST_F(Messages, QuitEndsTheNestedLoopAndTheLoopAroundIt) {
    CQuitWnd quit;
    ASSERT_TRUE(quit.CreateEx(0, AfxRegisterWndClass(0), "quit", WS_OVERLAPPED, 0, 0, 10, 10,
                              nullptr, nullptr));
    app.m_pMainWnd = &quit;  // so that Run does not quit at once for want of a main window
    quit.PostMessage(WM_QUIT_INSIDE);
    EXPECT_EQ(app.Run(), 5);
    EXPECT_TRUE(quit.m_nestedEnded);
    EXPECT_FALSE(app.PumpMessage());
    app.m_pMainWnd = nullptr;
    quit.DestroyWindow();
}

// A list box that paints its own background: its parent's WM_CTLCOLORLISTBOX and the
// selection notification come back to it.
class CReflectingList : public CWnd {
public:
    CBrush m_brush{RGB(1, 2, 3)};
    int m_ctlColorCalls = 0;
    int m_selChanges = 0;
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor) {
        ++m_ctlColorCalls;
        EXPECT_EQ(nCtlColor, static_cast<UINT>(CTLCOLOR_LISTBOX));
        return m_brush;
    }
    afx_msg void OnSelChange() { ++m_selChanges; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectingList, CWnd)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
public:
    int m_parentCtlColor = 0;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        ++m_parentCtlColor;
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);  // the base offers it to the child
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(Messages, NotificationsAreReflectedToTheSendingControl) {
    CParentWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPED, 0, 0, 200, 200,
                                nullptr, nullptr));
    CReflectingList list;
    ASSERT_TRUE(list.CreateEx(0, "LISTBOX", nullptr, WS_CHILD | WS_VISIBLE | LBS_NOTIFY,
                              CRect(0, 0, 100, 100), &parent, 7));
    EXPECT_NE(list.m_pfnSuper, nullptr);  // the system class keeps its own procedure

    HDC hdc = GetDC(list.m_hWnd);
    const LRESULT brush = parent.SendMessage(WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(hdc),
                                             reinterpret_cast<LPARAM>(list.m_hWnd));
    ReleaseDC(list.m_hWnd, hdc);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(list.m_brush));
    EXPECT_EQ(parent.m_parentCtlColor, 1);
    EXPECT_EQ(list.m_ctlColorCalls, 1);

    parent.SendMessage(WM_COMMAND, MAKEWPARAM(7, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list.m_hWnd));
    EXPECT_EQ(list.m_selChanges, 1);
    list.DestroyWindow();
    parent.DestroyWindow();
}

TEST(TempObjects, ForeignHandlesGetTemporaryObjectsFreedAtIdle) {
    CTestApp app("TempObjects");
    const HWND hDesktop = GetDesktopWindow();
    CWnd* pTemp = CWnd::FromHandle(hDesktop);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(pTemp->m_hWnd, hDesktop);
    EXPECT_EQ(CWnd::FromHandle(hDesktop), pTemp);
    EXPECT_EQ(CWnd::FromHandlePermanent(hDesktop), nullptr);
    app.OnIdle(1);
    EXPECT_TRUE(IsWindow(hDesktop));  // the handle is never destroyed with its temporary object
}

}  // namespace
