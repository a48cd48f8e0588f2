// The window stays drawn while the game pauses: what an activation uncovers, and what waited to
// be painted when the pause began, is painted during the falling counter, the flashing line
// and the pause before a remote move, not left blank or stale until the pause has ended. Seen
// on the screen part by part against a full repaint.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ScreenPixels.h"
#include "app/tests/ShellFixture.h"
#include "game/GameHost.h"
#include "net/NWaitDlg.h"
#include "res/resource.h"

namespace {

// The parts of the window compared, each in the client coordinates of its window.
struct Part {
    const char* name;
    HWND window;
    RECT place;
};

void AddMenuBar(std::vector<Part>& parts) {
    MENUBARINFO menu{};
    menu.cbSize = sizeof(menu);
    if (!::GetMenuBarInfo(Frame().m_hWnd, OBJID_MENU, 0, &menu)) return;
    CRect bar(menu.rcBar);
    Frame().ScreenToClient(&bar);
    parts.push_back(Part{"menu bar", Frame().m_hWnd, bar});
}

void AddControlBar(std::vector<Part>& parts, const char* name, UINT id) {
    CWnd* bar = Frame().GetControlBar(id);
    if (bar == nullptr) return;
    CRect client;
    bar->GetClientRect(&client);
    parts.push_back(Part{name, bar->m_hWnd, client});
}

// The menu bar, the toolbar, and the board beside the column into which a counter falls.
std::vector<Part> ComparedParts(int fallingColumn) {
    std::vector<Part> parts;
    AddMenuBar(parts);
    AddControlBar(parts, "toolbar", AFX_IDW_TOOLBAR);
    CQdpView* view = QdpApp()->GetView();
    CRect board;
    view->GetClientRect(&board);
    const int left = Game().m_boardArt.ColumnToX(fallingColumn, COORD_VIEW);
    const int right = left + Game().m_layouts[Game().m_nLayout].nCellSize;
    parts.push_back(Part{"board left of the column", view->m_hWnd, RECT{0, 0, left, board.bottom}});
    parts.push_back(
        Part{"board right of the column", view->m_hWnd, RECT{right, 0, board.right, board.bottom}});
    return parts;
}

void RepaintAll() {
    Frame().RedrawWindow(nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(200);
}

std::vector<ScreenPixels> Shoot(const std::vector<Part>& parts) {
    std::vector<ScreenPixels> shots;
    for (const Part& part : parts) shots.emplace_back(part.window, part.place);
    return shots;
}

TEST(PausePaintTest, AnActivationBeforeTheWinningMoveIsPaintedDuringTheDropAndTheFlash) {
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
    // Without the last move's number, the move changes nothing beside its own column.
    const int numbers = Game().GetMoveNumberMode();
    Game().SetMoveNumberMode(MOVENUM_NONE);
    StartTwoHumanGame();
    for (int column : {0, 1, 0, 1, 0, 1}) ASSERT_TRUE(PlayColumn(column));
    RepaintAll();
    const std::vector<Part> parts = ComparedParts(0);
    ASSERT_EQ(parts.size(), 4u);
    const std::vector<ScreenPixels> painted = Shoot(parts);

    // Another window over the main window, active, then the main window activated again.
    CRect area;
    Frame().GetWindowRect(&area);
    const HWND cover = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT,
                                         area.left, area.top, area.Width(), area.Height(), nullptr,
                                         nullptr, ::GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(cover, nullptr);
    ::SetForegroundWindow(cover);
    PumpFor(300);
    ::SetForegroundWindow(Frame().m_hWnd);

    std::atomic<bool> stop{false};
    std::vector<std::vector<ScreenPixels>> midPause;
    std::thread watcher([&] {
        const DWORD start = ::GetTickCount();
        for (DWORD at : {100u, 1500u}) {
            while (!stop && ::GetTickCount() - start < at) ::Sleep(5);
            if (stop) return;
            midPause.push_back(Shoot(parts));
        }
    });
    ModalResponder responder;
    responder.Answer([&stop](HWND) {
        stop = true;
        return IDOK;
    });
    const bool played = PlayColumn(0);  // the winning move: a drop, then the flash
    stop = true;
    watcher.join();
    ::DestroyWindow(cover);
    Game().SetMoveNumberMode(numbers);
    PumpFor(100);
    ASSERT_TRUE(played);
    ASSERT_EQ(responder.Seen().size(), 1u);
    ASSERT_EQ(midPause.size(), 2u) << "the pause ended before the second look";
    const char* when[] = {"the drop", "the flash"};
    for (size_t w = 0; w < midPause.size(); ++w) {
        for (size_t p = 0; p < parts.size(); ++p) {
            const int differences = midPause[w][p].Differences(painted[p]);
            if (differences != 0) {
                char name[64];
                std::snprintf(name, sizeof(name), "pause-%zu-%zu.bmp", w, p);
                midPause[w][p].Save(name);
                std::snprintf(name, sizeof(name), "painted-%zu.bmp", p);
                painted[p].Save(name);
            }
            EXPECT_EQ(differences, 0) << parts[p].name << " during " << when[w];
        }
    }
}

TEST(PausePaintTest, WhatWaitsToBePaintedWhenAPauseBeginsIsPaintedDuringIt) {
    EnterHumanToMove();
    RepaintAll();
    std::vector<Part> parts;
    AddMenuBar(parts);
    CQdpStatsView& panel = *QdpApp()->GetStatsView();
    CRect client;
    panel.GetClientRect(&client);
    parts.push_back(Part{"side panel", panel.m_hWnd, client});
    ASSERT_EQ(parts.size(), 2u);

    // The menus turn grey, and the side panel shows the other side's turn and player: all of
    // it only invalidated, as a pause may find what was changed just before it.
    CMenu* menu = Frame().GetMenu();
    ASSERT_NE(menu, nullptr);
    for (UINT position = 0; position < menu->GetMenuItemCount(); ++position)
        menu->EnableMenuItem(position, MF_BYPOSITION | MF_GRAYED | MF_DISABLED);
    Frame().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    panel.ShowTurn(SIDE_WHITE);
    panel.ShowPlayerType(PLAYER_COMPUTER);
    std::vector<ScreenPixels> midPause;
    std::atomic<bool> pausing{true};
    bool lookedInPause = false;
    std::thread watcher([&] {
        ::Sleep(250);
        midPause = Shoot(parts);
        lookedInPause = pausing;
    });
    GameHost().Wait(500);
    pausing = false;
    watcher.join();
    RepaintAll();
    const std::vector<ScreenPixels> painted = Shoot(parts);
    EnableMainMenu(TRUE);
    panel.ShowTurn(Game().GetCurrentPlayer());
    panel.ShowPlayerType(PLAYER_HUMAN);
    PumpFor(100);
    ASSERT_TRUE(lookedInPause) << "the look at the screen came after the pause";
    for (size_t p = 0; p < parts.size(); ++p)
        EXPECT_EQ(midPause[p].Differences(painted[p]), 0) << parts[p].name << " during the pause";
}

}  // namespace
