// The framework's per-thread state: the message being handled, the creation hook and the map
// from window handles to their objects.
#pragma once

#include "platform/framework/Wnd.h"
#include <unordered_map>
#include <vector>

struct AFX_THREAD_STATE {
    MSG m_lastSentMsg{};
    // The object waiting for its window, and what tells that window from others made
    // meanwhile: its parent (or owner) and, when given, its class. The hook is installed only
    // while an object waits.
    CWnd* m_pWndInit = nullptr;
    HWND m_hWndParentInit = nullptr;
    LPCSTR m_lpszClassInit = nullptr;
    HHOOK m_hHookCbt = nullptr;
    std::unordered_map<HWND, CWnd*> m_permanentWnds;
    std::vector<void (*)()> m_tempCleaners;
};

AFX_THREAD_STATE* AfxGetThreadState();
