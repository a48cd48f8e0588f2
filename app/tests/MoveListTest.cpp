// The side panel's move list: its entries as moves are made and taken back, and clicks on it.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ScreenPixels.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

CListBox& List() { return QdpApp()->GetStatsView()->MoveList(); }

std::string Entry(int i) {
    CString text;
    List().GetText(i, text);
    return std::string(text);
}

// Clicks entry i of the list as the user would.
void ClickEntry(int i) {
    CRect item;
    List().SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + item.Width() / 2, item.top + item.Height() / 2);
    List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    List().SendMessage(WM_LBUTTONUP, 0, at);
    PumpWaiting();
}

TEST(MoveListTest, NewGameShowsTheHeadingAndMovesFollow) {
    StartTwoHumanGame();
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(Entry(0), "Moves");
    EXPECT_EQ(List().GetCurSel(), 0);
    ASSERT_TRUE(PlayColumn(3));
    ASSERT_EQ(List().GetCount(), 2);
    EXPECT_EQ(Entry(1), "D1");
    EXPECT_EQ(List().GetCurSel(), 1);
    ASSERT_TRUE(PlayColumn(3));
    EXPECT_EQ(Entry(2), "D2");
    EXPECT_EQ(List().GetItemHeight(1), 15);
}

TEST(MoveListTest, ANewMoveAfterTakingBackReplacesTheMovesTakenBack) {
    CQdpStatsView& panel = *QdpApp()->GetStatsView();
    panel.ResetMoves();
    for (int i = 1; i <= 10; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "M%d", i);
        panel.AddMoveEx(text, TRUE);
    }
    panel.SelectMove(8);
    panel.AddMove("X");
    ASSERT_EQ(List().GetCount(), 10);
    EXPECT_EQ(Entry(8), "M8");
    EXPECT_EQ(Entry(9), "X");
    EXPECT_EQ(List().GetCurSel(), 9);
}

TEST(MoveListTest, ClickGoesToThatPositionLeavingAHumanToMove) {
    StartTwoHumanGame();
    for (int column : {0, 1, 2, 3}) ASSERT_TRUE(PlayColumn(column));
    ClickEntry(1);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 1) << "two humans: exactly the entry";
    EXPECT_EQ(List().GetCurSel(), 1);

    Game().GoToEnd();
    PumpWaiting();
    Game().SetPlayerType(1, PLAYER_COMPUTER);  // White is the computer; Black to move
    ClickEntry(1);                             // White would be to move there: one move further
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 2);
    EXPECT_EQ(List().GetCurSel(), 2);
}

TEST(MoveListTest, ClicksWhileTheComputerIsToMoveChangeNothing) {
    EnterComputerToMove();
    Game().m_bInputEnabled = TRUE;
    const int position = Game().GetMoveList()->GetPosition();
    ClickEntry(1);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), position);
    EXPECT_EQ(List().GetCurSel(), position);
}

TEST(MoveListTest, AfterTheGameAnyEntryCanBeClicked) {
    EnterGameOver();
    ClickEntry(1);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 1);
    ClickEntry(0);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 0);
}

// The rows as the screen shows them must be what a full repaint of the list draws: each row its
// own entry and nothing left of the rows that were there before.
int RowsDifferingFromAFullRepaint(const char* step) {
    PumpFor(100);
    const ScreenPixels shown(List().m_hWnd);
    QdpApp()->GetStatsView()->RedrawMoves();
    PumpFor(100);
    const ScreenPixels repainted(List().m_hWnd);
    const int differences = shown.Differences(repainted);
    if (differences != 0) {
        std::printf("[ list     ] %s: %d pixels differ from a full repaint\n", step, differences);
        shown.Save("movelist-shown.bmp");
        repainted.Save("movelist-repainted.bmp");
    }
    return differences;
}

TEST(MoveListTest, EveryVisibleRowShowsItsOwnEntryOnceTheListScrolls) {
    CQdpStatsView& panel = *QdpApp()->GetStatsView();
    for (UINT size : {ID_SCREEN_SMALL, ID_SCREEN_LARGE}) {
        Frame().SendMessage(WM_COMMAND, size, 0);
        PumpFor(200);
        panel.ResetMoves();
        // The controller's calls for each move: added with redraw, which selects it.
        for (int i = 1; i <= 40; ++i) {
            char text[8];
            std::snprintf(text, sizeof text, "%c%d", 'A' + i % 7, 1 + i % 6);
            panel.AddMoveEx(text, TRUE);
            PumpFor(20);
        }
        EXPECT_GT(List().GetTopIndex(), 0) << "the list has not scrolled";
        EXPECT_EQ(RowsDifferingFromAFullRepaint("forty moves added"), 0) << size;
        panel.SelectMove(39);  // take back
        EXPECT_EQ(RowsDifferingFromAFullRepaint("one move taken back"), 0) << size;
        panel.SelectMove(38);
        panel.SelectMove(39);  // replay
        EXPECT_EQ(RowsDifferingFromAFullRepaint("taken back and replayed"), 0) << size;
        panel.SelectMove(2);  // jump back: the list scrolls up
        EXPECT_EQ(RowsDifferingFromAFullRepaint("jump to move 2"), 0) << size;
        panel.SelectMove(40);  // and to the end again
        EXPECT_EQ(RowsDifferingFromAFullRepaint("jump to the end"), 0) << size;
        panel.SelectMove(30);
        panel.AddMoveEx("G6", TRUE);  // replaces the moves taken back
        EXPECT_EQ(RowsDifferingFromAFullRepaint("a move after taking back ten"), 0) << size;
    }
    panel.ResetMoves();
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

}  // namespace
