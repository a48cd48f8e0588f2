// The three window sizes: snapping a dragged border and placing a stored window on the screen.
// Plain functions over Win32 rectangles, so the tables can be checked without a window.
#pragma once

#include <windows.h>

// The main frame's size class.
enum SizeMode : int {
    SIZE_SMALL = 0,   // 640x480
    SIZE_MEDIUM = 1,  // 800x600
    SIZE_LARGE = 2,   // 1024x768
};

// Snaps the proposed window rectangle (screen coordinates) to 640x480, 800x600 or 1024x768
// for the dragged edge (WMSZ_LEFT 1 ... WMSZ_BOTTOMRIGHT 8), keeping the corner opposite to it.
// Returns the chosen SizeMode, or -1 (rectangle unchanged) for an edge code outside 1 to 8.
int SnapWindowRect(UINT edge, RECT& rc);

// The rectangle with the edges that a drag of `edge` (WMSZ_LEFT 1 ... WMSZ_BOTTOMRIGHT 8) moves
// moved by dx across and dy down.
RECT MoveDraggedEdges(const RECT& rc, UINT edge, LONG dx, LONG dy);

// A drag of the window's border, from the window's rectangle and the pointer where it began.
// The size follows the pointer's whole travel, not the rectangle the last step left: Wine's
// sizing loop builds each proposed rectangle from the one the program snapped the step before,
// so a window snapped back at each small step of a slow drag would never grow.
class BorderDrag {
public:
    BorderDrag(const RECT& window, POINT pointer) : m_start(window), m_pointer(pointer) {}

    // Sets rc to the start rectangle with the edges that `edge` names (WMSZ_LEFT 1 ...
    // WMSZ_BOTTOMRIGHT 8) moved by the pointer's travel to `pointer`, snapped as
    // SnapWindowRect snaps it. Returns the chosen SizeMode, or -1 (rc unchanged) for an edge
    // code outside 1 to 8.
    int Snap(UINT edge, POINT pointer, RECT& rc) const;

private:
    RECT m_start;
    POINT m_pointer;
};

// Width and height of a SizeMode.
SIZE SizeOfMode(int mode);

// The size closest to the given one, by the sum of the differences in width and height; of
// two equally close, the smaller.
int NearestMode(int width, int height);

// The largest of the three sizes whose width fits a screen of the given width.
int LargestModeForScreen(int screenWidth);

// The placement values as stored in the registry.
struct StoredPlacement {
    int flags = 0;
    int showCmd = SW_SHOWNORMAL;
    int top = 0;
    int left = 0;
    int bottom = 768;
    int right = 1024;
};

// What restoring a stored placement does on a screen of the given size.
struct PlacementPlan {
    WINDOWPLACEMENT placement{};  // to apply with SetWindowPlacement
    int sizeMode = 0;
    bool moveToOrigin = false;  // afterwards move to (0, 0) at the size of sizeMode
};

// FALSE when a stored value of -1 says nothing is to be applied. A show command that would
// hide or minimise the window becomes SW_SHOWNORMAL, and an inverted, empty or off-screen
// rectangle is brought back onto the screen, so the restored window is always visible. A stored
// size below 640x480 becomes the nearest of the three sizes.
BOOL PlanRestoredPlacement(const StoredPlacement& stored, int screenWidth, int screenHeight,
                           PlacementPlan& plan);
