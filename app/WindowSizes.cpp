/*
 * Turns window rectangles into one of three fixed sizes, along two separate paths. A border drag
 * goes from BorderDrag::Snap through MoveDraggedEdges to SnapWindowRect, which has ChooseMode pick
 * the size and then rewrites the rectangle around the edges that stay. A stored placement goes
 * through PlanRestoredPlacement, which repairs the rectangle and fits it to the screen. Both take
 * their dimensions from SizeOfMode, and the only state kept is the start of a drag.
 */
#include "app/WindowSizes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Which size a drag asks for, by the thresholds half-way between the three sizes.
struct EdgeRule {
    // A side drag tests only the dimension it moves; the corners test both.
    bool testWidth;
    bool testHeight;
    bool bothNeeded;     // width and height must both be below (a corner of the free sides)
    bool bottomLimited;  // the bottom stays: a window must not reach above the screen
};

int ChooseMode(const EdgeRule& rule, int w, int h, int b) {
    auto below = [&](int wLimit, int hLimit, int bLimit) {
        bool sizeBelow;
        if (rule.testWidth && rule.testHeight) {
            // With bothNeeded one large dimension is enough for the bigger size: 900x700 stays
            // large, because 700 is not below 684 although 900 is below 912.
            sizeBelow = rule.bothNeeded ? (w < wLimit && h < hLimit) : (w < wLimit || h < hLimit);
        } else if (rule.testWidth) {
            sizeBelow = w < wLimit;
        } else {
            sizeBelow = h < hLimit;
        }
        return sizeBelow || (rule.bottomLimited && b < bLimit);
    };
    // 720 and 540 lie midway between small and medium, 912 and 684 between medium and large. The
    // bottom limits 600 and 768 are full heights: a left drag 1000 wide with its bottom at 700
    // gets medium, since 768 would not fit above it. The smaller limits must be tested first.
    if (below(720, 540, 600)) return SIZE_SMALL;
    if (below(912, 684, 768)) return SIZE_MEDIUM;
    return SIZE_LARGE;
}

}  // namespace

SIZE SizeOfMode(int mode) {
    switch (mode) {
        case SIZE_LARGE:
            return SIZE{1024, 768};
        case SIZE_MEDIUM:
            return SIZE{800, 600};
        default:
            return SIZE{640, 480};
    }
}

int LargestModeForScreen(int screenWidth) {
    if (screenWidth >= 1024) return SIZE_LARGE;
    if (screenWidth >= 800) return SIZE_MEDIUM;
    return SIZE_SMALL;
}

int NearestMode(int width, int height) {
    int nearest = SIZE_SMALL;
    int nearestDistance = -1;
    for (int mode : {SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE}) {
        const SIZE size = SizeOfMode(mode);
        const int distance = std::abs(width - size.cx) + std::abs(height - size.cy);
        // The strict comparison leaves a tie with the smaller size: 720x540 is 140 away from both
        // small and medium and gives small.
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = mode;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int SnapWindowRect(UINT edge, RECT& rc) {
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    const int b = rc.bottom;
    EdgeRule rule{};
    bool keepRight = false;   // else the left edge stays
    bool keepBottom = false;  // else the top edge stays
    // Snapping sets both dimensions, so even a side drag must fix a corner: left and top hold the
    // bottom right, right and bottom the top left. A left drag of (100,100)-(1000,800) gives
    // medium, (200,200)-(1000,800).
    switch (edge) {
        case WMSZ_LEFT:
            rule = {true, false, false, true};
            keepRight = keepBottom = true;
            break;
        case WMSZ_RIGHT:
            rule = {true, false, false, false};
            break;
        case WMSZ_TOP:
            rule = {false, true, false, true};
            keepRight = keepBottom = true;
            break;
        case WMSZ_TOPLEFT:
            rule = {true, true, true, true};
            keepRight = keepBottom = true;
            break;
        case WMSZ_TOPRIGHT:
            rule = {true, true, true, true};
            keepBottom = true;
            break;
        case WMSZ_BOTTOM:
            rule = {false, true, false, false};
            break;
        case WMSZ_BOTTOMLEFT:
            rule = {true, true, true, true};
            keepRight = true;
            break;
        case WMSZ_BOTTOMRIGHT:
            rule = {true, true, true, false};
            break;
        default:
            return -1;
    }
    const int mode = ChooseMode(rule, w, h, b);
    const SIZE size = SizeOfMode(mode);
    if (keepRight)
        rc.left = rc.right - size.cx;
    else
        rc.right = rc.left + size.cx;
    if (keepBottom)
        rc.top = rc.bottom - size.cy;
    else
        rc.bottom = rc.top + size.cy;
    return mode;
}

RECT MoveDraggedEdges(const RECT& rc, UINT edge, LONG dx, LONG dy) {
    RECT moved = rc;
    // Each corner code appears in two of these tests, so both of its edges move.
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) moved.left += dx;
    if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT) moved.right += dx;
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) moved.top += dy;
    if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT)
        moved.bottom += dy;
    return moved;
}

