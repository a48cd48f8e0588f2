#include "net/NSession.h"

BOOL CNSession::SendMove(WORD) { return FALSE; }

BOOL CNSession::SendGameState() { return FALSE; }

BOOL CNSession::SendGameOver(WORD, DWORD) { return FALSE; }
