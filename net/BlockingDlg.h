// A modeless dialog that stands in for a modal one: the application's main window is disabled
// while it is up. While its template is not among the resources it cannot be created: Open
// then answers FALSE and leaves the main window enabled.
#pragma once

#include "platform/framework/Framework.h"

class CBlockingDlg : public CDialog {
public:
    CBlockingDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
    ~CBlockingDlg() override { Close(); }

    // Over the main window.
    BOOL Open();
    // Enables the main window again and destroys the dialog.
    void Close();
    BOOL IsOpen() const { return m_hWnd != nullptr; }

private:
    bool m_bMainDisabled = false;
};
