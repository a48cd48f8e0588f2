// Copies of the program's session in tests and benchmarks, over 127.0.0.1 on the port the test
// picked (UseFreePort, AnswerHostPrompt).
#pragma once

#include "net/NSession.h"

// Opens the session's link on the TCP/IP provider.
bool OpenOnTcp(CNSession& session);
// ... and hosts a game there, this copy's player on `localSide`.
bool HostGame(CNSession& session, int localSide);
// A bare link, standing for the other copy, joins the one game at the prompt's address and
// makes its player.
bool JoinGame(CDirectPlayLink& link, PlayerRecord& player, const char* name);
