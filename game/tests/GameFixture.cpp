/*
 * Builds a repeatable setting around one game for each test and drives it by clicks and timer
 * ticks. SetUp resets the shared flags, fixes the engine's clock and random source and points the
 * search at the script before it creates the window and the game. NewGame and Play then work on
 * that game.
 */
#include "game/tests/GameFixture.h"

#include "engine/Engine.h"
#include "engine/EnginePlatform.h"
#include "game/GameFlags.h"

namespace {

SearchScript s_search;

int ScriptedYield() {
    ++s_search.yields;
    return s_search.yield ? s_search.yield(s_search) : 0;
}

}  // namespace

SearchScript& Search() { return s_search; }

void GameFixture::SetUp() {
    using namespace game_flags;
    // These flags outlive a test, so values left by the previous one would carry over.
    s_bViewSized = s_bNoPaint = s_bTurnPending = s_bHumanMoving = s_bHintRunning = FALSE;
    // A fixed clock and no noise, so the computer's moves repeat.
    EnginePlatform sources;
    sources.tickCount = [] { return std::uint32_t{0}; };
    sources.time = [] { return std::time_t{3}; };
    sources.rand = [] { return 0; };
    EngineSetPlatform(sources);
    // Reset in place, because the search host is given pointers into this one static object.
    s_search = SearchScript{};
    SearchHost search;
    search.yield = ScriptedYield;
    search.moveNow = &s_search.moveNow;
    search.searching = &s_search.searching;
    SearchSetHost(search);

    window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, VIEW_WIDTH, VIEW_HEIGHT, nullptr,
                               nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    host.boardWindow = window;
    game = std::make_unique<CQdpGame>();
    game->InitGraphics();
    game->OnViewSize(VIEW_WIDTH, VIEW_HEIGHT);
}

void GameFixture::TearDown() {
    // The game goes first, while its window still exists.
    game.reset();
    ::DestroyWindow(window);
}

void GameFixture::NewGame(int black, int white, int level) {
    game->SetPlayerType(SIDE_BLACK, black);
    game->SetPlayerType(SIDE_WHITE, white);
    game->SetLevel(level);
    game->StartNewGame();
}

void GameFixture::Click(int column, int y) {
    // Half a cell is added below to aim at the middle of the column.
    const int n = game->m_layouts[game->m_nLayout].nCellSize;
    game->OnBoardClick(game->m_boardArt.ColumnToX(column, COORD_VIEW) + n / 2, y);
}

void GameFixture::Play(const std::vector<int>& columns) {
    for (int column : columns) {
        Click(column);
        Tick();  // passes the turn; a computer opponent moves inside it
        Tick();  // ... and then hands it back
    }
}
