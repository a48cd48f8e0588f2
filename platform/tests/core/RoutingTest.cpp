// Command routing: the active view, then its document, then the frame, then the application;
// lookup from a class to its bases with the first entry winning; a command disabled by its
// update handler refused from the menu and from an accelerator; menu items without a handler
// greyed.
#include "platform/tests/core/FwTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a frame, document and view from a template, sends commands to the frame and reads from
// this shared log which objects handled them. The command handlers append a word and a blank, so
// one string shows both who ran and in what order, and a command that travelled on after being
// handled would leave an extra word. Update handlers log nothing; their effect is seen in whether
// the command runs or its item is greyed. Menu() empties the log before it sends, while code that
// sends by another way must empty it first.
std::string g_log;  // who handled what, in order

// The values count up from 40001 to 40010 and must fit 16 bits, because WM_COMMAND and ACCEL carry
// the id in a WORD.
enum : UINT {
    ID_ALL = 40001,  // handled by view, document, frame and application
    ID_NOT_VIEW,     // document, frame, application
    ID_FRAME_APP,    // frame, application
    ID_APP_ONLY,     // application
    ID_GATED,        // application handler, document update handler gates it
    ID_NO_HANDLER,   // nobody
    ID_BASE_ONLY,    // the document's base class
    ID_OVERRIDDEN,   // base and derived document: the derived entry wins
    ID_TWICE,        // two entries in one map: the first wins
    ID_EX_DECLINES,  // document's ON_COMMAND_EX declines, the frame takes it
};

