/*
 * Creates a Win32 event or throws, so each fully constructed object holds a handle for Lock to
 * wait on and the destructor to close.
 */
#include "platform/framework/Event.h"
#include "platform/framework/Exception.h"

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCSTR lpszName,
               LPSECURITY_ATTRIBUTES lpsaAttribute)
    : m_hObject(::CreateEventA(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName)) {
    if (!m_hObject) AfxThrowResourceException();
}

CEvent::~CEvent() { ::CloseHandle(m_hObject); }

BOOL CEvent::Lock(DWORD dwTimeout) {
    return ::WaitForSingleObject(m_hObject, dwTimeout) == WAIT_OBJECT_0;
}
