// The framework's per-thread state: the message being handled, the creation hook and the map
// from window handles to their objects.
#pragma once

#include "platform/framework/Wnd.h"
#include <unordered_map>
#include <vector>

struct AFX_THREAD_STATE {
    MSG m_lastSentMsg{};
    CWnd* m_pWndInit = nullptr;
    HHOOK m_hHookCbt = nullptr;
    std::unordered_map<HWND, CWnd*> m_permanentWnds;
    std::vector<void (*)()> m_tempCleaners;
};

AFX_THREAD_STATE* AfxGetThreadState();
