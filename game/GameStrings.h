// String-table texts the controller shows.
#pragma once

#include "platform/framework/Framework.h"

inline CString LoadText(UINT id) {
    CString s;
    s.LoadString(id);
    return s;
}
