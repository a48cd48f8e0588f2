// The board view's context that the graphics classes draw through: the host's window and
// palette when the host gives them, the screen's context otherwise.
#include <gtest/gtest.h>

#include "graphics/GdiScope.h"
#include "graphics/GraphicsHost.h"

namespace {

HWND g_window;
HPALETTE g_palette;

class GraphicsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_window = CreateWindowExA(0, "STATIC", "board", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
        struct {
            WORD version, count;
            PALETTEENTRY entries[2];
        } logical{0x300, 2, {{10, 20, 30, 0}, {40, 50, 60, 0}}};
        palette_.reset(CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical)));
        g_palette = static_cast<HPALETTE>(palette_.get());
    }
    void TearDown() override {
        GraphicsSetHost(GraphicsHost{});
        DestroyWindow(g_window);
    }
    GdiObjectPtr<HPALETTE> palette_;
};

TEST_F(GraphicsHostTest, SelectsTheGamePaletteIntoTheViewsContext) {
    GraphicsSetHost(GraphicsHost{[] { return g_palette; }, [] { return g_window; }});
    HDC seen = nullptr;
    {
        const CBoardViewDC view;
        seen = view.Handle();
        ASSERT_NE(nullptr, seen);
        EXPECT_EQ(g_window, WindowFromDC(seen));
        EXPECT_EQ(g_palette, GetCurrentObject(seen, OBJ_PAL));
    }
    // Released, the palette is no longer held by the window's context.
    HDC again = GetDC(g_window);
    EXPECT_NE(g_palette, GetCurrentObject(again, OBJ_PAL));
    ReleaseDC(g_window, again);
}

TEST_F(GraphicsHostTest, WithoutAHostTheScreenServes) {
    const CBoardViewDC view;
    ASSERT_NE(nullptr, view.Handle());
    EXPECT_NE(g_palette, GetCurrentObject(view.Handle(), OBJ_PAL));
}

}  // namespace
