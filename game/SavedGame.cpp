// The game part of a saved game, and the rebuilds after the network has changed the game.
#include "game/QdpGame.h"

#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/GameRecord.h"
#include "game/GameStrings.h"
#include "game/MoveText.h"
#include "res/resource.h"

using namespace game_flags;

namespace {

constexpr int DOWNGRADE_LEVEL = 1;  // shown as level two

}  // namespace

void CQdpGame::RecordInto(GameRecord& r) const {
    // Between a move and the next timer tick the turn has not passed yet; the record names
    // the side that moves next, so that loading it does not hand the mover a second move.
    r.currentPlayer =
        s_bTurnPending && !m_bGameOver ? Opponent(m_nCurrentPlayer) : m_nCurrentPlayer;
    r.playerType[0] = m_nPlayerType[SIDE_BLACK];
    r.playerType[1] = m_nPlayerType[SIDE_WHITE];
    r.level = m_nLevel;
    r.gameOver = m_bGameOver;
    r.redRuleFlags = m_wRedRuleFlags;
    r.yellowRuleFlags = m_wYellowRuleFlags;
    r.tengenRule = m_bTengenRule;
    r.hundredStonesRule = m_bHundredStonesRule;
    r.cancelIllegal = m_bCancelIllegal;
    r.board = m_board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        r.cells[i] = m_cells[i];
        r.moveNumbers[i] = m_moveNumbers[i];
    }
    r.moveList = m_moveList;
}

void CQdpGame::TakeRecord(const GameRecord& r) {
    m_nPlayerType[SIDE_BLACK] = r.playerType[0];
    m_nPlayerType[SIDE_WHITE] = r.playerType[1];
    m_nCurrentPlayer = r.currentPlayer;
    m_nLevel = r.level;
    m_bGameOver = r.gameOver;
    m_wRedRuleFlags = r.redRuleFlags;
    m_wYellowRuleFlags = r.yellowRuleFlags;
    m_bTengenRule = r.tengenRule;
    m_bHundredStonesRule = r.hundredStonesRule;
    m_bCancelIllegal = r.cancelIllegal;
    m_board = r.board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        m_cells[i] = r.cells[i];
        m_moveNumbers[i] = r.moveNumbers[i];
    }
    m_moveList = r.moveList;
}

void CQdpGame::Save(CArchive& ar) {
    GameRecord record;
    RecordInto(record);
    std::uint8_t bytes[GameRecord::SIZE];
    EncodeGameRecord(record, bytes);
    ar.Write(bytes, sizeof bytes);
}

// The side panel shows the whole history, whatever the position, with the position selected.
void CQdpGame::RefillMoveList() {
    CGameHost& host = GameHost();
    host.ResetMoves();
    const int count = m_moveList.GetCount();
    for (int i = 0; i < count; ++i) {
        host.AddMove(FormatMove(m_moveList.GetMove(i)).text, i == count - 1);
    }
    host.SelectMove(m_moveList.GetPosition());
    host.RedrawMoves();
}

void CQdpGame::Load(CArchive& ar) {
    // The file is outside input: the whole record is read and checked before anything of the
    // game in progress changes. A short, long or inconsistent record is refused as a file of
    // the wrong format.
    std::uint8_t bytes[GameRecord::SIZE];
    if (ar.Read(bytes, sizeof bytes) != sizeof bytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::uint8_t extra;
    GameRecord record;
    DecodeGameRecord(bytes, record);
    if (ar.Read(&extra, 1) != 0 || !IsValidGameRecord(record))
        AfxThrowArchiveException(CArchiveException::badIndex);

    CGameHost& host = GameHost();
    ResetGame();
    TakeRecord(record);
    if (IsNetworkGame()) {
        if (!host.SendGameState()) {
            host.ViewMessageBox(LoadText(IDS_NOT_CONNECTED), LoadText(IDS_WARNING), MB_OK);
            m_nLevel = DOWNGRADE_LEVEL;
            for (int side : {SIDE_WHITE, SIDE_BLACK})
                m_nPlayerType[side] =
                    m_nPlayerType[side] == PLAYER_REMOTE ? PLAYER_COMPUTER : PLAYER_HUMAN;
        }
    }
    RefillMoveList();
    m_nCurrentPlayer = m_nCurrentPlayer == SIDE_BLACK ? SIDE_WHITE : SIDE_BLACK;
    UpdateBoardStyle();
    RedrawBoard();
    m_bGameStarted = TRUE;
    if (m_bGameOver) m_bInputEnabled = TRUE;
    if (m_bGameOver && m_nPlayerType[Opponent(m_nCurrentPlayer)] == PLAYER_COMPUTER) return;
    NextTurn();
}

BOOL CQdpGame::ConfirmLeaveNetworkGame() {
    if (!IsNetworkGame()) return FALSE;
    CGameHost& host = GameHost();
    if (host.ViewMessageBox(LoadText(IDS_LOAD_DISCONNECTS), LoadText(IDS_WARNING), MB_YESNO) !=
        IDYES)
        return TRUE;
    AbortGame();
    host.CloseSession();
    return FALSE;
}

void CQdpGame::OnGameStateReceived(BOOL finished) {
    RefillMoveList();
    m_nCurrentPlayer = m_nCurrentPlayer == SIDE_BLACK ? SIDE_WHITE : SIDE_BLACK;
    UpdateBoardStyle();
    RedrawBoard();
    if (!finished) {
        // A game this copy had seen end is running again: without this, its human would be
        // refused every click while the peer waits for the move.
        m_bGameOver = FALSE;
        NextTurn();
        return;
    }
    // The sender loaded a finished game and browses it; so does this copy. Nobody is to move,
    // so that neither a click here nor a move from the peer can add to a decided game.
    GameHost().SetStatusText("");
    m_nCurrentPlayer = SIDE_NONE;
    m_bGameOver = TRUE;
    m_bInputEnabled = TRUE;
}

void CQdpGame::ResumeAfterDisconnect() {
    GameHost().SetPeerReady(FALSE);
    RedrawBoard();
    // The network receiver that ended the session calls this, and the commands that leave the
    // session: a search started here would run inside them, where a quit queued during the
    // search would delete the session or the document under them. The turn goes to the
    // computer at the next turn-timer tick instead, as after any move, and clicks wait until
    // then. A finished game is browsed, not played on; and a turn that is passing already
    // (the remote side has just moved) goes to the human at that tick.
    if (IsComputerToMove() && !m_bGameOver && !s_bTurnPending) {
        m_nCurrentPlayer = Opponent(m_nCurrentPlayer);
        s_bHumanMoving = TRUE;
        s_bTurnPending = TRUE;
    }
}
