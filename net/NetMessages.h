// The game messages the two copies of the program exchange: each is one fixed-layout record,
// little-endian, sent whole as one message and told apart by its first 32-bit word. These
// layouts are the wire format every copy speaks, so they never change; bytes named `zero` are
// written as 0 and ignored on receipt.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/Board.h"
#include "game/MoveList.h"

enum NetMessageType : std::uint32_t {
    NETMSG_RESET = 0x501,
    NETMSG_MOVE = 0x502,
    NETMSG_TAKEBACK = 0x503,
    NETMSG_REPLAY = 0x504,
    NETMSG_GAMEOVER = 0x505,
    NETMSG_TEXT = 0x506,
    NETMSG_GOTOSTART = 0x507,
    NETMSG_GOTOEND = 0x508,
    NETMSG_STARTGAME = 0x50B,  // nothing sends it; handled on receipt
    NETMSG_NEWGAME = 0x50E,
    NETMSG_FLAG = 0x50F,
    NETMSG_GOTOMOVE = 0x511,
    NETMSG_VALUE = 0x512,  // nothing sends it; handled on receipt
    NETMSG_GAMESTATE = 0x516,
    NETMSG_RESTART = 0x518,
};

// The one value of NETMSG_FLAG.
constexpr std::uint32_t NET_ANSWER = 1;

// The records without fields of their own.
template <std::uint32_t TYPE>
struct NetBareMsg {
    std::uint32_t dwType = TYPE;
};
using NetResetMsg = NetBareMsg<NETMSG_RESET>;
using NetTakeBackMsg = NetBareMsg<NETMSG_TAKEBACK>;
using NetReplayMsg = NetBareMsg<NETMSG_REPLAY>;
using NetGoToStartMsg = NetBareMsg<NETMSG_GOTOSTART>;
using NetGoToEndMsg = NetBareMsg<NETMSG_GOTOEND>;
using NetStartGameMsg = NetBareMsg<NETMSG_STARTGAME>;
using NetRestartMsg = NetBareMsg<NETMSG_RESTART>;

struct NetMoveMsg {
    std::uint32_t dwType = NETMSG_MOVE;
    std::uint16_t wCell = 0;  // the sender's move
    std::uint16_t zero = 0;
};

struct NetGameOverMsg {
    std::uint32_t dwType = NETMSG_GAMEOVER;
    std::uint16_t wValue = 0;
    std::uint16_t zero = 0;
    std::uint32_t dwValue = 0;
};

// One character of a chat text. Every message of one text carries the same length, range
// start and replaced length; the range is replaced once the last character has arrived.
struct NetTextMsg {
    std::uint32_t dwType = NETMSG_TEXT;
    std::uint32_t dwLength = 0;      // characters in the text; 1 for an empty text
    std::uint32_t dwIndex = 0;       // this character's index, 0 first
    std::uint32_t dwSelStart = 0;    // start of the peer's remote-text range replaced
    std::uint32_t dwReplaceLen = 0;  // length of that range
    std::uint8_t chChar = 0;         // 0: none (the one message of an empty text)
    std::uint8_t zero[3] = {};
};

struct NetNewGameMsg {
    std::uint32_t dwType = NETMSG_NEWGAME;
    std::uint32_t dwColour = 0;          // the sender's own side: 0 SIDE_BLACK, 1 SIDE_WHITE
    std::uint16_t wYellowRuleFlags = 0;  // rule bits of side 1, whoever plays it
    std::uint16_t wRedRuleFlags = 0;     // rule bits of side 0
    std::uint32_t dwHundredStonesRule = 0;
    std::uint32_t dwTengenRule = 0;
    std::uint32_t dwCancelIllegal = 0;
};

// The answer to a message that replaced the receiver's game (below): the receiver plays that
// game now, and everything it sent before this answer belongs to the game it replaced.
struct NetFlagMsg {
    std::uint32_t dwType = NETMSG_FLAG;
    std::uint32_t dwValue = NET_ANSWER;
};

struct NetGoToMoveMsg {
    std::uint32_t dwType = NETMSG_GOTOMOVE;
    std::uint32_t dwMove = 0;  // the history position to go to
};

struct NetValueMsg {
    std::uint32_t dwType = NETMSG_VALUE;
    std::uint32_t dwValue = 0;
};

// The whole game as the sender holds it.
struct NetStateMsg {
    std::uint32_t dwType = NETMSG_GAMESTATE;
    std::uint32_t dwCurrentPlayer = 0;
    std::uint32_t dwPlayerType1 = 0;  // PlayerType of side 1
    std::uint32_t dwPlayerType0 = 0;  // PlayerType of side 0
    std::uint32_t zero = 0;
    GameBoard board = {};
    std::int32_t cells[BOARD_CELLS] = {};
    std::int32_t moveNumbers[BOARD_CELLS] = {};
    std::uint8_t moveList[CMoveList::IMAGE_SIZE] = {};  // the move-history image
};

static_assert(sizeof(NetResetMsg) == 4);
static_assert(sizeof(NetMoveMsg) == 8 && offsetof(NetMoveMsg, wCell) == 4);
static_assert(sizeof(NetGameOverMsg) == 12 && offsetof(NetGameOverMsg, dwValue) == 8);
static_assert(sizeof(NetTextMsg) == 24 && offsetof(NetTextMsg, chChar) == 20);
static_assert(sizeof(NetNewGameMsg) == 24 && offsetof(NetNewGameMsg, wRedRuleFlags) == 10 &&
              offsetof(NetNewGameMsg, dwCancelIllegal) == 20);
static_assert(sizeof(NetFlagMsg) == 8 && sizeof(NetGoToMoveMsg) == 8 && sizeof(NetValueMsg) == 8);
static_assert(sizeof(NetStateMsg) == 1020 && offsetof(NetStateMsg, board) == 20 &&
              offsetof(NetStateMsg, cells) == 120 && offsetof(NetStateMsg, moveNumbers) == 288 &&
              offsetof(NetStateMsg, moveList) == 456);

// The records are the bytes on the wire as they stand in memory.
static_assert(std::endian::native == std::endian::little);

// The size of the record a game message type names; 0 for a number no record uses.
std::size_t NetMessageSize(std::uint32_t type);

// A new game or a whole game state in place of the receiver's game, which the receiver answers
// with NETMSG_FLAG once it plays it.
bool ReplacesTheGame(std::uint32_t type);
// A message about one game: a move, navigation, the end of a game, or one that replaces the
// game. Chat text, the value and the answer belong to the session, whatever game is played.
bool IsAboutAGame(std::uint32_t type);
