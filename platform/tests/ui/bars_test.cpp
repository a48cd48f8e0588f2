// A frame with a toolbar, a status bar and a two-pane splitter: button states from update
// handlers, docking, floating and dragging the toolbar, its state kept in the profile, the
// status-bar prompt of a hovered button, the splitter's pane sizes.
#include "UiTestIds.h"
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

// Puts a complete frame on the screen and drives it with sent mouse, command and notify messages,
// then reads window rectangles, button states and counters. The frame's flags feed its update
// handlers, and an idle pass carries them to the buttons, so a test changes a flag, calls OnIdle
// and then looks. Layout is checked by comparing neighbouring edges in the frame's client
// coordinates. Views of this class fill the splitter panes, and the low bit of their child id
// picks the brush so that neighbouring panes differ.
class CPaneView : public CView {
    DECLARE_DYNCREATE(CPaneView)
public:
    void OnDraw(CDC* pDC) override {
        CRect rect;
        GetClientRect(&rect);
        ::FillRect(
            pDC->m_hDC, &rect,
            static_cast<HBRUSH>(::GetStockObject(GetDlgCtrlID() & 1 ? GRAY_BRUSH : WHITE_BRUSH)));
    }
};
IMPLEMENT_DYNCREATE(CPaneView, CView)

class CBarsFrame : public CFrameWnd {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CSplitterWnd m_wndSplitter;
    // The tests set this and m_nGreenCheck directly; nothing changes on the toolbar until the next
    // idle pass.
    BOOL m_bRedEnabled = TRUE;
    int m_nGreenCheck = 0;
    int m_nRedCommands = 0;
    int m_nBlueCommands = 0;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override {
        // The splitter window must exist before views can be created in its panes.
        m_wndSplitter.CreateStatic(this, 1, 2);
        // A single & evaluates both calls, so the second view is attempted even if the first
        // fails, and the result is true only if both succeed.
        return m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CPaneView), CSize(400, 400), pContext) &
               m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CPaneView), CSize(200, 400), pContext);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        // Returning -1 here or below makes the creation fail, which the assertion in SetUp
        // catches.
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
        if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
            !m_wndToolBar.LoadToolBar(IDR_TOOLBAR))
            return -1;
        // The one pane is the message area; the prompts that the hover test reads appear in it.
        static const UINT indicators[] = {ID_SEPARATOR};
        if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
            !m_wndStatusBar.SetIndicators(indicators, 1))
            return -1;
        m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 85);
        // The old style is kept and added to, so the alignment given to Create survives. Flyby and
        // tooltips are what the hover test exercises.
        m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                                 CBRS_SIZE_DYNAMIC);
        // Both the bar and the frame have to allow docking before the bar can be docked.
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        // The floating window takes this text as its caption, which the docking test checks.
        m_wndToolBar.SetWindowText("UI Tests");
        return 0;
    }
    afx_msg void OnRed() { ++m_nRedCommands; }
    afx_msg void OnUpdateRed(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bRedEnabled); }
    // Does nothing, but green is still a command with a handler; its check mark comes from
    // m_nGreenCheck, not from clicks.
    afx_msg void OnGreen() {}
    afx_msg void OnUpdateGreen(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nGreenCheck); }
    afx_msg void OnBlue() { ++m_nBlueCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_TOOL_RED, OnRed)
    ON_UPDATE_COMMAND_UI(ID_TOOL_RED, OnUpdateRed)
    ON_COMMAND(ID_TOOL_GREEN, OnGreen)
    ON_UPDATE_COMMAND_UI(ID_TOOL_GREEN, OnUpdateGreen)
    ON_COMMAND(ID_TOOL_BLUE, OnBlue)
END_MESSAGE_MAP()

