/*
 * Runs the start-up picture and then hands over to the main window. Show creates the window and
 * OnCreate starts its timer; the timer, or a key or mouse press seen by FilterAppMessage, calls
 * Hide. Destroying the window deletes the object, counts the picture and opens the next one if
 * there is any. After the last picture Hide marks the splash as over and shows the main window.
 * Enable must be called before Show for anything to appear.
 */
#include "app/SplashWindow.h"

#include <array>
#include <memory>

#include "app/MainFrame.h"
#include "app/WindowPalette.h"
#include "res/resource.h"

namespace {
// One splash is shown per entry, in this order, each for at most kSplashMs milliseconds.
constexpr std::array<UINT, 1> kSplashBitmaps = {IDB_SPLASH};
constexpr UINT kSplashMs = 3000;
}  // namespace

BOOL CSplashWindow::s_bEnabled = FALSE;
CSplashWindow* CSplashWindow::s_pSplash = nullptr;
// Counts the splashes already closed and so is also the index of the next bitmap.
UINT CSplashWindow::s_nShown = 0;
BOOL CSplashWindow::s_bOver = FALSE;

BEGIN_MESSAGE_MAP(CSplashWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

void ShowMainWindowAtPlacement() {
    CMainFrame* pFrame = QdpMainFrame();
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return;
    if (!pFrame->RestoreWindowPlacement()) pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
}

CSplashWindow::~CSplashWindow() {
    // Show opens a new splash only while this pointer is null.
    if (s_pSplash == this) s_pSplash = nullptr;
}

void CSplashWindow::Enable(BOOL bEnable) { s_bEnabled = bEnable; }

BOOL CSplashWindow::IsOver() { return s_bOver; }

void CSplashWindow::Show(CWnd* pParentWnd) {
    if (!s_bEnabled || s_pSplash != nullptr || s_nShown >= kSplashBitmaps.size()) return;
    s_pSplash = new CSplashWindow;
    if (!s_pSplash->Create(pParentWnd)) {
        delete s_pSplash;
        // Without a splash nothing else would ever show the hidden main window.
        s_bOver = TRUE;
        ShowMainWindowAtPlacement();
        return;
    }
    s_pSplash->UpdateWindow();
    if (pParentWnd != nullptr) pParentWnd->SetForegroundWindow();
}

// TRUE tells the caller that the message was used up: the key or click that closes the splash is
// meant to do nothing else.
BOOL CSplashWindow::FilterAppMessage(MSG* pMsg) {
    if (s_pSplash == nullptr) return FALSE;
    switch (pMsg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            s_pSplash->Hide();
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CSplashWindow::Create(CWnd* pParentWnd) {
    const UINT id = kSplashBitmaps[s_nShown];
    // Loaded before the window is created, because the bitmap gives the window its size. As a DIB
    // section it keeps the colour table that OnPaint reads.
    HANDLE hImage = ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0,
                                LR_CREATEDIBSECTION);
    if (hImage == nullptr) return FALSE;
    m_bitmap.Attach(static_cast<HBITMAP>(hImage));
    BITMAP bm{};
    m_bitmap.GetObject(sizeof(bm), &bm);
    m_pPalette = nullptr;
    const CString windowClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    return CreateEx(0, windowClass, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, bm.bmWidth, bm.bmHeight,
                    pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

int CSplashWindow::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CenterWindow(CWnd::GetDesktopWindow());
    SetTimer(TIMER_ID_SPLASH, kSplashMs, nullptr);
    return 0;
}

void CSplashWindow::OnPaint() {
    CPaintDC dc(this);
    CDC memDC;
    if (!memDC.CreateCompatibleDC(&dc)) return;
    BITMAP bm{};
    m_bitmap.GetObject(sizeof(bm), &bm);
    // Must come before GetDIBColorTable, which reads the colours of the bitmap selected into the
    // DC.
    CBitmap* oldBitmap = memDC.SelectObject(&m_bitmap);

    const bool paletteDevice = (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
    CPalette* oldPalette = nullptr;
    if (paletteDevice) {
        constexpr int kEntries = 256;
        // LOGPALETTE already contains one entry, so this is room for one more than the 256 used.
        auto buffer =
            std::make_unique<BYTE[]>(sizeof(LOGPALETTE) + kEntries * sizeof(PALETTEENTRY));
        auto* logPalette = reinterpret_cast<LOGPALETTE*>(buffer.get());
        logPalette->palVersion = 0x300;
        logPalette->palNumEntries = kEntries;
        RGBQUAD colours[kEntries]{};
        ::GetDIBColorTable(memDC.m_hDC, 0, kEntries, colours);
        for (int i = 0; i < kEntries; ++i) {
            logPalette->palPalEntry[i] =
                PALETTEENTRY{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
        }
        // Each paint builds the palette anew, and a CPalette must let go of its old handle before
        // it can take another.
        if (m_palette.m_hObject != nullptr) m_palette.DeleteObject();
        m_palette.CreatePalette(logPalette);
        // Lets OnQueryNewPalette use the palette; before the first paint on a palette display the
        // pointer is null.
        SetPalettePtr(&m_palette);
        oldPalette = dc.SelectPalette(&m_palette, FALSE);
        dc.RealizePalette();
    }
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &memDC, 0, 0, SRCCOPY);
    // The bitmap has to leave this DC, or the next paint could not select it into another one.
    memDC.SelectObject(oldBitmap);
    if (paletteDevice && oldPalette != nullptr) dc.SelectPalette(oldPalette, TRUE);
}

void CSplashWindow::OnTimer(UINT_PTR) { Hide(); }

// Does not take ownership; the previous pointer goes back to the caller.
CPalette* CSplashWindow::SetPalettePtr(CPalette* pPalette) {
    CPalette* previous = m_pPalette;
    m_pPalette = pPalette;
    return previous;
}

BOOL CSplashWindow::OnQueryNewPalette() { return RealizeWindowPalette(*this, m_pPalette); }

void CSplashWindow::OnPaletteChanged(CWnd* pFocusWnd) {
    if (PaletteChangeConcerns(*this, pFocusWnd)) OnQueryNewPalette();
}

void CSplashWindow::Hide() {
    DestroyWindow();  // PostNcDestroy deletes this object
    // Only static members may be used from here on. PostNcDestroy has already raised the count
    // inside DestroyWindow: with one bitmap it went from 0 to 1, so 1 >= 1 ends the splash.
    if (s_nShown >= kSplashBitmaps.size()) {
        s_bOver = TRUE;
        ShowMainWindowAtPlacement();
    }
}

void CSplashWindow::PostNcDestroy() {
    delete this;
    ++s_nShown;
    // Also limited to static members after the delete. The destructor has cleared s_pSplash,
    // without which Show would return at once.
    if (s_nShown < kSplashBitmaps.size()) Show(AfxGetMainWnd());
}
