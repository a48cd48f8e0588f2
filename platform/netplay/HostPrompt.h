// Where a joining copy asks its host: a small modal dialog, "Host address:", that offers the
// address used last (kept in the program's registry profile; "localhost" the first time)
// and takes "host" or "host:port".
#pragma once

#include "platform/framework/String.h"

#include <functional>

namespace netplay {

// Answers the question in the dialog's place: given the address to offer, sets the one
// chosen and returns FALSE for a cancel. Tests install one; an empty one restores the dialog.
using HostPrompt = std::function<BOOL(CString& address)>;
void SetHostPrompt(HostPrompt prompt);

// Asks for the host's address; FALSE when the user cancels. The address chosen is kept for
// the next time.
BOOL AskHostAddress(CString& address);

}  // namespace netplay
