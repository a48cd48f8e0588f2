/*
 * Fills the About box as it opens and shows the web page when its button is pressed. OnInitDialog
 * builds the executable's file name, ReadModuleVersionText turns that module's version resource
 * into text through CFileVersionInfo, and ProductText puts the text into the product string loaded
 * from the resources. The two free functions keep no state and don't touch the dialog.
 */
#include "app/AboutDlg.h"

#include <shellapi.h>

#include "app/DialogIds.h"
#include "app/FileVersionInfo.h"
#include "res/resource.h"

namespace {
// The maker's web page, shown on the button and opened by it.
constexpr const char* kWebAddress = "http://www.mindcrafters.example/";
}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_BN_CLICKED(IDC_ABOUT_WEBLINK, OnWebLink)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_QDP_ABOUTBOX, nullptr) {}
CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

CString ReadModuleVersionText(LPCTSTR lpszModuleName) {
    CFileVersionInfo info;
    // The failure text is displayed in place of a version, so the caller needs no error path.
    if (!info.Load(lpszModuleName)) return CString("not found");
    const VS_FIXEDFILEINFO& fixed = info.FixedInfo();
    CString text;
    text.Format("%u.%u.%u.%u", static_cast<unsigned>(HIWORD(fixed.dwFileVersionMS)),
                static_cast<unsigned>(LOWORD(fixed.dwFileVersionMS)),
                static_cast<unsigned>(HIWORD(fixed.dwFileVersionLS)),
                static_cast<unsigned>(LOWORD(fixed.dwFileVersionLS)));
    return text;
}

std::string ProductText(const std::string& format, const std::string& version) {
    // The text comes from the resources: only its one "%s" is filled, never used as a format.
    std::string text = format;
    const size_t at = text.find("%s");
    // A format without "%s" comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, version);
    return text;
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString module = AfxGetApp()->m_pszExeName;
    // m_pszExeName has no extension, and LoadLibrary would take a name without one for a .DLL.
    module += ".EXE";
    CString format;
    format.LoadString(IDS_ABOUT_PRODUCT);
    if (CWnd* text = GetDlgItem(IDC_ABOUT_PRODUCT)) {
        text->SetWindowText(ProductText(static_cast<LPCTSTR>(format),
                                        static_cast<LPCTSTR>(ReadModuleVersionText(module)))
                                .c_str());
    }
    if (CWnd* button = GetDlgItem(IDC_ABOUT_WEBLINK)) button->SetWindowText(kWebAddress);
    return TRUE;
}

void CAboutDlg::OnWebLink() {
    ::ShellExecute(nullptr, "open", kWebAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
