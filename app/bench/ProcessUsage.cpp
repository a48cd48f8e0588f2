#include "app/bench/ProcessUsage.h"

#include <psapi.h>

#include <algorithm>

namespace {

// The handle table's index is a handle's low word; a handle whose high word is 0 matches the
// entry of any generation, so asking every index finds every live object.
void CountGdiObjects(ProcessUsage& usage) {
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
        const DWORD type = ::GetObjectType(reinterpret_cast<HGDIOBJ>(index));
        if (type == 0 || type > OBJ_COLORSPACE) continue;
        ++usage.gdiByType[type];
        ++usage.gdi;
    }
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM lParam) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId()) ++*reinterpret_cast<long*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountOwnTree(HWND window, LPARAM lParam) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId()) return TRUE;
    ++*reinterpret_cast<long*>(lParam);
    ::EnumChildWindows(window, CountOwnWindow, lParam);
    return TRUE;
}

long CountWindows() {
    long count = 0;
    ::EnumWindows(CountOwnTree, reinterpret_cast<LPARAM>(&count));
    // Message-only windows are not the desktop's children; they are listed under HWND_MESSAGE.
    for (HWND window = ::FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = ::FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
        CountOwnTree(window, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

void CountHeapUse(ProcessUsage& usage) {
    // A fixed array: the walk must not allocate from the heaps it walks.
    HANDLE heaps[64];
    const DWORD listed = std::min<DWORD>(::GetProcessHeaps(64, heaps), 64);
    for (DWORD i = 0; i < listed; ++i) {
        const bool locked = ::HeapLock(heaps[i]) != 0;
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heaps[i], &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) == 0) continue;
            usage.heapBytes += entry.cbData;
            ++usage.heapBlocks;
        }
        if (locked) ::HeapUnlock(heaps[i]);
    }
}

// Wine reports no private usage; the page-file usage stands for the committed memory there.
SIZE_T CommittedBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(),
                           reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

}  // namespace

ProcessUsage MeasureProcessUsage() {
    ProcessUsage usage;
    CountGdiObjects(usage);
    usage.windows = CountWindows();
    CountHeapUse(usage);
    usage.committedBytes = CommittedBytes();
    return usage;
}

const char* GdiTypeName(int type) {
    static const char* const kNames[] = {"?",
                                         "pen",
                                         "brush",
                                         "dc",
                                         "metafile dc",
                                         "palette",
                                         "font",
                                         "bitmap",
                                         "region",
                                         "metafile",
                                         "memory dc",
                                         "extended pen",
                                         "enhanced metafile dc",
                                         "enhanced metafile",
                                         "colour space"};
    return type >= 0 && type <= OBJ_COLORSPACE ? kNames[type] : "?";
}
