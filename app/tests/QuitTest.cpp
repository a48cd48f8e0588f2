// The quit question and its deferral while the computer searches. The real quit, which closes
// the window, ends the test program (ShellMain.cpp).
#include <gtest/gtest.h>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

TEST(QuitTest, NoKeepsTheWindow) {
    EnterHumanToMove();
    ModalResponder responder;
    responder.Answer(IDNO);
    Frame().SendMessage(WM_CLOSE);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_NE(responder.Seen()[0].text.find("Do you really want to quit?"), std::string::npos);
    EXPECT_TRUE(::IsWindow(Frame().m_hWnd));
}

TEST(QuitTest, YesThenCancelInTheSaveQuestionKeepsTheWindow) {
    EnterHumanToMove();
    // The second question is about saving, so the test needs unsaved changes to begin with.
    ASSERT_TRUE(Doc().IsModified());
    ModalResponder responder;
    // Two answers for two questions, in order: Yes to quitting, then Cancel to saving.
    responder.Answer(IDYES);
    responder.Answer(IDCANCEL);
    Frame().SendMessage(WM_CLOSE);
    EXPECT_EQ(responder.Seen().size(), 2u);
    EXPECT_TRUE(::IsWindow(Frame().m_hWnd));
    EXPECT_TRUE(Doc().IsModified());
}

TEST(QuitTest, WhileTheComputerSearchesTheQuitWaitsAndNoLetsItThinkAgain) {
    EnterComputerToMove();
    Game().SetLevel(0);
    // The flag alone stands for a running search; no engine is at work here, so the close request
    // must be put off rather than asked about.
    QdpApp()->m_bSearching = TRUE;
    {
        ModalResponder responder;
        Frame().SendMessage(WM_CLOSE);
        // Pumping gives a question that was merely posted the chance to appear before the check.
        PumpWaiting();
        EXPECT_TRUE(responder.Seen().empty()) << "no question during the search";
    }
    EXPECT_EQ(QdpApp()->m_nPendingCmd, PENDING_CLOSE);
    EXPECT_TRUE(QdpApp()->m_bMoveNow);
    // What the game controller does when the search has returned.
    QdpApp()->m_bSearching = FALSE;
    QdpApp()->m_bMoveNow = FALSE;
    QdpApp()->m_nPendingCmd = PENDING_NONE;
    // Taken before the close, so that exactly one further move can be recognised.
    const int count = Game().GetMoveList()->GetCount();
    ModalResponder responder;
    responder.Answer(IDNO);
    Frame().OnClose();
    // A timeout is not reported here; the move count checked below fails instead.
    PumpUntil([&] { return Game().GetMoveList()->GetCount() == count + 1; }, 5000);
    EXPECT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(Game().GetMoveList()->GetCount(), count + 1) << "the computer moved after No";
}

}  // namespace
