// Stepping through the move history, the hint and the keyboard cursor.
#include "game/QdpGame.h"

#include <algorithm>

#include "engine/ComputerPlayer.h"
#include "engine/Rules.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/LayoutChoice.h"

using namespace game_flags;

namespace {

// The hint searches at this fixed level, whatever m_nLevel the computer opponent plays at.
constexpr int HINT_LEVEL = 1;

}  // namespace

// Against the computer a step goes over a pair of moves, so the human is always to move.
int CQdpGame::SkipMode() const {
    // After four moves with the human to move, a step back in mode 1 lands on two, again the
    // human's turn. A finished game is browsed move by move.
    return m_nPlayerType[Opponent(m_nCurrentPlayer)] == PLAYER_COMPUTER && !m_bGameOver ? 1 : 0;
}

// Guards 1 and 2 of the history commands: input is off, or a network game is running.
BOOL CQdpGame::HistoryLocked() const {
    return !m_bInputEnabled || (IsNetworkGame() && !m_bGameOver);
}

// Board, cells and side to move are all derived again from the list's cursor, so callers set the
// cursor first. The side comes from the replayed board, which also replaces the SIDE_NONE left by
// GameOver.
void CQdpGame::RebuildFromHistory() {
    m_board = *m_moveList.ReplayBoard();
    EngineGetCells(m_cells, &m_board);
    m_nCurrentPlayer = m_board.side;
    CGameHost& host = GameHost();
    host.ShowTurn(m_nCurrentPlayer);
    host.ShowPlayerType(m_nPlayerType[m_nCurrentPlayer]);
    m_bInputEnabled = IsHumanToMove() || m_bGameOver;
    RedrawBoard();
    host.SelectMove(m_moveList.GetPosition());
}

// Moves the cursor only: the moves stepped over stay in the list for Replay until a new move is
// added.
void CQdpGame::TakeBack() {
    if (HistoryLocked() || (IsComputerToMove() && !m_bGameOver)) return;
    m_moveList.Back(SkipMode());
    RebuildFromHistory();
}

void CQdpGame::Replay() {
    if (HistoryLocked() || (IsComputerToMove() && !m_bGameOver)) return;
    m_moveList.Forward(SkipMode());
    RebuildFromHistory();
}

void CQdpGame::GoToStart() {
    if (HistoryLocked() || (IsComputerToMove() && !m_bGameOver)) return;
    // If the computer opened, its first move stays on the board. Position 0 would leave the
    // computer to move, and RebuildFromHistory does not start a search.
    const bool computerOpened = m_nPlayerType[SIDE_BLACK] == PLAYER_COMPUTER && !m_bGameOver;
    m_moveList.SetPosition(computerOpened ? 1 : 0);
    RebuildFromHistory();
}

void CQdpGame::GoToEnd() {
    if (HistoryLocked() || (IsComputerToMove() && !m_bGameOver)) return;
    m_moveList.ToEnd();
    RebuildFromHistory();
}

void CQdpGame::GoToMove(int n) {
    if (!m_bInputEnabled || (IsComputerToMove() && !m_bGameOver)) return;
    // Only the peer could name a move outside the history: such a target is ignored.
    if (n < 0 || n > m_moveList.GetCount()) return;
    // The two ends go through their own commands, so HistoryLocked applies to them and the
    // computer's opening move is kept.
    if (n == 0) {
        GoToStart();
        return;
    }
    if (n == m_moveList.GetCount()) {
        GoToEnd();
        return;
    }
    while (m_moveList.GetPosition() < n) m_moveList.Forward(0);
    while (m_moveList.GetPosition() > n) m_moveList.Back(0);
    RebuildFromHistory();
}

BOOL CQdpGame::CanTakeBack() const {
    if (HistoryLocked()) return FALSE;
    // Unlike TakeBack, this also asks whether a whole step fits: at position 1 against the
    // computer the answer is FALSE.
    return m_moveList.CanBack(SkipMode()) && (IsHumanToMove() || m_bGameOver);
}

BOOL CQdpGame::CanReplay() const {
    if (HistoryLocked()) return FALSE;
    return m_moveList.CanForward(SkipMode()) && (IsHumanToMove() || m_bGameOver);
}

BOOL CQdpGame::IsHintRunning() const { return s_bHintRunning; }

void CQdpGame::ShowHint() {
    if (IsNetworkGame() || m_bGameOver || s_bHintRunning || !IsHumanToMove()) return;
    // Between a move and the next tick the side to move is still the one that just moved.
    if (s_bTurnPending) return;
    CGameHost& host = GameHost();
    // Set before RunIdle, so that a second hint request handled there or during the search returns
    // at the guard above.
    s_bHintRunning = TRUE;
    host.RunIdle();
    // The search gets a copy to write to, so the position in play stays as it is.
    GameBoard copy = m_board;
    const CellIndex cell =
        EngineComputerMove(&copy, HINT_LEVEL, static_cast<Side>(m_nCurrentPlayer));
    host.ClearSearching();
    if (!EngineIsIllegalMove(&m_board, cell))
        AnimateDrop(cell / BOARD_COLUMNS, cell % BOARD_COLUMNS, m_nCurrentPlayer);
    RedrawBoard();
    s_bHintRunning = FALSE;
}

void CQdpGame::MoveCursor(UINT key) {
    HWND view = GameHost().GetBoardWindow();
    if (view == nullptr) return;
    POINT cursor;
    RECT client;
    ::GetCursorPos(&cursor);
    ::GetClientRect(view, &client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    if (w == 0 || h == 0) return;
    ::ScreenToClient(view, &cursor);

    const BoardLayout& layout = m_layouts[m_nLayout];
    const int n = layout.nCellSize;
    const BoardOrigin origin = CenteredOrigin(layout, w, h);
    // The squares start half a cell inside the artwork's corner.
    const int ox = origin.x + n / 2;
    const int oy = origin.y + n / 2;
    // With 40-pixel cells and ox 20, a cursor at x 150 is in column 3; VK_RIGHT makes it 4, whose
    // centre is 20 + 160 + 20 = 200. A cursor off the board counts as the nearest edge square.
    int column = std::clamp(static_cast<int>(cursor.x - ox) / n, 0, BOARD_COLUMNS - 1);
    int row = std::clamp(static_cast<int>(cursor.y - oy) / n, 0, BOARD_ROWS - 1);
    switch (key) {
        case VK_LEFT:
            // Adding BOARD_COLUMNS - 1 steps left without going negative, so column 0 wraps to the
            // last one.
            column = (column + BOARD_COLUMNS - 1) % BOARD_COLUMNS;
            break;
        case VK_RIGHT:
            column = (column + 1) % BOARD_COLUMNS;
            break;
        case VK_UP:
            row = (row + BOARD_ROWS - 1) % BOARD_ROWS;
            break;
        case VK_DOWN:
            row = (row + 1) % BOARD_ROWS;
            break;
        default:
            break;
    }
    POINT centre = {ox + n * column + n / 2, oy + n * row + n / 2};
    // Kept because ClientToScreen overwrites centre, while OnBoardClick takes client coordinates.
    const POINT inClient = centre;
    ::ClientToScreen(view, &centre);
    ::SetCursorPos(centre.x, centre.y);
    if (key == VK_RETURN) OnBoardClick(inClient.x, inClient.y);
}
