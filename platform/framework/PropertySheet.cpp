/*
 * Runs property sheets and wizards on the common-control PropertySheetA, with a C++ object behind
 * the sheet and each page. DoModal hands over copies of the pages' m_psp, whose lParam leads
 * PageCallback back to the page object, and creation hooks tie the windows to the objects. The
 * sheet's notifications reach OnNotify, which calls the page's virtual handlers. Pages must be
 * added before DoModal.
 */
#include "platform/framework/PropertySheet.h"
#include "platform/framework/Module.h"
#include "platform/framework/UiDialogSupport.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT uMsg, LPPROPSHEETPAGEA ppsp) {
    if (uMsg == PSPCB_CREATE) {
        auto* pPage = reinterpret_cast<CPropertyPage*>(ppsp->lParam);
        AfxHookWindowCreate(pPage, pPage->m_pSheet ? pPage->m_pSheet->m_hWnd : nullptr, WC_DIALOG);
    }
    return TRUE;
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(MAKEINTRESOURCEA(nIDTemplate), nIDCaption) {
    m_nIDHelp = nIDTemplate;
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption) : CDialog(lpszTemplateName) {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_USECALLBACK;
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = AfxUiDialogProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_psp.pfnCallback = PageCallback;
    if (nIDCaption && m_strCaption.LoadString(nIDCaption)) {
        m_psp.dwFlags |= PSP_USETITLE;
        // This points into m_strCaption's buffer, so the caption must not change afterwards.
        m_psp.pszTitle = m_strCaption;
    }
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

UINT CPropertyPage::TemplateId() const {
    return IS_INTRESOURCE(m_lpszTemplateName)
               ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(m_lpszTemplateName))
               : 0;
}

// Returning a template id makes the sheet show that page instead. If page 102 refuses and 101 was
// active, 101 is returned; should 101 now refuse too, it is itself the previous page and stays, so
// the two do not bounce.
LRESULT CPropertyPage::OnSetActiveNotify() {
    CPropertyPage* const pPrevious = m_pSheet->m_pActivePage;
    if (OnSetActive()) {
        m_pSheet->m_pActivePage = this;
        return 0;
    }
    // The common sheet would skip on to the page beyond; send the user back instead.
    if (pPrevious && pPrevious != this && pPrevious->TemplateId())
        return static_cast<LRESULT>(pPrevious->TemplateId());
    // There is nowhere to go back to: the page is shown although it refused, with the wizard
    // buttons off.
    m_pSheet->m_pActivePage = this;
    m_pSheet->SetWizardButtons(0);
    return 0;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (!m_pSheet || pNMHDR->hwndFrom != m_pSheet->m_hWnd)
        return CDialog::OnNotify(wParam, lParam, pResult);
    switch (pNMHDR->code) {
        case PSN_SETACTIVE:
            *pResult = OnSetActiveNotify();
            break;
        case PSN_WIZNEXT:
            *pResult = OnWizardNext();
            break;
        case PSN_WIZBACK:
            *pResult = OnWizardBack();
            break;
        case PSN_WIZFINISH:
            *pResult = OnWizardFinish() ? 0 : 1;  // non-zero keeps the sheet open
            break;
        default:
            return CDialog::OnNotify(wParam, lParam, pResult);
    }
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *pResult);
    // A dialog procedure's return value says only that the message was handled, so the answer has
    // to be in DWLP_MSGRESULT before this.
    return TRUE;
}

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption), m_nStartPage(iSelectPage) {}

CPropertySheet::~CPropertySheet() {
    // The sheet does not own its pages, but they must still exist here since their back pointers
    // are cleared.
    for (CPropertyPage* pPage : m_pages) pPage->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
}

// Posted, not sent, so that a call made during PSN_SETACTIVE takes effect after the sheet has
// dealt with that notification.
void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

int CPropertySheet::DoModal() {
    AfxUiInitCommonControls();
    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* pPage : m_pages) {
        pPage->m_psp.hInstance = AfxGetResourceHandle();
        pages.push_back(pPage->m_psp);
    }
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | (m_bWizard ? PSH_WIZARD : 0);
    m_psh.hwndParent = AfxUiModalOwner(m_pParentWnd);
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(pages.size());
    // An out-of-range start falls back to the first page: 5 with 3 pages becomes 0.
    m_psh.nStartPage = m_nStartPage < pages.size() ? m_nStartPage : 0;
    m_psh.ppsp = pages.data();

    m_pActivePage = nullptr;
    // PropertySheetA creates the window itself, so the hook must be set before the call and
    // removed after it.
    AfxHookWindowCreate(this, m_psh.hwndParent, WC_DIALOG);
    const INT_PTR nResult = ::PropertySheetA(&m_psh);
    AfxUnhookWindowCreate();
    m_pActivePage = nullptr;
    // A positive result counts as accepted, 0 is cancel, and a negative one is failure, passed on
    // as -1.
    if (nResult > 0) return m_bWizard ? ID_WIZFINISH : IDOK;
    return nResult == 0 ? IDCANCEL : -1;
}
