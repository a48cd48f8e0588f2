// Handle ownership: attaching a new handle gives back the one held before, detaching drops the
// handle from the map that FromHandle reads, and the creation hook binds only the window it
// waits for and goes once that window is made.
#include "platform/framework/ThreadState.h"
#include "platform/tests/core/FwTestSupport.h"

#include <gtest/gtest.h>

namespace {

bool IsLiveGdiObject(HGDIOBJ h) { return ::GetObjectType(h) != 0; }

TEST(Handles, AttachDeletesTheGdiObjectHeldBeforeAndDropsItsMapEntry) {
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(255, 0, 0)));
    const HGDIOBJ hFirst = brush.m_hObject;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(0, 0, 255)));
    const HGDIOBJ hSecond = brush.m_hObject;
    EXPECT_FALSE(IsLiveGdiObject(hFirst));
    EXPECT_TRUE(IsLiveGdiObject(hSecond));
    EXPECT_NE(CBrush::FromHandle(static_cast<HBRUSH>(hFirst)), &brush);
    EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(hSecond)), &brush);

    // Attaching the handle held, or a failed creation's null, changes nothing.
    EXPECT_TRUE(brush.Attach(hSecond));
    EXPECT_FALSE(brush.Attach(nullptr));
    EXPECT_EQ(brush.m_hObject, hSecond);
    EXPECT_TRUE(IsLiveGdiObject(hSecond));
}

TEST(Handles, AttachDeletesTheMemoryDcHeldBefore) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC hFirst = dc.m_hDC;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_FALSE(IsLiveGdiObject(hFirst));
    EXPECT_TRUE(IsLiveGdiObject(dc.m_hDC));
    EXPECT_EQ(dc.m_hAttribDC, dc.m_hDC);

    const HDC hHeld = dc.m_hDC;
    EXPECT_FALSE(dc.Attach(nullptr));
    EXPECT_EQ(dc.m_hDC, hHeld);
}

// Each kind of object: after Detach the handle lives on, and FromHandle no longer answers the
// object that held it.
TEST(Handles, DetachDropsTheMapEntryAndKeepsTheHandle) {
    CTestApp app("Handles");
    {
        SCOPED_TRACE("GDI object");
        CBrush brush;
        ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
        const HBRUSH hBrush = brush;
        ASSERT_EQ(CBrush::FromHandle(hBrush), &brush);
        EXPECT_EQ(brush.Detach(), hBrush);
        EXPECT_EQ(brush.m_hObject, nullptr);
        EXPECT_NE(CBrush::FromHandle(hBrush), &brush);
        EXPECT_TRUE(IsLiveGdiObject(hBrush));
        ::DeleteObject(hBrush);
    }
    {
        SCOPED_TRACE("window");
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "detached", WS_OVERLAPPED, 0, 0, 10, 10,
                                 nullptr, nullptr));
        const HWND hWnd = wnd.m_hWnd;
        ASSERT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
        EXPECT_EQ(wnd.Detach(), hWnd);
        EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
        EXPECT_NE(CWnd::FromHandle(hWnd), &wnd);
        EXPECT_TRUE(::IsWindow(hWnd));
        ::DestroyWindow(hWnd);
    }
    app.OnIdle(1);
}

TEST(Handles, CreationHookBindsOnlyItsOwnWindowAndGoesAfterIt) {
    CTestApp app("Handles");
    const LPCSTR lpszClass = AfxRegisterWndClass(0);
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, lpszClass, "parent", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    struct Case {
        const char* name;
        LPCSTR lpszOtherClass;
        HWND hWndOtherParent;
    };
    // Windows made on the thread before the awaited one: another class, another parent.
    const Case cases[] = {
        {"another class", "STATIC", parent.m_hWnd},
        {"another parent", lpszClass, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd child;
        AfxHookWindowCreate(&child, parent.m_hWnd, lpszClass);
        const HWND hWndOther =
            ::CreateWindowExA(0, c.lpszOtherClass, "other", c.hWndOtherParent ? WS_CHILD : 0, 0, 0,
                              10, 10, c.hWndOtherParent, nullptr, nullptr, nullptr);
        ASSERT_NE(hWndOther, nullptr);
        EXPECT_EQ(CWnd::FromHandlePermanent(hWndOther), nullptr);
        EXPECT_EQ(child.m_hWnd, nullptr);
        EXPECT_NE(AfxGetThreadState()->m_hHookCbt, nullptr);

        const HWND hWndChild = ::CreateWindowExA(0, lpszClass, "child", WS_CHILD, 0, 0, 10, 10,
                                                 parent.m_hWnd, nullptr, nullptr, nullptr);
        EXPECT_EQ(child.m_hWnd, hWndChild);
        EXPECT_EQ(CWnd::FromHandlePermanent(hWndChild), &child);
        EXPECT_EQ(AfxGetThreadState()->m_hHookCbt, nullptr);  // gone once the window is bound
        EXPECT_TRUE(AfxUnhookWindowCreate());
        ::DestroyWindow(hWndOther);
        child.DestroyWindow();
    }

    // A window that is never made: the unhook says so and leaves no hook behind.
    CWnd never;
    AfxHookWindowCreate(&never, parent.m_hWnd, lpszClass);
    EXPECT_FALSE(AfxUnhookWindowCreate());
    EXPECT_EQ(AfxGetThreadState()->m_hHookCbt, nullptr);
    parent.DestroyWindow();
}

}  // namespace
