// What the process holds at one moment: GDI objects, windows, heap and committed memory, each read
// in a way that also works under Wine (where GetGuiResources answers 0 and the memory counters give
// no private usage).
#pragma once

#include <windows.h>

#include <array>

struct ProcessUsage {
    // Live GDI objects by type (the index is GetObjectType's answer, OBJ_PEN to OBJ_COLORSPACE).
    std::array<long, OBJ_COLORSPACE + 1> gdiByType{};
    long gdi = 0;
    long windows = 0;      // the process's windows, top-level, child and message-only
    SIZE_T heapBytes = 0;  // bytes in use in all the process's heaps
    long heapBlocks = 0;
    SIZE_T committedBytes = 0;  // the private usage, or under Wine the page-file usage
};

ProcessUsage MeasureProcessUsage();

// The name of a GDI object type for the figures ("bitmap", "dc", ...).
const char* GdiTypeName(int type);
