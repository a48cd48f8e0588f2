// The snapping of a dragged border, a slow drag as Wine runs it, and the restoring of a stored
// placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/WindowSizes.h"

namespace {

// One drag message: the edge and rectangle that go in, the rectangle and size mode that must come
// out.
struct SnapCase {
    UINT edge;
    RECT proposed;
    RECT expected;
    int mode;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, GivesExactSizeKeepingTheOppositeCorner) {
    const SnapCase& c = GetParam();
    // SnapWindowRect rewrites the rectangle it is given, so it works on a copy and the parameter
    // stays as the proposal.
    RECT rc = c.proposed;
    EXPECT_EQ(SnapWindowRect(c.edge, rc), c.mode);
    EXPECT_EQ(rc.left, c.expected.left);
    EXPECT_EQ(rc.top, c.expected.top);
    EXPECT_EQ(rc.right, c.expected.right);
    EXPECT_EQ(rc.bottom, c.expected.bottom);
}

// The sizes change over halfway between neighbours: widths at 720 = (640 + 800) / 2 and 912 = (800
// + 1024) / 2, heights at 540 and 684. The pairs 719/720 and 911/912 pin both sides of a limit.
// When the top moves it must not go above 0: a height of 700 would call for 768, but 700 - 768 is
// negative, so 600 is taken and the top becomes 100. The left has no such limit, as the -100 in a
// top-left case shows.
INSTANTIATE_TEST_SUITE_P(
    Edges, SnapTest,
    ::testing::Values(
        // right edge: width alone decides; top-left stays
        SnapCase{WMSZ_RIGHT, {10, 20, 10 + 719, 20 + 300}, {10, 20, 650, 500}, SIZE_SMALL},
        SnapCase{WMSZ_RIGHT, {10, 20, 10 + 720, 20 + 300}, {10, 20, 810, 620}, SIZE_MEDIUM},
        SnapCase{WMSZ_RIGHT, {0, 0, 911, 100}, {0, 0, 800, 600}, SIZE_MEDIUM},
        SnapCase{WMSZ_RIGHT, {0, 0, 912, 100}, {0, 0, 1024, 768}, SIZE_LARGE},
        // bottom edge: height alone decides
        SnapCase{WMSZ_BOTTOM, {0, 0, 1000, 539}, {0, 0, 640, 480}, SIZE_SMALL},
        SnapCase{WMSZ_BOTTOM, {0, 0, 100, 540}, {0, 0, 800, 600}, SIZE_MEDIUM},
        SnapCase{WMSZ_BOTTOM, {0, 0, 100, 684}, {0, 0, 1024, 768}, SIZE_LARGE},
        // bottom-right: both must be below
        SnapCase{WMSZ_BOTTOMRIGHT, {0, 0, 719, 539}, {0, 0, 640, 480}, SIZE_SMALL},
        SnapCase{WMSZ_BOTTOMRIGHT, {0, 0, 719, 600}, {0, 0, 800, 600}, SIZE_MEDIUM},
        SnapCase{WMSZ_BOTTOMRIGHT, {0, 0, 1000, 600}, {0, 0, 1024, 768}, SIZE_LARGE},
        // top edge: bottom-right stays, and a bottom at 700 allows at most 800x600
        SnapCase{WMSZ_TOP, {0, 0, 1024, 700}, {224, 100, 1024, 700}, SIZE_MEDIUM},
        SnapCase{WMSZ_TOP, {0, 50, 1024, 768}, {0, 0, 1024, 768}, SIZE_LARGE},
        SnapCase{WMSZ_TOP, {0, 200, 1024, 768}, {224, 168, 1024, 768}, SIZE_MEDIUM},
        SnapCase{WMSZ_TOP, {0, 100, 1024, 599}, {384, 119, 1024, 599}, SIZE_SMALL},
        // left edge: width and the bottom
        SnapCase{WMSZ_LEFT, {0, 0, 1024, 599}, {384, 119, 1024, 599}, SIZE_SMALL},
        SnapCase{WMSZ_LEFT, {100, 0, 1024, 768}, {0, 0, 1024, 768}, SIZE_LARGE},
        SnapCase{WMSZ_LEFT, {300, 0, 1024, 768}, {224, 168, 1024, 768}, SIZE_MEDIUM},
        // top-left and top-right: both below, or the bottom
        SnapCase{WMSZ_TOPLEFT, {0, 0, 719, 539}, {79, 59, 719, 539}, SIZE_SMALL},
        SnapCase{WMSZ_TOPLEFT, {0, 0, 700, 700}, {-100, 100, 700, 700}, SIZE_MEDIUM},
        SnapCase{WMSZ_TOPRIGHT, {0, 0, 700, 700}, {0, 100, 800, 700}, SIZE_MEDIUM},
        SnapCase{WMSZ_TOPRIGHT, {0, 0, 1000, 800}, {0, 32, 1024, 800}, SIZE_LARGE},
        // bottom-left: top-right stays
        SnapCase{WMSZ_BOTTOMLEFT, {0, 0, 900, 500}, {260, 0, 900, 480}, SIZE_SMALL},
        SnapCase{WMSZ_BOTTOMLEFT, {0, 0, 900, 700}, {100, 0, 900, 600}, SIZE_MEDIUM}));

// The WMSZ_ edges run from 1 to 8, so 0 and 9 are the nearest values outside. The result is then
// -1, which is no size mode, and the odd rectangle 332 by 442 must come back unsnapped.
TEST(SnapTest, EdgeOutsideOneToEightLeavesTheRectangle) {
    for (UINT edge : {0u, 9u, 100u}) {
        RECT rc{1, 2, 333, 444};
        EXPECT_EQ(SnapWindowRect(edge, rc), -1);
        EXPECT_EQ(rc.right, 333);
        EXPECT_EQ(rc.bottom, 444);
    }
}

// --- a slow drag, as Wine's sizing loop runs it ---------------------------------------------

// The pointer moves at most 10 px a step either way; each step moves the dragged edges of the
// rectangle the window took at the step before by the step, and that is the rectangle the
// window's WM_SIZING gets and snaps.
class WineSizingLoop {
public:
    // m_pointer follows the drag while m_start keeps the point of the press. The BorderDrag is
    // given the same starting window and pointer, so both measure from one origin.
    WineSizingLoop(UINT edge, const RECT& window, POINT pointer)
        : m_edge(edge),
          m_rect(window),
          m_pointer(pointer),
          m_start(pointer),
          m_drag(window, pointer) {}

