// The chat window and the progress dialog of a long text. The session owns the chat window,
// opens it when text arrives and closes it with the connection; the progress dialog lives only
// while one long text is being sent.
//
// Both are modeless dialogs on their resource templates. The panes' editing and layout and the
// templates themselves come with the network dialogs; while a template is not among the
// resources its dialog cannot be created: Open answers FALSE, received text is not shown and a
// long text goes out without progress.
#pragma once

#include "net/BlockingDlg.h"

class CNChatDlg : public CDialog {
public:
    explicit CNChatDlg(CWnd* pParent = nullptr);

    // Over the application's main window.
    BOOL Open();
    // Destroys the window; the object can open again.
    void Close();
    BOOL IsOpen() const { return m_hWnd != nullptr; }
    // Replaces `length` characters from `start` of the remote pane with `text` (not undoable).
    BOOL ReplaceRemoteText(const CString& text, DWORD start, DWORD length);

    // The Close button and Esc destroy the window instead of ending a modal loop.
    void OnCancel() override { Close(); }
};

class CNSendDlg : public CBlockingDlg {
public:
    explicit CNSendDlg(CWnd* pParent = nullptr);

    void SetRange(int low, int high);
    void SetStep(int step);
    void StepIt();
};
