/*
 * Sorts message types for the receiver. The size check comes first, so that a record is read only
 * from a message of its exact length; the two predicates then decide whether it is dropped as
 * outdated and whether it must be answered.
 */
#include "net/NetMessages.h"

std::size_t NetMessageSize(std::uint32_t type) {
    switch (type) {
        case NETMSG_RESET:
        case NETMSG_TAKEBACK:
        case NETMSG_REPLAY:
        case NETMSG_GOTOSTART:
        case NETMSG_GOTOEND:
        case NETMSG_STARTGAME:
        case NETMSG_RESTART:
            // These seven types share one record template holding just the type word, so one size
            // fits them.
            return sizeof(NetResetMsg);
        case NETMSG_MOVE:
            return sizeof(NetMoveMsg);
        case NETMSG_GAMEOVER:
            return sizeof(NetGameOverMsg);
        case NETMSG_TEXT:
            return sizeof(NetTextMsg);
        case NETMSG_NEWGAME:
            return sizeof(NetNewGameMsg);
        case NETMSG_FLAG:
            return sizeof(NetFlagMsg);
        case NETMSG_GOTOMOVE:
            return sizeof(NetGoToMoveMsg);
        case NETMSG_VALUE:
            return sizeof(NetValueMsg);
        case NETMSG_GAMESTATE:
            return sizeof(NetStateMsg);
        default:
            // No message that reaches this check is empty, so 0 never matches and unknown types
            // are ignored.
            return 0;
    }
}

bool ReplacesTheGame(std::uint32_t type) {
    switch (type) {
        case NETMSG_RESET:
        case NETMSG_RESTART:
        case NETMSG_STARTGAME:
        case NETMSG_NEWGAME:
        case NETMSG_GAMESTATE:
            return true;
        default:
            return false;
    }
}

bool IsAboutAGame(std::uint32_t type) {
    switch (type) {
        case NETMSG_MOVE:
        case NETMSG_TAKEBACK:
        case NETMSG_REPLAY:
        case NETMSG_GAMEOVER:
        case NETMSG_GOTOSTART:
        case NETMSG_GOTOEND:
        case NETMSG_GOTOMOVE:
            return true;
        default:
            // NETMSG_FLAG must stay false here: otherwise answers would be dropped while any are
            // awaited, and the count could never fall.
            return ReplacesTheGame(type);
    }
}
