// The game controller, held by value in the document: the position, the players, the move
// history, the game settings, the turn machine, navigation and hints, the saved-game record,
// and everything that draws the board.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/framework/Framework.h"
#include "engine/Board.h"
#include "game/GameTypes.h"
#include "game/MoveList.h"
#include "graphics/BoardArt.h"
#include "graphics/BoardLayout.h"
#include "graphics/CounterSprites.h"
#include "graphics/DibCanvas.h"
#include "graphics/GdiScope.h"

struct GameRecord;

// A LOGPALETTE with room for all 256 entries.
struct GamePaletteDescription {
    // The members follow LOGPALETTE's own order, which ends in a one-entry array. The cast in Get
    // depends on that, so nothing may be inserted before or between them.
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
    LOGPALETTE* Get() { return reinterpret_cast<LOGPALETTE*>(this); }
};

class CQdpGame {
public:
    CQdpGame();
    CQdpGame(const CQdpGame&) = delete;
    CQdpGame& operator=(const CQdpGame&) = delete;
    virtual ~CQdpGame();

    void LoadSettings();
    void SaveSettings();

    // Graphics start-up, once, when the board view is created.
    void InitGraphics();
    void LoadBackground();

    // The board frame.
    void OnViewSize(int width, int height);
    void RenderBackground();
    void RedrawBoard();
    void RedrawAll();
    void DrawCounters(CDibCanvas& canvas);
    void Paint();

    // The turn machine.
    void ResetGame();
    void StartNewGame();
    // Flips m_nCurrentPlayer and then starts what the new side needs, so callers leave the side
    // that moved last in place: ResetGame sets SIDE_WHITE for black to open.
    void NextTurn();
    void OnTurnTimer();
    void OnBoardClick(int x, int y);
    // The cell a counter dropped in the column under x would take, or -1 outside the columns or
    // when that move is illegal; y is not used.
    int CellFromPoint(int x, int y);
    void ComputerMove();
    void ResumeComputerMove();
    void ApplyRemoteMove(CellIndex cell);
    // The values a and b matter only after RESULT_LOSS against a remote opponent, when they are
    // sent on. Afterwards m_nCurrentPlayer is SIDE_NONE, so no side is to move.
    void GameOver(GameResult result, int a, int b);
    void FlashWinningLine();
    void AnimateDrop(int row, int column, int face);
    void AbortGame();
    void SetPeerReady();
    void UpdatePlayerDisplay();
    void UpdateBoardStyle();
    void SetRuleFlags(int side, WORD flags);
    void AddRuleFlags(int side, WORD bits);
    void MaskRuleFlags(int side, WORD mask);
    void OnRemoteGameOver(int a, int b);
    // Any value but SIDE_WHITE, SIDE_NONE included, gives SIDE_WHITE.
    static int Opponent(int side) { return side == SIDE_WHITE ? SIDE_BLACK : SIDE_WHITE; }

    // Navigation, hint and keyboard cursor.
    void TakeBack();
    void Replay();
    void GoToStart();
    void GoToEnd();
    void GoToMove(int n);
    BOOL CanTakeBack() const;
    BOOL CanReplay() const;
    void ShowHint();
    BOOL IsHintRunning() const;
    void MoveCursor(UINT key);

    // The saved game.
    void Save(CArchive& ar);
    void Load(CArchive& ar);
    // TRUE means the user chose to stay, so the caller should not go on. FALSE means there was no
    // network game, or that it has been aborted and its session closed.
    BOOL ConfirmLeaveNetworkGame();
    void OnGameStateReceived(BOOL finished);
    void ResumeAfterDisconnect();

