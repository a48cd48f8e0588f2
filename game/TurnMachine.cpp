// Running a game: reset, passing turns, human, computer and remote moves, the end of a game.
#include "game/QdpGame.h"

#include "engine/ComputerPlayer.h"
#include "engine/Rules.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/GameOverText.h"
#include "game/GameStrings.h"
#include "game/MoveText.h"

using namespace game_flags;

namespace {

constexpr int MOVE_LIMIT = 225;
constexpr DWORD REMOTE_MOVE_PAUSE_MS = 1000;

}  // namespace

void CQdpGame::ResetGame() {
    CGameHost& host = GameHost();
    host.SetPeerReady(FALSE);
    m_nCurrentPlayer = SIDE_WHITE;  // the first NextTurn gives the move to side 0
    EngineNewGame(&m_board);
    EngineGetCells(m_cells, &m_board);
    m_board.side = SIDE_BLACK;
    m_bGameOver = FALSE;
    UpdateBoardStyle();
    RedrawBoard();
    m_moveList.Reset();
    host.ResetMoves();
    host.SetModified(FALSE);
    m_bGameStarted = TRUE;
}

void CQdpGame::StartNewGame() {
    ResetGame();
    NextTurn();
}

void CQdpGame::NextTurn() {
    CGameHost& host = GameHost();
    host.SetStatusText("");
    host.StopAnimTimer();
    m_nCurrentPlayer = m_nCurrentPlayer == SIDE_BLACK ? SIDE_WHITE : SIDE_BLACK;
    host.ShowTurn(m_nCurrentPlayer);
    s_bHumanMoving = FALSE;
    host.ShowPlayerType(m_nPlayerType[m_nCurrentPlayer]);
    host.RunIdle();
    if (m_moveList.GetCount() >= MOVE_LIMIT) {
        GameOver(RESULT_MOVE_LIMIT, -1, -1);
        return;
    }
    switch (m_nPlayerType[m_nCurrentPlayer]) {
        case PLAYER_HUMAN:
            m_bInputEnabled = TRUE;
            break;
        case PLAYER_COMPUTER:
            m_bInputEnabled = FALSE;
            ComputerMove();
            break;
        case PLAYER_REMOTE:
            m_bInputEnabled = FALSE;
            break;
        default:
            break;
    }
}

void CQdpGame::OnTurnTimer() {
    if (!s_bTurnPending) return;
    s_bTurnPending = FALSE;
    NextTurn();
}

int CQdpGame::CellFromPoint(int x, int /*y*/) {
    const int column = m_boardArt.XToColumn(x, COORD_VIEW);
    if (column < 0 || column >= BOARD_COLUMNS) return -1;
    const CellIndex cell = EngineDropCell(&m_board, column);
    if (EngineIsIllegalMove(&m_board, cell)) return -1;
    return cell;
}

void CQdpGame::OnBoardClick(int x, int y) {
    if (m_bGameOver || s_bHumanMoving || !IsHumanToMove()) return;
    const int cell = CellFromPoint(x, y);
    if (cell < 0) return;
    RedrawBoard();
    s_bHumanMoving = TRUE;
    CGameHost& host = GameHost();
    host.AddMove(FormatMove(static_cast<CellIndex>(cell)).text, TRUE);
    m_moveList.Add(static_cast<CellIndex>(cell));
    host.SetModified(TRUE);
    PlayCell(static_cast<CellIndex>(cell), true);
}

// A move once its text and history entry are in place: played and checked on the board,
// shown, and then the end of the game or a pending turn. Only a local human's move goes to a
// remote opponent and switches input off here; the others have it off already.
void CQdpGame::PlayCell(CellIndex cell, bool byHuman) {
    const int side = m_nCurrentPlayer;
    EnginePlayMove(&m_board, cell, static_cast<Side>(side));
    const GameResult result = EngineCheckMove(&m_board, cell, static_cast<Side>(side));
    EngineGetCells(m_cells, &m_board);
    m_moveNumbers[cell] = m_moveList.GetPosition();
    if (byHuman) {
        if (m_nPlayerType[Opponent(side)] == PLAYER_REMOTE) GameHost().SendMove(cell);
        m_bInputEnabled = FALSE;
    }
    AnimateDrop(cell / BOARD_COLUMNS, cell % BOARD_COLUMNS, side);
    RedrawBoard();
    if (result != RESULT_NONE)
        GameOver(result, -1, -1);
    else
        s_bTurnPending = TRUE;
}