    // Moves the pointer until it is `travel` away from where the drag began.
    int MoveBy(POINT travel) {
        // Stays -1 if the pointer is already at the target, as no step is then made. Each stop in
        // the table differs from the one before it, so at least one snap takes place.
        int mode = -1;
        // The target counts from the start of the drag, not from the last stop: travel 80 after
        // travel 280 means going back 200 px, in 20 steps.
        const POINT to{m_start.x + travel.x, m_start.y + travel.y};
        while (m_pointer.x != to.x || m_pointer.y != to.y) {
            // Each axis is limited by itself and stops when it arrives. From travel 80, 0 to 270,
            // 37 the x axis takes 19 steps of 10, while y takes 10, 10, 10, 7 and then 0.
            const LONG dx = std::clamp<LONG>(to.x - m_pointer.x, -10, 10);
            const LONG dy = std::clamp<LONG>(to.y - m_pointer.y, -10, 10);
            m_pointer.x += dx;
            m_pointer.y += dy;
            // The proposal starts from the snapped window, so it is never more than one step away
            // from it. A 640 wide window is offered 650 each time and never 720; the expected
            // sizes can be reached only by counting the pointer's whole travel, which is why Snap
            // also gets the pointer.
            RECT proposed = MoveDraggedEdges(m_rect, m_edge, dx, dy);
            mode = m_drag.Snap(m_edge, m_pointer, proposed);
            // Snap has changed the proposal in place, and the next step must begin from that
            // result, as the window has taken it.
            m_rect = proposed;
        }
        return mode;
    }
    const RECT& Rect() const { return m_rect; }

private:
    UINT m_edge;
    RECT m_rect;
    POINT m_pointer;
    POINT m_start;
    BorderDrag m_drag;
};

// A point of the drag at which the window is checked. Steps between two stops are made but not
// compared.
struct DragStop {
    POINT travel;  // of the pointer since the drag began
    RECT window;   // the window's rectangle there
    int mode;
};

// The stops belong to one continuous drag, so their order matters: the same travel is reached from
// a smaller and from a larger window, and must give the same size both times.
struct DragCase {
    const char* name;
    UINT edge;
    RECT start;
    POINT pointer;
    std::vector<DragStop> stops;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class SlowDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(SlowDragTest, ReachesEachSizeKeepingTheOppositeEdges) {
    const DragCase& c = GetParam();
    // One loop serves all stops, so each begins with the window and pointer the previous one left.
    WineSizingLoop loop(c.edge, c.start, c.pointer);
    for (const DragStop& stop : c.stops) {
        // The stream operator returns a reference to a temporary Message; auto makes a copy of it,
        // which lives long enough to label all five checks.
        const auto at = ::testing::Message()
                        << "pointer moved by " << stop.travel.x << ", " << stop.travel.y;
        // MoveBy has to run before Rect is read, since it is what moves the window.
        EXPECT_EQ(loop.MoveBy(stop.travel), stop.mode) << at;
        const RECT& rc = loop.Rect();
        EXPECT_EQ(rc.left, stop.window.left) << at;
        EXPECT_EQ(rc.top, stop.window.top) << at;
        EXPECT_EQ(rc.right, stop.window.right) << at;
        EXPECT_EQ(rc.bottom, stop.window.bottom) << at;
    }
}

// The limits apply to the starting size plus the travel. RightEdge starts 640 wide: 70 gives 710
// and stays small, 80 gives 720 and is medium, 270 gives 910 and is still medium, 280 gives 920
// and is large. SizeGrip at 60, 60 gives 700 by 540: the width is below its limit but the height
// is not, so it is medium. TopLeftCorner starts at 800 by 600, where 80, 80 leaves 720 by 520,
// still medium, and 90, 90 leaves 710 by 510, which is small.
INSTANTIATE_TEST_SUITE_P(
    Edges, SlowDragTest,
    ::testing::Values(DragCase{"RightEdge",
                               WMSZ_RIGHT,
                               {100, 50, 740, 530},
                               {739, 300},
                               {{{70, 0}, {100, 50, 740, 530}, SIZE_SMALL},
                                {{80, 0}, {100, 50, 900, 650}, SIZE_MEDIUM},
                                {{270, 37}, {100, 50, 900, 650}, SIZE_MEDIUM},
                                {{280, 0}, {100, 50, 1124, 818}, SIZE_LARGE},
                                {{80, 0}, {100, 50, 900, 650}, SIZE_MEDIUM},
                                {{70, 0}, {100, 50, 740, 530}, SIZE_SMALL},
                                {{0, 0}, {100, 50, 740, 530}, SIZE_SMALL}}},
                      DragCase{"BottomEdge",
                               WMSZ_BOTTOM,
                               {0, 0, 640, 480},
                               {320, 478},
                               {{{0, 50}, {0, 0, 640, 480}, SIZE_SMALL},
                                {{0, 60}, {0, 0, 800, 600}, SIZE_MEDIUM},
                                {{0, 210}, {0, 0, 1024, 768}, SIZE_LARGE},
                                {{0, 0}, {0, 0, 640, 480}, SIZE_SMALL}}},
                      DragCase{"LeftEdge",
                               WMSZ_LEFT,
                               {384, 288, 1024, 768},
                               {385, 500},
                               {{{-80, 0}, {224, 168, 1024, 768}, SIZE_MEDIUM},
                                {{-280, 0}, {0, 0, 1024, 768}, SIZE_LARGE},
                                {{-70, 0}, {384, 288, 1024, 768}, SIZE_SMALL}}},
                      DragCase{"SizeGrip",
                               WMSZ_BOTTOMRIGHT,
                               {0, 0, 640, 480},
                               {636, 476},
                               {{{50, 50}, {0, 0, 640, 480}, SIZE_SMALL},
                                {{60, 60}, {0, 0, 800, 600}, SIZE_MEDIUM},
                                {{200, 200}, {0, 0, 800, 600}, SIZE_MEDIUM},
                                {{280, 280}, {0, 0, 1024, 768}, SIZE_LARGE},
                                {{80, 10}, {0, 0, 800, 600}, SIZE_MEDIUM},
                                {{0, 0}, {0, 0, 640, 480}, SIZE_SMALL}}},
                      DragCase{"TopLeftCorner",
                               WMSZ_TOPLEFT,
                               {224, 168, 1024, 768},
                               {226, 170},
                               {{{80, 80}, {224, 168, 1024, 768}, SIZE_MEDIUM},
                                {{90, 90}, {384, 288, 1024, 768}, SIZE_SMALL},
                                {{-130, -90}, {0, 0, 1024, 768}, SIZE_LARGE}}}),
    [](const ::testing::TestParamInfo<DragCase>& c) { return c.param.name; });

TEST(SlowDragTest, EdgeOutsideOneToEightLeavesTheRectangle) {
    // The pointer travels 261 px to the right, enough to make a dragged right edge snap to the
    // medium size, so an unchanged rectangle is due to the edge number alone.
    const BorderDrag drag(RECT{0, 0, 640, 480}, POINT{639, 200});
    RECT rc{1, 2, 333, 444};
    EXPECT_EQ(drag.Snap(9, POINT{900, 200}, rc), -1);
    EXPECT_EQ(rc.left, 1);
    EXPECT_EQ(rc.right, 333);
}

// --- restoring a stored placement -----------------------------------------------------------

struct ScreenCase {
    int width;
    int height;
    // The largest of the three sizes that fits this screen, expected when the stored placement
    // cannot decide.
    int defaultMode;
};

class PlacementTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PlacementTest, NoStoredPlacementGivesTheLargestFittingSizeAtOrigin) {
    const ScreenCase& s = GetParam();
    PlacementPlan plan;
    // A default StoredPlacement stands for nothing stored and still yields a plan, unlike one with
    // a -1 in it. ASSERT ends the test on failure, because the checks below read the plan.
    ASSERT_TRUE(PlanRestoredPlacement(StoredPlacement{}, s.width, s.height, plan));
    EXPECT_EQ(plan.sizeMode, s.defaultMode);
    EXPECT_EQ(plan.moveToOrigin, s.width < 1024);
    EXPECT_EQ(plan.placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(plan.placement.rcNormalPosition.left, 0);
    EXPECT_EQ(plan.placement.rcNormalPosition.top, 0);
}

TEST(PlacementTest, FittingPlacementKeepsItsExactSize) {
    // 700x500 is none of the three sizes, but it fits these screens and is not too small.
    for (const int screenWidth : {800, 1024}) {
        // The fields run flags, showCmd, top, left, bottom, right, so top comes before left,
        // unlike in a RECT. Here that is left 20, top 10, width 700 and height 500.
        StoredPlacement stored{0, SW_SHOWNORMAL, 10, 20, 10 + 500, 20 + 700};
        PlacementPlan plan;
        ASSERT_TRUE(PlanRestoredPlacement(stored, screenWidth, screenWidth * 3 / 4, plan));
        const RECT& rc = plan.placement.rcNormalPosition;
        EXPECT_EQ(rc.right - rc.left, 700);
        EXPECT_EQ(rc.bottom - rc.top, 500);
        EXPECT_EQ(rc.left, 20);
        EXPECT_EQ(rc.top, 10);
        EXPECT_FALSE(plan.moveToOrigin);
        // The mode is only the nearest name for the size: 700 is below 720, so it counts as small
        // although the window stays 700 wide.
        EXPECT_EQ(plan.sizeMode, SIZE_SMALL);
    }
}

// One pixel short of 640 by 480 on either side makes a placement too small. The width then picks
// the size: 820 by 300 becomes medium and 1024 by 300 large, though a height of 300 alone would
// mean small.
TEST_P(PlacementTest, TooSmallPlacementBecomesTheNearestSize) {
    const ScreenCase& s = GetParam();
    struct {
        int width, height;
        int mode;
    } const cases[] = {
        {330, 250, SIZE_SMALL}, {600, 400, SIZE_SMALL},  {639, 480, SIZE_SMALL},
        {640, 479, SIZE_SMALL}, {820, 300, SIZE_MEDIUM}, {1024, 300, SIZE_LARGE},
        {1, 1, SIZE_SMALL},
    };
    for (const auto& c : cases) {
        PlacementPlan plan;
        ASSERT_TRUE(PlanRestoredPlacement(
            StoredPlacement{0, SW_SHOWNORMAL, 10, 20, 10 + c.height, 20 + c.width}, s.width,
            s.height, plan));
        const SIZE size = SizeOfMode(c.mode);
        const RECT& rc = plan.placement.rcNormalPosition;
        // On the 640 screen 820 by 300 asks for 800 by 600, which does not fit, so the small size
        // at the origin is expected. On the 1024 screen this branch is never taken.
        if (size.cx > s.width) {
            // The nearest size does not fit: the largest that fits, at the origin.
            EXPECT_TRUE(plan.moveToOrigin) << c.width << "x" << c.height;
            EXPECT_EQ(plan.sizeMode, s.defaultMode) << c.width << "x" << c.height;
            continue;
        }
        EXPECT_EQ(plan.sizeMode, c.mode) << c.width << "x" << c.height;
        EXPECT_EQ(rc.right - rc.left, size.cx) << c.width << "x" << c.height;
        EXPECT_EQ(rc.bottom - rc.top, size.cy) << c.width << "x" << c.height;
        EXPECT_FALSE(plan.moveToOrigin) << c.width << "x" << c.height;
    }
}

// Accepts either way of bringing the window back, a corrected rectangle or a move to the origin,
// and checks only that the result lies wholly on the screen.
TEST_P(PlacementTest, HiddenOffScreenOrInvertedPlacementIsShownOnTheScreen) {
    const ScreenCase& s = GetParam();
    const StoredPlacement bad[] = {
        {0, SW_HIDE, 0, 0, 480, 640},
        {0, SW_SHOWMINIMIZED, 0, 0, 480, 640},
        {0, SW_MINIMIZE, 0, 0, 480, 640},
        {0, SW_SHOWNORMAL, 5000, 5000, 5480, 5640},      // far right and below
        {0, SW_SHOWNORMAL, -2000, -3000, -1520, -2360},  // far left and above
        {0, SW_SHOWNORMAL, 400, 600, 100, 50},           // inverted
        {0, SW_SHOWNORMAL, 100, 100, 100, 100},          // empty
    };
    for (const StoredPlacement& stored : bad) {
        PlacementPlan plan;
        ASSERT_TRUE(PlanRestoredPlacement(stored, s.width, s.height, plan));
        EXPECT_EQ(plan.placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
        RECT rc = plan.placement.rcNormalPosition;
        // With moveToOrigin set, the place to check is the mode's size at 0, 0, so the rectangle
        // is built from that and rcNormalPosition is not looked at.
        if (plan.moveToOrigin) {
            const SIZE size = SizeOfMode(plan.sizeMode);
            rc = RECT{0, 0, size.cx, size.cy};
        }
        EXPECT_GE(rc.left, 0);
        EXPECT_GE(rc.top, 0);
        EXPECT_LE(rc.right, s.width);
        EXPECT_LE(rc.bottom, s.height);
        // The four bounds above would let the empty and the inverted rectangle through, since all
        // their coordinates lie on the screen; only a positive width and height rule them out.
        EXPECT_GT(rc.right - rc.left, 0);
        EXPECT_GT(rc.bottom - rc.top, 0);
    }
}

// Only -1 itself has this meaning: the placement with bottom -1520 in the test above still gives a
// plan.
TEST_P(PlacementTest, StoredMinusOneAppliesNothing) {
    const ScreenCase& s = GetParam();
    StoredPlacement stored;
    PlacementPlan plan;
    for (int field = 0; field < 4; ++field) {
        // A fresh copy in each pass keeps the -1 in one field at a time, so each of the four must
        // be enough alone. The pointers refer to this copy and are therefore made anew as well.
        StoredPlacement copy = stored;
        int* values[] = {&copy.flags, &copy.showCmd, &copy.bottom, &copy.right};
        *values[field] = -1;
        EXPECT_FALSE(PlanRestoredPlacement(copy, s.width, s.height, plan));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(ScreenCase{640, 480, SIZE_SMALL},
                                           ScreenCase{800, 600, SIZE_MEDIUM},
                                           ScreenCase{1024, 768, SIZE_LARGE}));

// Width decides the mode here too: 900 is below 912 and so medium, although a height of 700 is
// past 684. The rectangle fits the screen and keeps its 900.
TEST(PlacementTest, WidthNineHundredIsMedium) {
    PlacementPlan plan;
    ASSERT_TRUE(PlanRestoredPlacement(StoredPlacement{0, 1, 0, 0, 700, 900}, 1024, 768, plan));
    EXPECT_EQ(plan.sizeMode, SIZE_MEDIUM);
    EXPECT_EQ(plan.placement.rcNormalPosition.right, 900);
}

}  // namespace
