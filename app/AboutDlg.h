// The About box: product name and the running executable's version, and the maker's page.
#pragma once

#include <string>

#include "platform/framework/Framework.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnWebLink();
    DECLARE_MESSAGE_MAP()
};

// The version text "a.b.c.d" of the file version, or "not found".
CString ReadModuleVersionText(LPCTSTR lpszModuleName);

// The About box's product text: the string resource's "%s" replaced by the version text.
std::string ProductText(const std::string& format, const std::string& version);
