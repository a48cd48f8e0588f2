/*
 * SetCursor returns the pointer it replaces, which the destructor sets again.
 */
#include "platform/framework/WaitCursor.h"

CWaitCursor::CWaitCursor() : m_hcurPrevious(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() { ::SetCursor(m_hcurPrevious); }