    // Accessors.
    HPALETTE GetPalette() const { return m_hPalette.get(); }
    CPalette* GetPaletteObject() { return &m_palette; }
    // The object keeps ownership of the handle; callers must not delete it.
    HBITMAP GetBackgroundTile() const { return m_hBackgroundTile.get(); }
    int GetCurrentPlayer() const { return m_nCurrentPlayer; }
    void SetCurrentPlayer(int side) { m_nCurrentPlayer = side; }
    int GetPlayerType(int side) const { return m_nPlayerType[side]; }
    void SetPlayerType(int side, int type) { m_nPlayerType[side] = type; }
    BOOL IsHumanToMove() const { return m_nPlayerType[m_nCurrentPlayer] == PLAYER_HUMAN; }
    BOOL IsComputerToMove() const { return m_nPlayerType[m_nCurrentPlayer] == PLAYER_COMPUTER; }
    BOOL IsRemoteToMove() const { return m_nPlayerType[m_nCurrentPlayer] == PLAYER_REMOTE; }
    BOOL IsNetworkGame() const;
    BOOL HasComputerPlayer() const;
    int CountCells(int value) const;
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }
    int GetMoveNumberMode() const { return m_nMoveNumberMode; }
    void SetMoveNumberMode(int mode) { m_nMoveNumberMode = mode; }
    BOOL GetCancelIllegal() const { return m_bCancelIllegal; }
    void SetCancelIllegal(BOOL on) { m_bCancelIllegal = on; }
    BOOL GetTengenRule() const { return m_bTengenRule; }
    void SetTengenRule(BOOL on) { m_bTengenRule = on; }
    BOOL GetHundredStonesRule() const { return m_bHundredStonesRule; }
    void SetHundredStonesRule(BOOL on) { m_bHundredStonesRule = on; }
    // Any side but SIDE_WHITE reads the red flags, while the setters ignore a side that is neither
    // black nor white.
    WORD GetRuleFlags(int side) const;
    GameBoard* GetBoard() { return &m_board; }
    int* GetCells() { return m_cells; }
    int* GetMoveNumbers() { return m_moveNumbers; }
    CMoveList* GetMoveList() { return &m_moveList; }

private:
    void PlayCell(CellIndex cell, bool byHuman);
    void RebuildFromHistory();
    void RefillMoveList();
    int SkipMode() const;
    BOOL HistoryLocked() const;
    CellIndex LegalComputerCell(CellIndex cell) const;
    void ReleaseGraphicsHost();
    HBITMAP FrameBitmap() const;
    void CopyFrameToView(HDC dc, int x, int y, int width, int height);
    void DrawFallingSquare(int column, int x, int y, int face, int originY);
    void RestoreSquare(int column, int x, int y, int originY);
    void DrawWinningBar(HDC dc) const;
    void RecordInto(GameRecord& record) const;
    void TakeRecord(const GameRecord& record);

public:
    CCounterSprites m_sprites;
    CBoardArt m_boardArt;
    CMoveList m_moveList;
    BoardLayout m_layouts[BOARD_LAYOUT_COUNT];
    int m_nLayout = 0;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
    CDibCanvas m_background;
    CDibCanvas m_frame;
    GdiObjectPtr<HBITMAP> m_hBackgroundTile;
    GdiObjectPtr<HPALETTE> m_hPalette;
    CPalette m_palette;
    std::unique_ptr<GamePaletteDescription> m_pLogPalette;
    int m_nCurrentPlayer = SIDE_BLACK;
    // Indexed by side. After a game m_nCurrentPlayer is SIDE_NONE and still indexes this array,
    // hence an entry beyond the two players.
    int m_nPlayerType[3] = {PLAYER_HUMAN, PLAYER_COMPUTER, PLAYER_NONE};
    int m_cells[BOARD_CELLS] = {};
    // Counted from 1: Add advances the position before PlayCell stores it. RebuildFromHistory does
    // not rewrite these numbers, so read them together with m_cells.
    int m_moveNumbers[BOARD_CELLS] = {};
    GameBoard m_board = {};
    int m_nLevel = 0;
    int m_nMoveNumberMode = MOVENUM_LAST;
    BOOL m_bCancelIllegal = TRUE;
    BOOL m_bHundredStonesRule = FALSE;
    BOOL m_bTengenRule = FALSE;
    WORD m_wYellowRuleFlags = 0;
    // Red belongs to SIDE_BLACK and yellow to SIDE_WHITE.
    WORD m_wRedRuleFlags = 0;
    // Gates the history commands through HistoryLocked. OnBoardClick goes by m_bGameOver,
    // s_bHumanMoving and the player type instead.
    BOOL m_bInputEnabled = FALSE;
    // TRUE until ResetGame starts the first game, so that clicks before it are refused.
    BOOL m_bGameOver = TRUE;
    BOOL m_bGameStarted = FALSE;
    CString m_strSessionName;

private:
    // The bar over the winning four while it shows: from the flash's drawing to its removal.
    std::optional<std::array<POINT, 4>> m_winningBar;
};

// Builds a logical palette from a DIB colour table (blue, green, red, reserved per entry),
// entries first to last, and makes a palette of it.
HPALETTE MakePaletteFromColorTable(GamePaletteDescription* palette, const RGBQUAD* colors,
                                   int first, int last);

// The one step of a random permutation without repeats; nothing calls it.
int PickRandomUnused(int n, int k);
