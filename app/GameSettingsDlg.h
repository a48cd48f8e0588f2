// Game Settings: how move numbers are shown on the counters.
#pragma once

#include "platform/framework/Framework.h"

class CGameSettingsDlg : public CDialog {
public:
    explicit CGameSettingsDlg(CWnd* pParent = nullptr);
    ~CGameSettingsDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