// The last stop of the route. Its first three handlers share their ids with earlier stops and
// should stay silent; they are here to expose a route that does not stop at the first handler.
class CRouteApp : public CTestApp {
public:
    CRouteApp() : CTestApp("Routing") {}
    afx_msg void OnAll() { g_log += "app "; }
    afx_msg void OnNotView() { g_log += "app "; }
    afx_msg void OnFrameApp() { g_log += "app "; }
    afx_msg void OnAppOnly() { g_log += "app "; }
    // Checks nothing itself: the document's update handler alone decides whether the command gets
    // this far.
    afx_msg void OnGated() { g_log += "gated "; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteApp, CTestApp)
    ON_COMMAND(ID_ALL, OnAll)
    ON_COMMAND(ID_NOT_VIEW, OnNotView)
    ON_COMMAND(ID_FRAME_APP, OnFrameApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
    ON_COMMAND(ID_GATED, OnGated)
END_MESSAGE_MAP()

}  // namespace

// Offers one entry that the derived document lacks, found by following the chain of maps, and one
// that the derived document replaces.
class CRouteBaseDoc : public CTestDoc {
    DECLARE_DYNCREATE(CRouteBaseDoc)
public:
    afx_msg void OnBaseOnly() { g_log += "base "; }
    afx_msg void OnOverriddenInBase() { g_log += "base "; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteBaseDoc, CTestDoc)
BEGIN_MESSAGE_MAP(CRouteBaseDoc, CTestDoc)
    ON_COMMAND(ID_BASE_ONLY, OnBaseOnly)
    ON_COMMAND(ID_OVERRIDDEN, OnOverriddenInBase)
END_MESSAGE_MAP()

class CRouteDoc : public CRouteBaseDoc {
    // The template creates the document from its runtime class, which needs this macro and its
    // IMPLEMENT counterpart.
    DECLARE_DYNCREATE(CRouteDoc)
public:
    // Read again at each update, so a test can flip it without telling the frame.
    BOOL m_bGateOpen = FALSE;
    afx_msg void OnAll() { g_log += "doc "; }
    afx_msg void OnNotView() { g_log += "doc "; }
    afx_msg void OnOverridden() { g_log += "derived "; }
    afx_msg void OnTwiceFirst() { g_log += "first "; }
    afx_msg void OnTwiceSecond() { g_log += "second "; }
    // FALSE from an ON_COMMAND_EX handler means not handled, so the route goes on to the frame;
    // the logged word proves that the document was asked first.
    afx_msg BOOL OnExDeclines(UINT) {
        g_log += "declined ";
        return FALSE;
    }
    // The state is decided here although the command's handler sits in the application, so the
    // update must be routed separately from the command.
    afx_msg void OnUpdateGated(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bGateOpen); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CRouteBaseDoc)
BEGIN_MESSAGE_MAP(CRouteDoc, CRouteBaseDoc)
    ON_COMMAND(ID_ALL, OnAll)
    ON_COMMAND(ID_NOT_VIEW, OnNotView)
    ON_COMMAND(ID_OVERRIDDEN, OnOverridden)
    ON_COMMAND(ID_TWICE, OnTwiceFirst)
    ON_COMMAND(ID_TWICE, OnTwiceSecond)
    ON_COMMAND_EX(ID_EX_DECLINES, OnExDeclines)
    ON_UPDATE_COMMAND_UI(ID_GATED, OnUpdateGated)
END_MESSAGE_MAP()

class CRouteView : public CTestView {
    DECLARE_DYNCREATE(CRouteView)
public:
    afx_msg void OnAll() { g_log += "view "; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CTestView)
BEGIN_MESSAGE_MAP(CRouteView, CTestView)
    ON_COMMAND(ID_ALL, OnAll)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CRouteFrame)
public:
    afx_msg void OnAll() { g_log += "frame "; }
    afx_msg void OnNotView() { g_log += "frame "; }
    afx_msg void OnFrameApp() { g_log += "frame "; }
    afx_msg void OnExDeclines() { g_log += "frame "; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND(ID_ALL, OnAll)
    ON_COMMAND(ID_NOT_VIEW, OnNotView)
    ON_COMMAND(ID_FRAME_APP, OnFrameApp)
    ON_COMMAND(ID_EX_DECLINES, OnExDeclines)
END_MESSAGE_MAP()

namespace {

class Routing : public ::testing::Test {
protected:
    Routing() {
        // The document class is put in before OnFileNew, which creates the objects; the cast of
        // the active document to CRouteDoc depends on it.
        CSingleDocTemplate* pTemplate =
            AddTestTemplate(app, RUNTIME_CLASS(CRouteFrame), RUNTIME_CLASS(CRouteView));
        pTemplate->m_pDocClass = RUNTIME_CLASS(CRouteDoc);
        app.OnFileNew();
        pFrame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        pDoc = static_cast<CRouteDoc*>(pFrame->GetActiveDocument());
        // Drops whatever was logged while the window was being created.
        g_log.clear();
    }
    ~Routing() override {
        // This body runs before the members are destroyed, so the application is still alive while
        // its window goes.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
    }
    // A menu command as Windows sends it.
    std::string Menu(UINT nID) {
        g_log.clear();
        // A zero high word and a zero lParam mark a menu command. SendMessage returns after the
        // handling is done, so the log is complete.
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
        return g_log;
    }

    CRouteApp app;
    CFrameWnd* pFrame = nullptr;
    CRouteDoc* pDoc = nullptr;
};

TEST_F(Routing, ViewThenDocumentThenFrameThenApplication) {
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(pFrame->GetActiveView(), nullptr);
    // From one id to the next the foremost handler is missing, so the command has to travel one
    // stop further.
    EXPECT_EQ(Menu(ID_ALL), "view ");
    EXPECT_EQ(Menu(ID_NOT_VIEW), "doc ");
    EXPECT_EQ(Menu(ID_FRAME_APP), "frame ");
    EXPECT_EQ(Menu(ID_APP_ONLY), "app ");
    EXPECT_EQ(Menu(ID_NO_HANDLER), "");
}

TEST_F(Routing, LookupGoesThroughBaseClassesAndTheFirstEntryWins) {
    EXPECT_EQ(Menu(ID_BASE_ONLY), "base ");
    EXPECT_EQ(Menu(ID_OVERRIDDEN), "derived ");
    EXPECT_EQ(Menu(ID_TWICE), "first ");
    // The document logs its word and declines, then the frame's plain ON_COMMAND entry ends the
    // route.
    EXPECT_EQ(Menu(ID_EX_DECLINES), "declined frame ");
}

TEST_F(Routing, DisabledCommandIsRefusedFromMenuAndAccelerator) {
    pDoc->m_bGateOpen = FALSE;
    EXPECT_EQ(Menu(ID_GATED), "");

    // FVIRTKEY makes the entry match the virtual key in wParam of WM_KEYDOWN rather than a
    // character.
    ACCEL accel{FVIRTKEY, VK_F5, static_cast<WORD>(ID_GATED)};
    pFrame->m_hAccelTable = CreateAcceleratorTableA(&accel, 1);
    // Built by hand and handed straight to PreTranslateMessage, so neither the queue nor the
    // keyboard focus matters.
    MSG msg{pFrame->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    g_log.clear();
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));  // the key is taken as the accelerator ...
    EXPECT_EQ(g_log, "");                            // ... but the command does not run

    pDoc->m_bGateOpen = TRUE;
    EXPECT_EQ(Menu(ID_GATED), "gated ");
    g_log.clear();
    // Message and table are the same as before; the open gate is the only change.
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_EQ(g_log, "gated ");
    DestroyAcceleratorTable(pFrame->m_hAccelTable);
    // The frame outlives the table, so it must not keep the destroyed handle.
    pFrame->m_hAccelTable = nullptr;
}

TEST_F(Routing, MenuPopupGreysItemsWithoutHandlerOrDisabled) {
    HMENU hPopup = CreatePopupMenu();
    AppendMenuA(hPopup, MF_STRING, ID_ALL, "All");
    // A separator carries no command, so the update pass has to get past it and still reach the
    // items below.
    AppendMenuA(hPopup, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(hPopup, MF_STRING, ID_NO_HANDLER, "Nobody");
    AppendMenuA(hPopup, MF_STRING, ID_GATED, "Gated");
    AppendMenuA(hPopup, MF_STRING, ID_BASE_ONLY, "Base");
    const auto grey = [&](UINT nID) {
        return (GetMenuState(hPopup, nID, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };

    pDoc->m_bGateOpen = FALSE;
    // The popup is never shown; this message alone makes the frame update its items. FALSE says
    // that it is not the system menu.
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(0, FALSE));
    EXPECT_FALSE(grey(ID_ALL));
    EXPECT_TRUE(grey(ID_NO_HANDLER));
    EXPECT_TRUE(grey(ID_GATED));
    EXPECT_FALSE(grey(ID_BASE_ONLY));

    // The item is grey from the first pass, so the second must enable it again and not merely
    // leave it alone.
    pDoc->m_bGateOpen = TRUE;
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(0, FALSE));
    EXPECT_FALSE(grey(ID_GATED));
    DestroyMenu(hPopup);
}

TEST_F(Routing, UpdateHandlerStateReachesACmdUI) {
    CTestCmdUI state;
    state.m_nID = ID_GATED;
    pDoc->m_bGateOpen = FALSE;
    // TRUE is returned because an update handler was found, even though that handler disabled the
    // item.
    EXPECT_TRUE(state.DoUpdate(pFrame, TRUE));
    EXPECT_FALSE(state.m_bEnabled);

    CTestCmdUI orphan;
    orphan.m_nID = ID_NO_HANDLER;
    EXPECT_FALSE(orphan.DoUpdate(pFrame, TRUE));
    EXPECT_FALSE(orphan.m_bEnabled);  // disabled for want of a handler

    CTestCmdUI handled;
    handled.m_nID = ID_APP_ONLY;
    // There is a command handler but no update handler, which is enough to leave the item enabled.
    handled.DoUpdate(pFrame, TRUE);
    EXPECT_TRUE(handled.m_bEnabled);
}

}  // namespace