int BorderDrag::Snap(UINT edge, POINT pointer, RECT& rc) const {
    if (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT) return -1;
    // Starts from m_start every time and never reads the incoming rc. From 640 wide, a right drag
    // of 70 stays small and one of 80 reaches 720, medium.
    RECT dragged =
        MoveDraggedEdges(m_start, edge, pointer.x - m_pointer.x, pointer.y - m_pointer.y);
    const int mode = SnapWindowRect(edge, dragged);
    rc = dragged;
    return mode;
}

BOOL PlanRestoredPlacement(const StoredPlacement& stored, int screenWidth, int screenHeight,
                           PlacementPlan& plan) {
    const int sw = screenWidth > 0 ? screenWidth : 640;
    const int sh = screenHeight > 0 ? screenHeight : 480;
    // Top and left are not tested, as -1 is a usable coordinate there. The plan is left untouched
    // on this return.
    if (stored.flags == -1 || stored.showCmd == -1 || stored.bottom == -1 || stored.right == -1) {
        return FALSE;
    }
    plan = PlacementPlan{};
    WINDOWPLACEMENT& wp = plan.placement;
    wp.length = sizeof(wp);
    wp.flags = static_cast<UINT>(stored.flags);
    // The frame starts hidden and this is what first shows it: it must come up visible.
    wp.showCmd = stored.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;

    RECT rc{};
    rc.top = std::min(stored.top, sh);
    rc.left = std::min(stored.left, sw);
    rc.bottom = std::max(stored.bottom, 0);
    rc.right = std::max(stored.right, 0);
    if (rc.right <= rc.left || rc.bottom <= rc.top) {
        // An inverted or empty rectangle: the default place and size.
        rc = RECT{0, 0, 1024, 768};
    }
    const SIZE smallest = SizeOfMode(SIZE_SMALL);
    // One short side is enough: 1000x400 becomes 1024x768, the nearest by summed differences.
    if (rc.right - rc.left < smallest.cx || rc.bottom - rc.top < smallest.cy) {
        // Smaller than any size the window can take: the nearest of them, at the same place.
        const SIZE size = SizeOfMode(NearestMode(rc.right - rc.left, rc.bottom - rc.top));
        rc.right = rc.left + size.cx;
        rc.bottom = rc.top + size.cy;
    }
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    if (w > sw) {
        plan.sizeMode = LargestModeForScreen(sw);
        plan.moveToOrigin = true;
    } else {
        plan.sizeMode = w >= 1024 ? SIZE_LARGE : (w >= 800 ? SIZE_MEDIUM : SIZE_SMALL);
        // Keep the stored size but pull the window wholly onto the screen.
        const int left = std::clamp<int>(rc.left, 0, sw - w);
        // std::clamp needs its lower bound not above the upper one, so a window taller than the
        // screen goes to 0 instead. The width was checked above.
        const int top = h > sh ? 0 : std::clamp<int>(rc.top, 0, sh - h);
        OffsetRect(&rc, left - rc.left, top - rc.top);
    }
    wp.rcNormalPosition = rc;
    return TRUE;
}
