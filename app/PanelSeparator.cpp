#include "app/PanelSeparator.h"

BEGIN_MESSAGE_MAP(CPanelSeparator, CStatic)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// The frame styles paint their frame and leave the rest to the background, which neither the
// control nor the panel under it erases.
BOOL CPanelSeparator::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    ::FillRect(pDC->m_hDC, &client, ::GetSysColorBrush(COLOR_3DFACE));
    return TRUE;
}
