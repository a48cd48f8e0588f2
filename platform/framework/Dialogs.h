// Dialogs built from DIALOG resources, with data exchange between a dialog's controls and its
// members; the wizard sheet and pages, the form view, the file dialog and small helpers come
// along so that the umbrella header brings them all.
#pragma once

#include "platform/framework/Core.h"
#include "platform/framework/Wnd.h"

// One transfer between a dialog's controls and its members: towards the members when
// m_bSaveAndValidate is TRUE, towards the controls otherwise.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    // The control's window; a missing control raises the framework's resource exception.
    HWND PrepareCtrl(int nIDC);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds the control object to the dialog's control (once).
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// A check box or radio button's state: 0 unchecked, 1 checked, 2 indeterminate.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A trackbar's position.
void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: the window stays until DestroyWindow. FALSE when it cannot be created.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Modal: owned by the parent's top-level window, else by the main window; answers the
    // EndDialog result, or -1 when the dialog cannot be created.
    virtual int DoModal();
    void EndDialog(int nResult);

    // Checks one button of the group from the first to the last id and clears the others.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool m_bModal = false;
};

#include "platform/framework/PropertySheet.h"
#include "platform/framework/FormView.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/FileFind.h"
#include "platform/framework/WaitCursor.h"
#include "platform/framework/Event.h"