// The search's answer when it is a legal move; otherwise (no move found, say when the search
// was stopped before its first iteration ended) the first free column from the centre out,
// so that the computer never plays CELL_NONE or a cell off its column's top.
CellIndex CQdpGame::LegalComputerCell(CellIndex cell) const {
    if (!EngineIsIllegalMove(&m_board, cell)) return cell;
    for (int column : {3, 2, 4, 1, 5, 0, 6}) {
        const CellIndex top = EngineDropCell(&m_board, column);
        if (!EngineIsIllegalMove(&m_board, top)) return top;
    }
    return CELL_NONE;
}

void CQdpGame::ComputerMove() {
    CGameHost& host = GameHost();
    const CellIndex found =
        EngineComputerMove(&m_board, m_nLevel, static_cast<Side>(m_nCurrentPlayer));
    host.ClearSearching();
    switch (host.TakePendingCommand()) {
        case PENDING_NEWGAME:
            host.NewDocument();
            StartNewGame();
            return;
        case PENDING_CLOSE:
            host.CloseMainFrame();  // may destroy this object: nothing may follow
            return;
        case PENDING_OPEN:
            host.OpenFromApp();
            return;
        default:
            break;
    }
    const CellIndex cell = LegalComputerCell(found);
    if (cell == CELL_NONE) return;  // a full board has already ended the game
    m_bInputEnabled = FALSE;
    host.SetModified(TRUE);
    host.AddMove(FormatMove(cell).text, TRUE);
    m_moveList.Add(cell);
    PlayCell(cell, false);
}

void CQdpGame::ResumeComputerMove() { ComputerMove(); }

void CQdpGame::ApplyRemoteMove(CellIndex cell) {
    // A cell from the peer is outside input: only the top of a column, on the remote side's
    // turn of a running game, reaches the board, the history and the move numbers.
    if (m_bGameOver || s_bTurnPending || !IsRemoteToMove()) return;
    if (EngineIsIllegalMove(&m_board, cell)) return;
    CGameHost& host = GameHost();
    host.Wait(REMOTE_MOVE_PAUSE_MS);
    host.AddMove(FormatMove(cell).text, TRUE);
    m_moveList.Add(cell);
    host.SetModified(TRUE);
    PlayCell(cell, false);
}

void CQdpGame::GameOver(GameResult result, int a, int b) {
    CGameHost& host = GameHost();
    host.StopAnimTimer();
    m_bInputEnabled = TRUE;
    const int mover = m_nCurrentPlayer;
    if (result == RESULT_WIN) FlashWinningLine();
    if (result == RESULT_LOSS && m_nPlayerType[Opponent(mover)] == PLAYER_REMOTE)
        host.SendGameOver(static_cast<WORD>(b), static_cast<DWORD>(a));
    const std::string text = GameOverText(
        result, mover, [](unsigned id) { return std::string(static_cast<LPCSTR>(LoadText(id))); });
    host.MessageBox(text.c_str(), MB_OK);
    m_nCurrentPlayer = SIDE_NONE;
    m_bGameOver = TRUE;
}

void CQdpGame::AbortGame() {
    m_bGameStarted = FALSE;
    m_bGameOver = TRUE;
    GameHost().FocusMainWindow();
}

void CQdpGame::SetPeerReady() {
    GameHost().SetPeerReady(TRUE);
    s_bHumanMoving = FALSE;
}

void CQdpGame::UpdatePlayerDisplay() {
    CGameHost& host = GameHost();
    host.ShowTurn(m_nCurrentPlayer);
    host.ShowPlayerType(m_nPlayerType[m_nCurrentPlayer]);
}

void CQdpGame::UpdateBoardStyle() {
    const bool whiteHumanOnly =
        m_nPlayerType[SIDE_WHITE] == PLAYER_HUMAN && m_nPlayerType[SIDE_BLACK] != PLAYER_HUMAN;
    m_boardArt.SetStyle(whiteHumanOnly ? 1 : 0);
}

void CQdpGame::SetRuleFlags(int side, WORD flags) {
    if (side == SIDE_WHITE)
        m_wYellowRuleFlags = flags;
    else if (side == SIDE_BLACK)
        m_wRedRuleFlags = flags;
}

void CQdpGame::AddRuleFlags(int side, WORD bits) {
    if (side == SIDE_WHITE || side == SIDE_BLACK) SetRuleFlags(side, GetRuleFlags(side) | bits);
}

void CQdpGame::MaskRuleFlags(int side, WORD mask) {
    if (side == SIDE_WHITE || side == SIDE_BLACK) SetRuleFlags(side, GetRuleFlags(side) & mask);
}

WORD CQdpGame::GetRuleFlags(int side) const {
    return side == SIDE_WHITE ? m_wYellowRuleFlags : m_wRedRuleFlags;
}

void CQdpGame::OnRemoteGameOver(int, int) {}
