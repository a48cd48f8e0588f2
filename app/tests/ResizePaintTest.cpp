// What stays on the screen when the window changes size: the side panel's two separators and
// the status bar must be painted again, not left with the pixels that were there before.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/DialogIds.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ScreenPixels.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

struct Resize {
    const char* name;
    int width;  // of the whole window; its height follows the three sizes' proportion
    int height;
};

// The frame's own Screen Size commands and a plain move of the window to another size, as a
// restored placement or the window manager may give it.
const Resize kResizes[] = {
    {"800x600", 800, 600}, {"640x480", 640, 480}, {"1024x768", 1024, 768},
    {"640x480", 640, 480}, {"900x675", 900, 675}, {"800x600", 800, 600},
};

void ResizeTo(const Resize& size) {
    CRect window;
    Frame().GetWindowRect(&window);
    Frame().MoveWindow(window.left, window.top, size.width, size.height, TRUE);
    PumpFor(300);
}

// The rows of a separator that do not show one colour across the panel's width.
int UnevenRows(UINT id) {
    CQdpStatsView& panel = *QdpApp()->GetStatsView();
    CWnd* separator = panel.GetDlgItem(static_cast<int>(id));
    if (separator == nullptr) return -1;
    CRect place, client;
    separator->GetWindowRect(&place);
    panel.ScreenToClient(&place);
    panel.GetClientRect(&client);
    place.IntersectRect(&place, &client);
    const ScreenPixels shown(panel.m_hWnd, place);
    int uneven = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 1; x < shown.Width(); ++x) {
            if (shown.At(x, y) != shown.At(0, y)) {
                ++uneven;
                break;
            }
        }
    }
    if (uneven != 0)
        shown.Save(id == IDC_STATS_SEP_TOP ? "separator-top.bmp" : "separator-bottom.bmp");
    return uneven;
}

TEST(ResizePaintTest, SeparatorsShowOnlyThemselvesAtEverySize) {
    EnterHumanToMove();  // a few moves in the list, which a resize moves under the separators
    for (const Resize& size : kResizes) {
        ResizeTo(size);
        EXPECT_EQ(UnevenRows(IDC_STATS_SEP_TOP), 0) << "upper separator at " << size.name;
        EXPECT_EQ(UnevenRows(IDC_STATS_SEP_BOTTOM), 0) << "lower separator at " << size.name;
    }
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

TEST(ResizePaintTest, StatusBarShowsWhatARepaintDrawsAfterEveryResize) {
    CWnd* bar = Frame().GetControlBar(AFX_IDW_STATUS_BAR);
    ASSERT_NE(bar, nullptr);
    for (const Resize& size : kResizes) {
        ResizeTo(size);
        const ScreenPixels shown(bar->m_hWnd);
        bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(100);
        const ScreenPixels repainted(bar->m_hWnd);
        const int differences = shown.Differences(repainted);
        if (differences != 0) {
            shown.Save("statusbar-shown.bmp");
            repainted.Save("statusbar-repainted.bmp");
        }
        EXPECT_EQ(differences, 0) << "status bar after the resize to " << size.name;
    }
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

}  // namespace
