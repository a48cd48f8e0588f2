/*
 * Draws the move list entry by entry over a tiled pattern and lets a selection take the game to
 * another position. OnLButtonDown decides whether a click reaches the list and notes the selection
 * before it. OnSelchange tests the game's state again, as the selection can also change from the
 * keyboard, and then ignores the change, goes back to the noted entry or calls GoToMove. The game
 * is looked up for each call and may be null, in which case clicks do nothing.
 */
#include "app/MoveListBox.h"

#include <algorithm>

#include "app/QdpApp.h"
#include "app/QdpDoc.h"

namespace {
// The selection before the last accepted click, shared by all lists; OnSelchange goes back to it.
int s_nLastSel = 0;

// The list's background brush, shared by every list and made by the first one.
CBrush& BackgroundBrush() {
    static CBrush brush(PALETTERGB(0x19, 0x69, 0x69));
    return brush;
}
constexpr int kEntryHeight = 15;
constexpr int kTileSize = 100;

CQdpGame* Game() {
    CQdpDoc* pDoc = QdpApp()->GetDocument();
    return pDoc != nullptr ? &pDoc->m_game : nullptr;
}

// Selects and realises the game's palette in the foreground; gives back the previous one.
HPALETTE SelectGamePalette(HDC hdc) {
    CQdpGame* game = Game();
    // Null tells the drawing code that it has no palette to put back.
    if (game == nullptr || game->GetPalette() == nullptr) return nullptr;
    HPALETTE previous = ::SelectPalette(hdc, game->GetPalette(), FALSE);
    ::RealizePalette(hdc);
    return previous;
}
}  // namespace

BEGIN_MESSAGE_MAP(CMoveListBox, CListBox)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_WM_VKEYTOITEM()
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelchange)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMoveListBox::CMoveListBox() { BackgroundBrush(); }

CMoveListBox::~CMoveListBox() = default;

void CMoveListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

HBRUSH CMoveListBox::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
    SelectGamePalette(pDC->m_hDC);
    return static_cast<HBRUSH>(BackgroundBrush().m_hObject);
}

void CMoveListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // Windows sends itemID -1 for an empty list, which has no text to fetch.
    if (lpDrawItemStruct->itemID == static_cast<UINT>(-1)) return;
    HDC hdc = lpDrawItemStruct->hDC;
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    const HPALETTE oldPalette = SelectGamePalette(hdc);
    const bool highlighted = (lpDrawItemStruct->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const COLORREF oldColour = ::SetTextColor(
        hdc, highlighted ? PALETTERGB(255, 255, 0) : ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    const int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    // The entry is drawn whole, background first: the list draws entries straight over pixels
    // it has just scrolled or drawn differently (selection), without erasing them.
    PaintBackground(hdc, lpDrawItemStruct->rcItem);

    CString text;
    GetText(index, text);
    RECT rc = lpDrawItemStruct->rcItem;
    // Entry 0 has neither number nor disc, only centred text.
    if (index == 0) {
        ::DrawText(hdc, text, text.GetLength(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        CRect window;
        GetWindowRect(&window);
        const int Wl = window.Width();
        // The left margin follows from the list's width: at 200 pixels it is 55 - 22 = 33. The
        // number starts there, the disc one "999: " width further on and the move text two widths.
        const int m = (Wl - 90) / 2 - (Wl - 90) / 5;
        SIZE extent{};
        ::GetTextExtentPoint32(hdc, "999: ", 5, &extent);
        const int w = extent.cx;
        const int h = extent.cy;

        CString number;
        number.Format("%2d:", index);
        RECT numberRect = rc;
        numberRect.left = rc.left + m;
        ::DrawText(hdc, number, number.GetLength(), &numberRect, DT_VCENTER | DT_SINGLELINE);
        RECT moveRect = rc;
        moveRect.left = rc.left + m + 2 * w;
        ::DrawText(hdc, text, text.GetLength(), &moveRect, DT_VCENTER | DT_SINGLELINE);

        // Odd entries get a black disc with a white outline, even ones the reverse.
        const bool firstSide = index % 2 == 1;
        HGDIOBJ oldBrush =
            ::SelectObject(hdc, ::GetStockObject(firstSide ? BLACK_BRUSH : WHITE_BRUSH));
        HGDIOBJ oldPen = ::SelectObject(hdc, ::GetStockObject(firstSide ? WHITE_PEN : BLACK_PEN));
        const int left = rc.left + m + w;
        const int top = rc.top;
        ::Ellipse(hdc, left + 1, top + 1 + 1, left + h - 2 - 1, top + h - 1 - 1);
        ::SelectObject(hdc, oldPen);
        ::SelectObject(hdc, oldBrush);
    }
    ::SetBkMode(hdc, oldMode);
    ::SetTextColor(hdc, oldColour);
    if (oldPalette != nullptr) ::SelectPalette(hdc, oldPalette, TRUE);
}

BOOL CMoveListBox::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    PaintBackground(pDC->m_hDC, client);
    return TRUE;
}

void CMoveListBox::PaintBackground(HDC hdc, const RECT& area) {
    CQdpGame* game = Game();
    HBITMAP tile = game != nullptr ? game->GetBackgroundTile() : nullptr;
    if (tile == nullptr) return;
    // The pattern is fixed to the entries, so it moves up with them when the list scrolls.
    const int top = GetTopIndex();
    // With entry 10 at the top and a height of 15 the offset is 150 % 100 = 50, so drawing at y =
    // 0 starts halfway down the tile.
    const int offset = (top * GetItemHeight(top)) % kTileSize;

    HDC memDC = ::CreateCompatibleDC(hdc);
    if (memDC == nullptr) return;
    HGDIOBJ oldBitmap = ::SelectObject(memDC, tile);
    HPALETTE oldPalette = SelectGamePalette(hdc);
    for (int y = area.top; y < area.bottom;) {
        const int tileY = (y + offset) % kTileSize;
        // A strip ends at the tile's edge or the area's, whichever comes first: with offset 50 and
        // an area from 0 to 120 the heights are 50 and 70.
        const int height = std::min(kTileSize - tileY, static_cast<int>(area.bottom) - y);
        for (int x = area.left; x < area.right;) {
            const int tileX = x % kTileSize;
            const int width = std::min(kTileSize - tileX, static_cast<int>(area.right) - x);
            ::BitBlt(hdc, x, y, width, height, memDC, tileX, tileY, SRCCOPY);
            x += width;
        }
        y += height;
    }
    if (oldPalette != nullptr) ::SelectPalette(hdc, oldPalette, TRUE);
    ::SelectObject(memDC, oldBitmap);
    ::DeleteDC(memDC);
}

void CMoveListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    CQdpGame* game = Game();
    if (game == nullptr || !game->m_bInputEnabled) return;
    // During a game a click counts only in a local game with a human to move; after the end it
    // counts in network games too.
    if (!game->m_bGameOver && (game->IsNetworkGame() || !game->IsHumanToMove())) return;
    // This has to be read before the base class moves the selection.
    s_nLastSel = GetCurSel();
    CListBox::OnLButtonDown(nFlags, point);
}

void CMoveListBox::OnSelchange() {
    CQdpGame* game = Game();
    if (game == nullptr || !game->m_bInputEnabled) return;
    if (!game->m_bGameOver && game->IsNetworkGame()) return;
    if (!game->m_bGameOver && game->GetPlayerType(game->GetCurrentPlayer()) != PLAYER_HUMAN) {
        // It isn't a human's turn, so the selection goes back and the game stays where it is.
        SetCurSel(s_nLastSel);
        return;
    }
    int n = GetCurSel();
    if (n < 0) return;
    // During a game, positions whose side n % 2 is played by the computer are passed over: with
    // side 1 as the computer, selecting 3 goes to 4. After the end the selected position is used
    // as it is.
    if (!game->m_bGameOver && game->GetPlayerType(n % 2) == PLAYER_COMPUTER) ++n;
    game->GoToMove(n);
}

int CMoveListBox::OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex) {
    return CListBox::OnVKeyToItem(nKey, pListBox, nIndex);
}
