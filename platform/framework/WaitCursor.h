// Shows the hourglass for the lifetime of the object and puts the previous pointer back.
#pragma once

#include "platform/framework/Core.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_hcurPrevious;
};
