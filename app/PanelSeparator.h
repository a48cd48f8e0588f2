// A thin separator of the side panel: the template's frame control, which draws only its frame,
// given a painted inside, so that nothing of what was there before shows through it.
#pragma once

#include "platform/framework/Framework.h"

class CPanelSeparator : public CStatic {
protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
