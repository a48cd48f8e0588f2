// The receiver: what each message of the other copy does here. Every value the peer sends is
// checked before it reaches the game; one that no copy in step with this one could send ends
// the session as if it were lost, so that play goes on against the computer instead of
// stalling. What the peer sent about a game this copy has since replaced is dropped.
#include <cstring>

#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/GameStrings.h"
#include "game/QdpGame.h"
#include "game/RuleFlag.h"
#include "net/ChatText.h"
#include "net/NSession.h"
#include "net/NetGameDialogs.h"
#include "net/NetMessages.h"
#include "net/ReceivedChecks.h"
#include "res/resource.h"

namespace {

ReceivedChatText s_receivedText;

template <class Record>
Record Read(const void* data) {
    Record record;
    std::memcpy(&record, data, sizeof record);
    return record;
}

void ReceiveText(CNSession& session, const NetTextMsg& m) {
    session.ShowChatWindow();
    s_receivedText.Take(m.dwIndex, m.chChar);
    if (m.dwLength == m.dwIndex + 1)
        session.ShowRemoteText(s_receivedText.Text().c_str(), m.dwSelStart, m.dwReplaceLen);
}

// The three rule flags arrive as 32-bit words, folded as a session description's are.
void ReceiveNewGame(CQdpGame& game, const NetNewGameMsg& m) {
    const BOOL hundredStones = FoldRuleFlag(m.dwHundredStonesRule);
    const BOOL tengen = FoldRuleFlag(m.dwTengenRule);
    const BOOL cancelIllegal = FoldRuleFlag(m.dwCancelIllegal);
    // This copy plays the colour the sender does not.
    const bool senderBlack = m.dwColour == 0;
    game.SetPlayerType(SIDE_WHITE, senderBlack ? PLAYER_HUMAN : PLAYER_REMOTE);
    game.SetPlayerType(SIDE_BLACK, senderBlack ? PLAYER_REMOTE : PLAYER_HUMAN);
    const bool rulesChanged = game.GetRuleFlags(SIDE_WHITE) != m.wYellowRuleFlags ||
                              game.GetRuleFlags(SIDE_BLACK) != m.wRedRuleFlags ||
                              FoldRuleFlag(game.GetHundredStonesRule()) != hundredStones ||
                              FoldRuleFlag(game.GetTengenRule()) != tengen ||
                              FoldRuleFlag(game.GetCancelIllegal()) != cancelIllegal;
    game.SetRuleFlags(SIDE_WHITE, m.wYellowRuleFlags);
    game.SetRuleFlags(SIDE_BLACK, m.wRedRuleFlags);
    game.SetHundredStonesRule(hundredStones);
    game.SetTengenRule(tengen);
    game.SetCancelIllegal(cancelIllegal);
    game.StartNewGame();
    if (!rulesChanged) return;
    CGameHost& host = GameHost();
    if (host.ViewMessageBox(LoadText(IDS_RULES_CHANGED), LoadText(AFX_IDS_APP_TITLE), MB_YESNO) ==
        IDYES) {
        CGameDetailsDlg details(CWnd::FromHandle(host.GetBoardWindow()));
        details.m_wYellowRuleFlags = m.wYellowRuleFlags;
        details.m_wRedRuleFlags = m.wRedRuleFlags;
        details.m_bHundredStonesRule = hundredStones;
        details.m_bTengenRule = tengen;
        details.m_bCancelIllegal = cancelIllegal;
        details.DoModal();
    }
}

// FALSE: no saved game could hold this state.
BOOL ReceiveGameState(CQdpGame& game, const NetStateMsg& m) {
    GameRecord r;
    if (!ReadGameState(m, r)) return FALSE;
    // The sender's players seen from here: its remote side is this copy's human.
    game.SetPlayerType(SIDE_WHITE, r.playerType[0]);
    game.SetPlayerType(SIDE_BLACK, r.playerType[1]);
    game.SetCurrentPlayer(r.currentPlayer);
    *game.GetBoard() = r.board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        game.GetCells()[i] = r.cells[i];
        game.GetMoveNumbers()[i] = r.moveNumbers[i];
    }
    *game.GetMoveList() = r.moveList;
    game.OnGameStateReceived(r.gameOver);
    return TRUE;
}

// A message of a game this copy has replaced is dropped, but one that no game at all could
// hold is no more one a copy in step sends than any other forged value.
bool FitsSomeGame(std::uint32_t type, const void* data) {
    switch (type) {
        case NETMSG_MOVE:
            return Read<NetMoveMsg>(data).wCell < BOARD_CELLS;
        case NETMSG_GOTOMOVE:
            return Read<NetGoToMoveMsg>(data).dwMove <= BOARD_CELLS;  // a full board's history
        case NETMSG_GAMESTATE: {
            GameRecord r;
            return ReadGameState(Read<NetStateMsg>(data), r);
        }
        default:
            return true;
    }
}

}  // namespace

bool CNSession::IsWaitingForOpponent() const {
    return (m_dwFlags & SESSION_HOST) != 0 && !m_bOpponentJoined;
}

