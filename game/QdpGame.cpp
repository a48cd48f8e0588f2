// The game object: construction and destruction, the "Game Settings" registry section, the
// palette, and the plain questions other parts ask of it.
#include "game/QdpGame.h"

#include <cstdlib>

#include "engine/Rules.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/GameSettings.h"
#include "game/GameStrings.h"

namespace game_flags {

BOOL s_bViewSized = FALSE;
BOOL s_bNoPaint = FALSE;
// PlayCell sets this after a move that does not end the game; the next OnTurnTimer clears it and
// passes the turn. Until then m_nCurrentPlayer is still the side that moved.
BOOL s_bTurnPending = FALSE;
// Refuses further clicks from an accepted click until NextTurn or SetPeerReady clears it.
BOOL s_bHumanMoving = FALSE;
BOOL s_bHintRunning = FALSE;

}  // namespace game_flags

namespace {

// The rule bits every side starts with: three-three, four-four, overline allowed, overline wins.
constexpr WORD INITIAL_RULE_BITS[] = {2, 4, 1, 8};

}  // namespace

CQdpGame::CQdpGame() : m_pLogPalette(std::make_unique<GamePaletteDescription>()) {
    SetRuleFlags(SIDE_BLACK, 0);
    SetRuleFlags(SIDE_WHITE, 0);
    // The four bits combine to 15 for each side. LoadSettings below replaces both sets, so it has
    // to come after this.
    for (int side : {SIDE_BLACK, SIDE_WHITE})
        for (WORD bit : INITIAL_RULE_BITS) AddRuleFlags(side, bit);
    // The table has to be filled before the artwork and the sprites are given it.
    BuildLayoutTable(m_layouts);
    m_boardArt.SetLayoutTable(m_layouts);
    m_sprites.SetLayoutTable(m_layouts);
    EngineNewGame(&m_board);
    EngineGetCells(m_cells, &m_board);
    m_board.side = SIDE_BLACK;
    LoadSettings();
    m_bInputEnabled = FALSE;
}

CQdpGame::~CQdpGame() {
    // Painting is switched off before the bitmaps and the palette go away.
    game_flags::s_bNoPaint = TRUE;
    ReleaseGraphicsHost();
    m_hBackgroundTile.reset();
    // The connection to a remote opponent does not outlast the program, so the settings saved
    // below name the computer instead; otherwise the next start would load a network game without
    // a peer.
    for (int side : {SIDE_BLACK, SIDE_WHITE})
        if (m_nPlayerType[side] == PLAYER_REMOTE) m_nPlayerType[side] = PLAYER_COMPUTER;
    m_pLogPalette.reset();
    m_hPalette.reset();
    EngineStop();
    SaveSettings();
}

void CQdpGame::LoadSettings() {
    CGameHost& host = GameHost();
    const CString section = LoadText(IDS_REG_GAME_SETTINGS);
    // ReadGameSettings picks the ids and the defaults; the lambda only turns an id into a key name
    // and looks it up in the section.
    const GameSettings s = ReadGameSettings([&](unsigned id, int defaultValue) {
        return host.GetProfileInt(section, LoadText(id), defaultValue);
    });
    m_nLevel = s.level;
    m_nPlayerType[SIDE_BLACK] = s.playerType[0];
    m_nPlayerType[SIDE_WHITE] = s.playerType[1];
    m_bCancelIllegal = s.cancelIllegal;
    m_nMoveNumberMode = s.moveNumberMode;
    m_wRedRuleFlags = s.redRuleFlags;
    m_wYellowRuleFlags = s.yellowRuleFlags;
    m_bTengenRule = s.tengenRule;
    m_bHundredStonesRule = s.hundredStonesRule;
}

void CQdpGame::SaveSettings() {
    GameSettings s;
    s.level = m_nLevel;
    s.playerType[0] = m_nPlayerType[SIDE_BLACK];
    s.playerType[1] = m_nPlayerType[SIDE_WHITE];
    s.cancelIllegal = m_bCancelIllegal;
    s.moveNumberMode = m_nMoveNumberMode;
    s.redRuleFlags = m_wRedRuleFlags;
    s.yellowRuleFlags = m_wYellowRuleFlags;
    s.tengenRule = m_bTengenRule;
    s.hundredStonesRule = m_bHundredStonesRule;
    CGameHost& host = GameHost();
    const CString section = LoadText(IDS_REG_GAME_SETTINGS);
    WriteGameSettings(
        s, [&](unsigned id, int value) { host.WriteProfileInt(section, LoadText(id), value); });
}

// There is no separate network flag: changing the remote side's player type also ends the network
// game as far as the guards here are concerned, and a finished network game still counts as one.
BOOL CQdpGame::IsNetworkGame() const {
    return m_nPlayerType[SIDE_BLACK] == PLAYER_REMOTE || m_nPlayerType[SIDE_WHITE] == PLAYER_REMOTE;
}

BOOL CQdpGame::HasComputerPlayer() const {
    return m_nPlayerType[SIDE_BLACK] == PLAYER_COMPUTER ||
           m_nPlayerType[SIDE_WHITE] == PLAYER_COMPUTER;
}

int CQdpGame::CountCells(int value) const {
    int count = 0;
    for (int v : m_cells)
        if (v == value) ++count;
    return count;
}

HPALETTE MakePaletteFromColorTable(GamePaletteDescription* palette, const RGBQUAD* colors,
                                   int first, int last) {
    // 0x300 is the version GDI expects. All 256 entries go to CreatePalette, so those outside
    // first to last keep what the description held before. The caller owns the returned handle,
    // which is null when creation fails.
    palette->palVersion = 0x300;
    palette->palNumEntries = 256;
    for (int i = first; i <= last; ++i) {
        palette->palPalEntry[i].peRed = colors[i].rgbRed;
        palette->palPalEntry[i].peGreen = colors[i].rgbGreen;
        palette->palPalEntry[i].peBlue = colors[i].rgbBlue;
        palette->palPalEntry[i].peFlags = 0;
    }
    return ::CreatePalette(palette->Get());
}

namespace {

// The table PickRandomUnused permutes; nothing fills it.
std::int32_t s_randomTable[BOARD_CELLS] = {};

}  // namespace

int PickRandomUnused(int n, int k) {
    if (n < 1 || n > BOARD_CELLS || k < 0) return 0;
    if (k >= n - 1) return s_randomTable[n - 1];
    const int j = k + std::rand() * (n - k) / 32768;
    std::swap(s_randomTable[k], s_randomTable[j]);
    return s_randomTable[k];
}
