// A Win32 event object owned for the object's lifetime.
#pragma once

#include "platform/framework/Core.h"

class CEvent {
public:
    // Raises the framework's resource exception when the system cannot make the event.
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE,
                    LPCSTR lpszName = nullptr, LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);
    ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    BOOL SetEvent() { return ::SetEvent(m_hObject); }
    BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
    // TRUE when the event was signalled within the time-out.
    BOOL Lock(DWORD dwTimeout = INFINITE);

    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject;
};