// The frame for one test: shown, the main window, destroyed at the end (it frees itself).
class BarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pFrame = new CBarsFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        AfxGetApp()->m_pMainWnd = m_pFrame;
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->UpdateWindow();
        // Lets the messages caused by showing the window run before a test measures anything.
        PumpPending();
    }
    void TearDown() override {
        // Cleared before the frame goes, so the application does not keep a pointer to an object
        // that has freed itself.
        AfxGetApp()->m_pMainWnd = nullptr;
        if (m_pFrame) m_pFrame->DestroyWindow();
        // The counter is not reset here, so a box counted earlier in the run fails this test too.
        EXPECT_EQ(g_nMessageBoxes, 0);
    }

    CBarsFrame& Frame() { return *m_pFrame; }
    CToolBar& ToolBar() { return m_pFrame->m_wndToolBar; }
    // A window's rectangle in the frame's client coordinates.
    CRect InFrame(const CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        // Bars and splitter can have different parents; in the frame's client coordinates their
        // edges can be compared directly.
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    CRect ClientOfFrame() {
        CRect rect;
        m_pFrame->GetClientRect(&rect);
        return rect;
    }
    // The index is a position on the toolbar, not a command id: 0 is red, 3 is blue and 4 is
    // yellow. The result is packed as the lParam of a mouse message.
    LPARAM CentreOfButton(int nIndex) {
        CRect rect;
        ToolBar().GetItemRect(nIndex, &rect);
        return MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    }
    // Equal points make a click, different ones a drag. Both are in the client coordinates of wnd,
    // even when the release lies outside it.
    void Click(CWnd& wnd, LPARAM lDown, LPARAM lUp) {
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lDown);
        wnd.SendMessage(WM_LBUTTONUP, 0, lUp);
        PumpPending();
    }
    BOOL Enabled(UINT nID) {
        return static_cast<BOOL>(ToolBar().SendMessage(TB_ISBUTTONENABLED, nID));
    }
    BOOL Checked(UINT nID) {
        return static_cast<BOOL>(ToolBar().SendMessage(TB_ISBUTTONCHECKED, nID));
    }

    CBarsFrame* m_pFrame = nullptr;
};

TEST_F(BarsTest, ButtonStatesFollowTheUpdateHandlers) {
    // The tests have no running application loop, so the idle pass that refreshes the buttons has
    // to be called by hand.
    AfxGetApp()->OnIdle(0);
    EXPECT_TRUE(Enabled(ID_TOOL_RED));
    EXPECT_FALSE(Checked(ID_TOOL_GREEN));
    EXPECT_TRUE(Enabled(ID_TOOL_BLUE));     // a command handler and no update handler
    EXPECT_FALSE(Enabled(ID_TOOL_YELLOW));  // no handler at all

    Frame().m_bRedEnabled = FALSE;
    Frame().m_nGreenCheck = 1;
    AfxGetApp()->OnIdle(0);
    EXPECT_FALSE(Enabled(ID_TOOL_RED));
    EXPECT_TRUE(Checked(ID_TOOL_GREEN));

    // The disabled button still receives the mouse messages, but no command may come of them.
    Click(ToolBar(), CentreOfButton(0), CentreOfButton(0));
    EXPECT_EQ(Frame().m_nRedCommands, 0);
    Click(ToolBar(), CentreOfButton(3), CentreOfButton(3));
    EXPECT_EQ(Frame().m_nBlueCommands, 1);

    Frame().m_bRedEnabled = TRUE;
    AfxGetApp()->OnIdle(0);
    Click(ToolBar(), CentreOfButton(0), CentreOfButton(0));
    EXPECT_EQ(Frame().m_nRedCommands, 1);

    // Floating, outside the frame's windows, it is still updated.
    Frame().FloatControlBar(&ToolBar(), CPoint(400, 300));
    Frame().m_bRedEnabled = FALSE;
    AfxGetApp()->OnIdle(0);
    EXPECT_FALSE(Enabled(ID_TOOL_RED));
}

TEST_F(BarsTest, DockedAtTopAboveTheSplitterAndTheStatusBarBelow) {
    const CRect rcClient = ClientOfFrame();
    const CRect rcTool = InFrame(ToolBar());
    const CRect rcSplitter = InFrame(Frame().m_wndSplitter);
    const CRect rcStatus = InFrame(Frame().m_wndStatusBar);
    EXPECT_EQ(rcTool.top, 0);
    EXPECT_EQ(rcTool.Width(), rcClient.Width());
    // Only a lower bound, to show that the bar did not collapse; the exact height is left open.
    EXPECT_GT(rcTool.Height(), 15);
    // Equal edges rule out both a gap and an overlap between toolbar, splitter and status bar.
    EXPECT_EQ(rcSplitter.top, rcTool.bottom);
    EXPECT_EQ(rcSplitter.bottom, rcStatus.top);
    EXPECT_EQ(rcStatus.bottom, rcClient.bottom);
    EXPECT_EQ(rcStatus.Width(), rcClient.Width());
}

