/*
 * Routes the global GameHost() to the fake built last and holds the fake's longer answers. A test
 * sets fields such as connected, answers and pendingCommand, runs the game, then reads what was
 * recorded. GameHost() dereferences the current pointer, so a fake must be alive whenever the game
 * asks for its host.
 */
#include "game/tests/FakeGameHost.h"

namespace {

CFakeGameHost* s_pCurrent = nullptr;

}  // namespace

CGameHost& GameHost() { return *s_pCurrent; }

CFakeGameHost::CFakeGameHost() { s_pCurrent = this; }

CFakeGameHost::~CFakeGameHost() {
    // An older fake destroyed late leaves the newer one installed.
    if (s_pCurrent == this) s_pCurrent = nullptr;
}

// As the side panel does it: the entries after the selected one are the moves taken back.
void CFakeGameHost::AddMove(LPCSTR text, BOOL) {
    // With three moves listed and selected at 1, the new text becomes the second and last entry.
    if (selected < static_cast<int>(moves.size())) moves.resize(selected);
    moves.emplace_back(text);
    selected = static_cast<int>(moves.size());
}

BOOL CFakeGameHost::SendMove(WORD cell) {
    movesSent.push_back(cell);
    return connected;
}

BOOL CFakeGameHost::SendGameState() {
    ++gameStatesSent;
    return connected;
}

BOOL CFakeGameHost::SendGameOver(WORD, DWORD) { return connected; }

int CFakeGameHost::TakePendingCommand() {
    const int command = pendingCommand;
    pendingCommand = 0;
    return command;
}

int CFakeGameHost::MessageBox(LPCSTR text, UINT type) {
    boxes.emplace_back(text);
    // The mask drops icon and default-button bits, so the button set alone decides.
    if (answers.empty()) return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int CFakeGameHost::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
    const auto it = profile.find(std::string(section) + "\\" + entry);
    return it == profile.end() ? defaultValue : it->second;
}

void CFakeGameHost::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
    profile[std::string(section) + "\\" + entry] = value;
}
