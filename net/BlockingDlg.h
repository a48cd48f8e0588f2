// A modeless dialog that stands in for a modal one: the application's main window is disabled
// while it is up. When its window cannot be created, Open answers FALSE and leaves the main
// window enabled.
#pragma once

#include "platform/framework/Framework.h"

class CBlockingDlg : public CDialog {
public:
    CBlockingDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
    ~CBlockingDlg() override { CBlockingDlg::Close(); }

    // Over the main window.
    BOOL Open();
    // Enables the main window again and destroys the dialog. The window that was active when
    // the dialog opened is active again (else its owner is, as usual), so that a player who
    // typed into it before can go on typing.
    virtual void Close();
    BOOL IsOpen() const { return m_hWnd != nullptr; }

protected:
    // Centred over the main window.
    BOOL OnInitDialog() override;

private:
    bool m_bMainDisabled = false;
    HWND m_hWndActiveBefore = nullptr;
};

// For work that runs under a blocking dialog without a message loop: until `deadline` (a
// GetTickCount value; once at least, when it has passed), every window of this thread that
// waits for painting is painted, and what other threads and programs send to the windows is
// answered. Input, commands, timers and every posted message stay queued for the message loop,
// so that nothing else of the program runs in the middle of the work.
void PaintAndAnswerUntil(DWORD deadline);
