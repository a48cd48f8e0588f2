// The chat window and the progress dialog of a long text. The session owns the chat window,
// opens it when text arrives or on the Message Window command and closes it with the
// connection; the progress dialog lives only while one long text is being sent.
//
// What the local player types in the upper pane shows, keystroke by keystroke, in the lower
// pane of the other copy: each change of the local text goes out as the one replacement that
// turns the text sent before into the new one.
#pragma once

#include <string>

#include "net/BlockingDlg.h"

class CNSession;

class CNChatDlg : public CDialog {
public:
    explicit CNChatDlg(CNSession& session, CWnd* pParent = nullptr);

    // Modeless over the application's main window.
    BOOL Open();
    // Destroys the window; the object can open again, and what was sent stays known.
    void Close();
    // Opens the window when it is closed, else closes it.
    BOOL Toggle();
    BOOL IsOpen() const { return m_hWnd != nullptr; }
    // Replaces `length` characters from `start` of the remote pane with `text` (not undoable).
    // The range is cut to the pane and the text to the room the pane has.
    BOOL ReplaceRemoteText(const CString& text, DWORD start, DWORD length);

protected:
    // Opens where it covers neither the main window's menu bar nor its toolbar.
    BOOL OnInitDialog() override;
    // The Close button and Esc destroy the window instead of ending a modal loop.
    void OnCancel() override { Close(); }

    afx_msg void OnChangeLocalEdit();
    // The panes share the height; the labels and the Close button stay centred in their bands.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceOutOfTheWay();
    CWnd* GetLocalEdit() const;
    CWnd* GetRemoteEdit() const;
    CWnd* GetRemoteLabel() const;
    CWnd* GetCloseButton() const;

    CNSession& m_session;
    // The local text as the peer's remote pane last learnt it, kept while the window is closed.
    std::string m_sentText;
};

class CNSendDlg : public CBlockingDlg {
public:
    explicit CNSendDlg(CWnd* pParent = nullptr);

    void SetRange(int low, int high);
    // The bar repaints at once: the sender sets it once in a while, not for every character.
    void SetPos(int position);
};
