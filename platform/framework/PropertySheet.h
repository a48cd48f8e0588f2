// Wizard property sheets over the common property sheet. A page that refuses activation
// (OnSetActive FALSE) keeps the user on the page they came from; the first page refusing
// leaves the sheet on it with no wizard button, so the user can only cancel.
#pragma once

#include "platform/framework/Dialogs.h"
#include <vector>

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    // TRUE accepts the activation.
    virtual BOOL OnSetActive();
    // 0 goes on to the next (previous) page, -1 stays, a page's template id goes there.
    virtual LRESULT OnWizardNext();
    virtual LRESULT OnWizardBack();
    // TRUE lets the sheet close with ID_WIZFINISH.
    virtual BOOL OnWizardFinish();

    PROPSHEETPAGEA m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    friend class CPropertySheet;
    // Called by the sheet just before it creates the page's window, a child of the sheet:
    // the window is bound to the page object as it is created.
    static UINT CALLBACK PageCallback(HWND, UINT uMsg, LPPROPSHEETPAGEA ppsp);
    LRESULT OnSetActiveNotify();
    UINT TemplateId() const;

    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void SetWizardMode() { m_bWizard = true; }
    // Posted to the sheet: PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH.
    void SetWizardButtons(DWORD dwFlags);
    // ID_WIZFINISH (wizard) or IDOK when finished, IDCANCEL when cancelled, -1 on failure.
    virtual int DoModal();

    PROPSHEETHEADERA m_psh{};

private:
    friend class CPropertyPage;

    std::vector<CPropertyPage*> m_pages;  // not owned
    CPropertyPage* m_pActivePage = nullptr;
    CWnd* m_pParentWnd;
    CString m_strCaption;
    UINT m_nStartPage;
    bool m_bWizard = false;
};