TEST_F(BarsTest, FloatsDocksOnAnySideAndFollowsTheMouse) {
    Frame().FloatControlBar(&ToolBar(), CPoint(300, 250));
    ASSERT_TRUE(ToolBar().IsFloating());
    // Kept for later: docking hides this window instead of destroying it, so the pointer is still
    // used after the bar has left.
    CWnd* pFloat = ToolBar().GetParent();
    ASSERT_NE(pFloat, &Frame());
    // The frame is the owner and not the parent, so the floating window is not confined to the
    // frame's client area.
    EXPECT_EQ(::GetWindow(pFloat->m_hWnd, GW_OWNER), Frame().m_hWnd);
    CString strCaption;
    pFloat->GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, "UI Tests");
    CRect rcFloat;
    pFloat->GetWindowRect(&rcFloat);
    EXPECT_EQ(rcFloat.TopLeft(), CPoint(300, 250));
    EXPECT_EQ(InFrame(Frame().m_wndSplitter).top, 0);  // the frame no longer keeps a strip for it

    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_FALSE(ToolBar().IsFloating());
    EXPECT_FALSE(pFloat->IsWindowVisible());
    const CRect rcTool = InFrame(ToolBar());
    EXPECT_EQ(rcTool.left, 0);
    EXPECT_GT(rcTool.Height(), rcTool.Width());  // its buttons stand in a column
    EXPECT_EQ(InFrame(Frame().m_wndSplitter).left, rcTool.right);

    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_TOP);
    // Dragged by its empty end: dropped outside the frame it floats there; dropped on the
    // bottom band of the frame it docks at the bottom.
    const CRect rcTop = InFrame(ToolBar());
    // Four pixels from the right end, beyond the last button, where a press takes hold of the bar.
    // The point was measured with the bar docked at the top, so the bar is docked there again
    // before the second drag reuses it.
    const LPARAM lGrip = MAKELPARAM(rcTop.Width() - 4, rcTop.Height() / 2);
    CRect rcFrameWindow;
    Frame().GetWindowRect(&rcFrameWindow);
    CPoint ptOutside(rcFrameWindow.right + 40, rcFrameWindow.top + 60);
    // Mouse messages carry coordinates relative to the receiving window, so the screen point is
    // converted first.
    ToolBar().ScreenToClient(&ptOutside);
    // No mouse move is sent between press and release; the release point alone decides where the
    // bar lands.
    Click(ToolBar(), lGrip, MAKELPARAM(ptOutside.x, ptOutside.y));
    EXPECT_TRUE(ToolBar().IsFloating());

    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_TOP);
    CPoint ptBottom(ClientOfFrame().CenterPoint().x, ClientOfFrame().bottom - 5);
    Frame().ClientToScreen(&ptBottom);
    ToolBar().ScreenToClient(&ptBottom);
    Click(ToolBar(), lGrip, MAKELPARAM(ptBottom.x, ptBottom.y));
    EXPECT_FALSE(ToolBar().IsFloating());
    // The mask leaves just the alignment bits, since the style also holds the tooltip and sizing
    // flags.
    EXPECT_EQ(ToolBar().GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_BOTTOM));
    EXPECT_EQ(InFrame(Frame().m_wndSplitter).bottom, InFrame(ToolBar()).top);
}

// The check mark an update handler gives a menu item.
class CCheckSeen : public CCmdUI {
public:
    // Stores the value instead of passing it to a menu, so the state can be read without a menu.
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    // -1 means that no handler set a check, which differs from an unchecked 0.
    int m_nCheck = -1;
};

int MenuCheckOf(CFrameWnd& frame, UINT nID) {
    CCheckSeen state;
    state.m_nID = nID;
    // FALSE asks for no disabling when a handler is missing; just the check mark matters here.
    state.DoUpdate(&frame, FALSE);
    return state.m_nCheck;
}

TEST_F(BarsTest, ViewMenuAndCloseBoxShowAndHideTheBars) {
    EXPECT_EQ(MenuCheckOf(Frame(), ID_VIEW_STATUS_BAR), 1);
    Frame().SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Frame().m_wndStatusBar.IsVisible());
    EXPECT_EQ(MenuCheckOf(Frame(), ID_VIEW_STATUS_BAR), 0);
    // The hidden status bar gives its strip to the splitter, which now reaches the bottom of the
    // frame.
    EXPECT_EQ(InFrame(Frame().m_wndSplitter).bottom, ClientOfFrame().bottom);
    Frame().SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(Frame().m_wndStatusBar.IsVisible());

    Frame().FloatControlBar(&ToolBar(), CPoint(200, 200));
    CWnd* pFloat = ToolBar().GetParent();
    // Closing hides the bar and its window but destroys neither, so the same pFloat is visible
    // again after the menu command.
    pFloat->SendMessage(WM_CLOSE);
    EXPECT_FALSE(ToolBar().IsVisible());
    EXPECT_FALSE(pFloat->IsWindowVisible());
    EXPECT_EQ(MenuCheckOf(Frame(), ID_VIEW_TOOLBAR), 0);
    Frame().SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(ToolBar().IsVisible());
    EXPECT_TRUE(pFloat->IsWindowVisible());
}

