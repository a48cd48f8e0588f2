// A game object on a real board window, with its real art and strings, in front of the
// pretend shell of FakeGameHost. The view is 770 x 835: layout 6 (cell size 105) with the
// board's top at y = 24, so a counter falling into row 5 lands at 601.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/QdpGame.h"
#include "game/tests/FakeGameHost.h"

class GameFixture : public testing::Test {
protected:
    static constexpr int VIEW_WIDTH = 770;
    static constexpr int VIEW_HEIGHT = 835;

    void SetUp() override;
    void TearDown() override;

    void NewGame(int black, int white, int level = 0);
    // A click over the column, at any height.
    void Click(int column, int y = VIEW_HEIGHT / 2);
    // The turn timer's tick.
    void Tick() { game->OnTurnTimer(); }
    // Clicks and ticks, one column after the other: with two humans each column is the next
    // move, against the computer each is the human's move and the computer answers.
    void Play(const std::vector<int>& columns);

    int Position() const { return game->m_moveList.GetPosition(); }
    int Count() const { return game->m_moveList.GetCount(); }

    CFakeGameHost host;
    HWND window = nullptr;
    std::unique_ptr<CQdpGame> game;
};

// The search's view of the application in these tests: its yield does what the test says.
struct SearchScript {
    int yields = 0;
    int (*yield)(SearchScript& script) = nullptr;
    int moveNow = 0;
    int searching = 0;
};
SearchScript& Search();