// Messages arrive whole and in the order they were sent, and the peer answers each new game
// as soon as it plays it: until the last answer is in, whatever the peer sent about a game
// was sent about the one this copy replaced. When both copies send a new game at once, the
// host's wins: the host drops the joiner's, and the joiner plays the host's and expects no
// answer to its own.
bool CNSession::IsOfAReplacedGame(std::uint32_t type) const {
    if (m_dwUnansweredGames == 0 || !IsAboutAGame(type)) return false;
    return !ReplacesTheGame(type) || (m_dwFlags & SESSION_HOST) != 0;
}

// The connection is gone: play goes on against the computer. Nothing here touches the link
// after Close, and nothing touches the session after the Session Lost dialog, whose message
// loop may end the program. The computer's move, when it is its turn, starts from the turn
// timer once the receiver has returned, never inside it.
void CNSession::EndSession(CNSession& session) {
    session.CloseWaitDialog();
    session.Close();
    ShowSessionLostDialog();
    if (CQdpGame* game = GameHost().GetGame()) {
        TurnRemoteSidesIntoComputers(*game);
        game->ResumeAfterDisconnect();
    }
}

int CNSession::OnReceive(void* data, DWORD size) {
    CGameHost& host = GameHost();
    CNSession* session = s_pSession;
    if (session == nullptr || size < sizeof(std::uint32_t)) {
        host.RunIdle();
        return 1;
    }
    const auto type = Read<std::uint32_t>(data);
    if (type == DPSYS_DESTROYPLAYERORGROUP || type == DPSYS_SESSIONLOST) {
        EndSession(*session);
        return 0;
    }
    CQdpGame* game = host.GetGame();
    BOOL peerReady = FALSE;  // the peer is in step with this copy's new position
    BOOL accepted = TRUE;
    if (game == nullptr) {
        // Nothing to apply a message to.
    } else if (type == DPSYS_CREATEPLAYERORGROUP) {
        // Only the opponent the host is waiting for starts the game; a later join is not one.
        if (session->IsWaitingForOpponent()) {
            session->m_bOpponentJoined = true;
            session->m_dwUnansweredGames = 0;  // what went before reached nobody
            session->CloseWaitDialog();
            game->StartNewGame();
            peerReady = TRUE;
        }
    } else if (NetMessageSize(type) != size) {
        // A game message shorter or longer than its record is not one this program sends.
    } else if (session->IsOfAReplacedGame(type)) {
        accepted = FitsSomeGame(type, data);
    } else {
        switch (type) {
            case NETMSG_RESET:
            case NETMSG_RESTART:
                game->StartNewGame();
                host.UpdateAllViews();
                peerReady = TRUE;
                break;
            case NETMSG_MOVE: {
                const auto m = Read<NetMoveMsg>(data);
                const int mover = game->GetCurrentPlayer();
                accepted = IsAcceptableRemoteMove(
                    *game->GetBoard(), *game->GetMoveList(),
                    mover == SIDE_NONE ? PLAYER_NONE : game->GetPlayerType(mover), m.wCell);
                if (accepted) {
                    // A game that was stopped, not decided, goes on with the peer's move.
                    game->m_bGameOver = FALSE;
                    game->ApplyRemoteMove(m.wCell);
                    peerReady = TRUE;
                }
                break;
            }
            case NETMSG_TAKEBACK:
                game->TakeBack();
                break;
            case NETMSG_REPLAY:
                game->Replay();
                break;
            case NETMSG_GAMEOVER: {
                const auto m = Read<NetGameOverMsg>(data);
                game->OnRemoteGameOver(m.wValue, static_cast<int>(m.dwValue));
                break;
            }
            case NETMSG_TEXT:
                ReceiveText(*session, Read<NetTextMsg>(data));
                break;
            case NETMSG_GOTOSTART:
                game->GoToStart();
                break;
            case NETMSG_GOTOEND:
                game->GoToEnd();
                break;
            case NETMSG_STARTGAME:
                game->StartNewGame();
                peerReady = TRUE;
                break;
            case NETMSG_NEWGAME:
                ReceiveNewGame(*game, Read<NetNewGameMsg>(data));
                peerReady = TRUE;
                break;
            case NETMSG_GOTOMOVE: {
                const auto m = Read<NetGoToMoveMsg>(data);
                accepted = IsAcceptableGoToMove(m.dwMove, game->GetMoveList()->GetCount(),
                                                game->m_bGameOver != FALSE);
                if (accepted) game->GoToMove(static_cast<int>(m.dwMove));
                break;
            }
            case NETMSG_VALUE:
                session->SetRemoteValue(Read<NetValueMsg>(data).dwValue);
                break;
            case NETMSG_GAMESTATE:
                accepted = peerReady = ReceiveGameState(*game, Read<NetStateMsg>(data));
                break;
            case NETMSG_FLAG:
                if (Read<NetFlagMsg>(data).dwValue == NET_ANSWER &&
                    session->m_dwUnansweredGames > 0)
                    --session->m_dwUnansweredGames;
                break;
            default:
                break;
        }
        if (accepted && ReplacesTheGame(type)) {
            // This copy plays the peer's game now. Only a joiner gets here with a game of its
            // own unanswered, one that crossed the host's: the host drops that one unanswered.
            session->m_dwUnansweredGames = 0;
            session->SendFlag();
        }
    }
    if (!accepted) {
        EndSession(*session);
        return 0;
    }
    if (peerReady) host.SetPeerReady(TRUE);
    host.RunIdle();
    return 1;
}