TEST_F(BarsTest, BarStateIsSavedAndRestoredAndBadValuesAreIgnored) {
    Frame().FloatControlBar(&ToolBar(), CPoint(320, 240));
    // The last FALSE asks for the change at once, not delayed.
    Frame().ShowControlBar(&Frame().m_wndStatusBar, FALSE, FALSE);
    Frame().SaveBarState("UiBars");

    // Position and visibility are moved away from what was saved; otherwise the load could do
    // nothing and the checks would still pass.
    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_TOP);
    Frame().ShowControlBar(&Frame().m_wndStatusBar, TRUE, FALSE);
    Frame().LoadBarState("UiBars");
    ASSERT_TRUE(ToolBar().IsFloating());
    CRect rcFloat;
    ToolBar().GetParent()->GetWindowRect(&rcFloat);
    EXPECT_EQ(rcFloat.TopLeft(), CPoint(320, 240));
    EXPECT_FALSE(Frame().m_wndStatusBar.IsVisible());

    // Docked at the right, saved, restored.
    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_RIGHT);
    // Saves over the floating record, so the load below must also drop the floating state; that is
    // why the mask includes CBRS_FLOATING.
    Frame().SaveBarState("UiBars");
    Frame().DockControlBar(&ToolBar(), AFX_IDW_DOCKBAR_TOP);
    Frame().LoadBarState("UiBars");
    EXPECT_EQ(ToolBar().GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_FLOATING),
              static_cast<DWORD>(CBRS_ALIGN_RIGHT));

    // Outside input: a huge count, an unknown bar, an impossible side, a position far off screen.
    CWinApp* pApp = AfxGetApp();
    // The bad values are laid over the good record just saved. The toolbar stands at the right at
    // this point and must still be there after the load.
    pApp->WriteProfileInt("UiBars-Summary", "Bars", 100000);
    pApp->WriteProfileInt("UiBars-Bar0", "Side", 77);
    pApp->WriteProfileInt("UiBars-Bar1", "BarID", 12345);
    pApp->WriteProfileInt("UiBars-Bar2", "BarID", AFX_IDW_STATUS_BAR);
    pApp->WriteProfileInt("UiBars-Bar2", "Floating", 1);  // the status bar cannot float
    Frame().LoadBarState("UiBars");
    EXPECT_EQ(ToolBar().GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_FLOATING),
              static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_FALSE(Frame().m_wndStatusBar.IsFloating());

    // A plausible count again, now with a single bar, so that the position is what is put to the
    // test.
    pApp->WriteProfileInt("UiBars-Summary", "Bars", 1);
    pApp->WriteProfileInt("UiBars-Bar0", "Floating", 1);
    pApp->WriteProfileInt("UiBars-Bar0", "XPos", -100000);
    pApp->WriteProfileInt("UiBars-Bar0", "YPos", 100000);
    Frame().LoadBarState("UiBars");
    ASSERT_TRUE(ToolBar().IsFloating());
    ToolBar().GetParent()->GetWindowRect(&rcFloat);
    const CRect rcScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    // The saved position -100000, 100000 is not used as it stands: the window's corner must come
    // out on the primary screen, where a user can reach it.
    EXPECT_TRUE(rcScreen.PtInRect(rcFloat.TopLeft()));
}

TEST_F(BarsTest, StatusBarShowsThePromptOfTheHoveredButton) {
    CStatusBar& status = Frame().m_wndStatusBar;
    // Sent straight to the toolbar, so the real cursor plays no part; leaving has to be sent as
    // well.
    ToolBar().SendMessage(WM_MOUSEMOVE, 0, CentreOfButton(0));
    EXPECT_STREQ(status.GetPaneText(0), "Paint it red");
    ToolBar().SendMessage(WM_MOUSEMOVE, 0, CentreOfButton(4));
    EXPECT_STREQ(status.GetPaneText(0), "Paint it yellow");
    ToolBar().SendMessage(WM_MOUSELEAVE);
    EXPECT_STREQ(status.GetPaneText(0), "Ready");

    // Asks for the tip text as a tooltip control would. The answer comes back in the same
    // structure and is a shorter text than the status bar prompt.
    NMTTDISPINFOA info{};
    info.hdr.code = TTN_GETDISPINFOA;
    info.hdr.idFrom = ID_TOOL_GREEN;
    ToolBar().SendMessage(WM_NOTIFY, ID_TOOL_GREEN, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.lpszText, "Green");
}

