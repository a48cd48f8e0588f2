// A three-page wizard walked forward and back by the sheet's own buttons: pages refusing to
// be left, to be shown and to finish, and a first page that refuses leaving only Cancel.
#include "UiTestIds.h"
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <deque>
#include <string>
#include <vector>

namespace {

// Presses the sheet's buttons one after the other, each once the previous one has had its
// effect, and records what the pages saw.
struct WizardScript {
    std::deque<int> presses;  // PSBTN_*
    std::vector<std::string> log;
    HWND hWndSheet = nullptr;

    void PressNext() {
        if (presses.empty()) return;
        ::PostMessageA(hWndSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(presses.front()), 0);
        presses.pop_front();
    }
};

class CTestPage : public CPropertyPage {
public:
    CTestPage(UINT nIDTemplate, const char* pszName, DWORD dwButtons, WizardScript& script)
        : CPropertyPage(nIDTemplate), m_name(pszName), m_dwButtons(dwButtons), m_script(script) {}

    int m_nRefuseShow = 0;    // activations still to refuse
    int m_nRefuseNext = 0;    // Next presses still to refuse
    int m_nRefuseFinish = 0;  // Finish presses still to refuse

protected:
    BOOL OnSetActive() override {
        m_script.hWndSheet = ::GetParent(m_hWnd);
        if (m_nRefuseShow > 0) {
            --m_nRefuseShow;
            m_script.log.push_back(m_name + "-");
            return FALSE;
        }
        m_script.log.push_back(m_name + "+");
        if (auto* pSheet = dynamic_cast<CPropertySheet*>(GetParent()))
            pSheet->SetWizardButtons(m_dwButtons);
        else
            m_script.log.push_back("no sheet object");
        m_script.PressNext();
        return TRUE;
    }
    LRESULT OnWizardNext() override {
        if (m_nRefuseNext > 0) {
            --m_nRefuseNext;
            m_script.log.push_back(m_name + ":stay");
            m_script.PressNext();
            return -1;
        }
        return 0;
    }
    BOOL OnWizardFinish() override {
        if (m_nRefuseFinish > 0) {
            --m_nRefuseFinish;
            m_script.log.push_back(m_name + ":not yet");
            m_script.PressNext();
            return FALSE;
        }
        m_script.log.push_back(m_name + ":finish");
        return TRUE;
    }

private:
    std::string m_name;
    DWORD m_dwButtons;
    WizardScript& m_script;
};

// The three pages of one wizard, the first of the given kind.
template <class FirstPage>
struct ThreePageWizard {
    WizardScript script;
    FirstPage page1{IDD_PAGE1, "p1", PSWIZB_NEXT, script};
    CTestPage page2{IDD_PAGE2, "p2", PSWIZB_BACK | PSWIZB_NEXT, script};
    CTestPage page3{IDD_PAGE3, "p3", PSWIZB_BACK | PSWIZB_FINISH, script};
    CPropertySheet sheet{"Wizard"};

    ThreePageWizard() {
        sheet.AddPage(&page1);
        sheet.AddPage(&page2);
        sheet.AddPage(&page3);
        sheet.SetWizardMode();
    }
};

TEST(UiWizard, WalksForwardAndBackThroughRefusalsToFinish) {
    CTestOwnerWnd owner;
    ThreePageWizard<CTestPage> wizard;
    WizardScript& script = wizard.script;
    CPropertySheet& sheet = wizard.sheet;
    script.presses = {PSBTN_NEXT, PSBTN_BACK, PSBTN_NEXT,   PSBTN_NEXT,
                      PSBTN_NEXT, PSBTN_NEXT, PSBTN_FINISH, PSBTN_FINISH};
    wizard.page2.m_nRefuseNext = 1;
    wizard.page3.m_nRefuseShow = 1;
    wizard.page3.m_nRefuseFinish = 1;

    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    // A page that refuses to be shown sends the user back to the page they came from.
    const std::vector<std::string> expected = {"p1+", "p2+", "p1+", "p2+",        "p2:stay",
                                               "p3-", "p2+", "p3+", "p3:not yet", "p3:finish"};
    EXPECT_EQ(script.log, expected);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(wizard.page1.m_hWnd, nullptr);
}

// What the refused first page leaves enabled, read while the sheet is up.
struct ButtonsSeen {
    HWND hWndSheet = nullptr;
    BOOL bNext = TRUE;
    BOOL bBack = TRUE;
    BOOL bFinish = TRUE;
    bool bChecked = false;
} g_seen;

void CALLBACK InspectAndCancel(HWND hWnd, UINT, UINT_PTR nIDEvent, DWORD) {
    ::KillTimer(hWnd, nIDEvent);
    const HWND hWndSheet = g_seen.hWndSheet;
    const auto enabled = [&](int nID) {
        const HWND hWndButton = ::GetDlgItem(hWndSheet, nID);
        return hWndButton && ::IsWindowVisible(hWndButton) && ::IsWindowEnabled(hWndButton);
    };
    g_seen.bNext = enabled(ID_WIZNEXT);
    g_seen.bBack = enabled(ID_WIZBACK);
    g_seen.bFinish = enabled(ID_WIZFINISH);
    g_seen.bChecked = true;
    ::PostMessageA(hWndSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

class CRefusingFirstPage : public CTestPage {
public:
    using CTestPage::CTestPage;

protected:
    BOOL OnSetActive() override {
        g_seen.hWndSheet = ::GetParent(m_hWnd);
        ::SetTimer(m_hWnd, 1, 200, InspectAndCancel);
        return CTestPage::OnSetActive();
    }
};

TEST(UiWizard, FirstPageRefusingLeavesOnlyCancel) {
    CTestOwnerWnd owner;
    ThreePageWizard<CRefusingFirstPage> wizard;
    WizardScript& script = wizard.script;
    CPropertySheet& sheet = wizard.sheet;
    wizard.page1.m_nRefuseShow = 1;

    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(script.log, std::vector<std::string>{"p1-"});
    ASSERT_TRUE(g_seen.bChecked);
    EXPECT_FALSE(g_seen.bNext);
    EXPECT_FALSE(g_seen.bBack);
    EXPECT_FALSE(g_seen.bFinish);
}

}  // namespace