TEST_F(BarsTest, SplitterPanesTakeTheSizesSet) {
    CSplitterWnd& splitter = Frame().m_wndSplitter;
    CRect rcSplitter;
    splitter.GetClientRect(&rcSplitter);
    const int cx = rcSplitter.Width();
    // With a width of 600 this asks for 450 on the right and 150 on the left, which leaves no room
    // for the bar and borders. The right pane therefore gets what remains, and its edge is checked
    // only against bounds.
    splitter.SetColumnInfo(1, cx * 3 / 4, 0);
    splitter.SetColumnInfo(0, cx / 4, 0);
    // The sizes set above move the panes once the layout is computed again.
    splitter.RecalcLayout();
    CRect rcLeft;
    CRect rcRight;
    splitter.GetPane(0, 0)->GetWindowRect(&rcLeft);
    splitter.GetPane(0, 1)->GetWindowRect(&rcRight);
    EXPECT_EQ(rcLeft.Width(), cx / 4);
    // Both rectangles are still in screen coordinates here; the gap between them is the splitter
    // bar.
    EXPECT_GT(rcRight.left, rcLeft.right);
    int cxCur = 0;
    int cxMin = 0;
    splitter.GetColumnInfo(0, cxCur, cxMin);
    EXPECT_EQ(cxCur, cx / 4);
    // The right pane takes the rest, up to the splitter's right edge less its border.
    splitter.ScreenToClient(&rcRight);
    EXPECT_GT(rcRight.right, cx - 5);
    EXPECT_LE(rcRight.right, cx);

    // Dragging the bar 40 pixels to the right widens the left pane by as much.
    splitter.ScreenToClient(&rcLeft);
    // Three pixels past the left pane's edge lies on the bar, so the press starts a drag.
    const int xBar = rcLeft.right + 3;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xBar, 50));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xBar + 40, 60));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(xBar + 40, 60));
    splitter.GetColumnInfo(0, cxCur, cxMin);
    // The column follows the distance moved, not the pointer's position: at a width of 600, 150
    // becomes 190.
    EXPECT_EQ(cxCur, cx / 4 + 40);
}

class CFixedSplitter : public CSplitterWnd {
protected:
    // Swallows the press, so the base class never starts to track the bar.
    afx_msg void OnLButtonDown(UINT, CPoint) {}
    // Default() goes to the window's default processing and passes over the base class's own
    // handler.
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFixedSplitter, CSplitterWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

TEST(UiSplitter, AFixedSplitterIgnoresTheMouse) {
    CTestOwnerWnd owner;
    CFixedSplitter splitter;
    ASSERT_TRUE(splitter.CreateStatic(&owner, 1, 2));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CPaneView), CSize(100, 100), nullptr));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(CPaneView), CSize(200, 100), nullptr));
    // Sized by hand, because the plain owner window does not lay out its children.
    splitter.MoveWindow(0, 0, 360, 200);
    int cxBefore = 0;
    int cxMin = 0;
    splitter.GetColumnInfo(0, cxBefore, cxMin);
    EXPECT_EQ(cxBefore, 100);
    // This is 105, a little past the left pane's 100 pixels. The same kind of drag widens the pane
    // of an ordinary splitter in the test above.
    const int xBar = 100 + 2 * 2 + 1;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xBar, 50));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xBar + 50, 50));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(xBar + 50, 50));
    int cxAfter = 0;
    splitter.GetColumnInfo(0, cxAfter, cxMin);
    EXPECT_EQ(cxAfter, 100);
    // The ids count up along the row, and OnDraw relies on this to paint the two panes
    // differently.
    EXPECT_EQ(splitter.GetPane(0, 0)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(splitter.GetPane(0, 1)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
}

// QDP_UI_LOOK_MS=<ms> keeps the frame up that long, for a screenshot.
TEST_F(BarsTest, StaysUpForALook) {
    const char* pszWait = std::getenv("QDP_UI_LOOK_MS");
    // Ordinary runs stop here and are reported as skipped, so the wait costs them nothing.
    if (!pszWait) GTEST_SKIP() << "set QDP_UI_LOOK_MS to look at the frame";
    Frame().m_wndStatusBar.SetPaneText(0, "Ready");
    // Text that is not a number gives 0 from atoi, and the loop then ends at once.
    const DWORD dwEnd = ::GetTickCount() + static_cast<DWORD>(std::atoi(pszWait));
    while (::GetTickCount() < dwEnd) {
        // Messages and idle passes alternate as in a running application, so the frame repaints
        // and its buttons stay current while it is looked at.
        PumpPending();
        AfxGetApp()->OnIdle(0);
        ::Sleep(20);
    }
}

}  // namespace
