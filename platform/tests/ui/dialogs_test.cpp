// Modal and modeless dialogs on a resource template, driven by messages: data exchange both
// ways, OK, Esc and the close box, the owner of a modal dialog and the radio helpers.
#include "UiTestIds.h"
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// The exchange tests put values into this dialog's members, let its controls show them, change the
// controls and check what comes back. DoDataExchange serves both directions: the base OnInitDialog
// fills the controls from the members, and OK or UpdateData(TRUE) reads them back. In the modal
// tests m_script runs inside DoModal, so it has to post whatever ends the dialog. The modeless
// test calls UpdateData and pumps the message queue itself.
class CExchangeDlg : public CDialog {
public:
    explicit CExchangeDlg(CWnd* pParent = nullptr) : CDialog(IDD_EXCHANGE, pParent) {}

    int m_bOn = 0;
    int m_nPos = 0;
    CSliderCtrl m_slider;
    int m_nCancels = 0;
    CRect m_rcAtOK;
    // Runs once the dialog's controls hold the members' values.
    std::function<void(CExchangeDlg&)> m_script;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        // Binds m_slider to the control's window on the first exchange; until then its GetPos has
        // no window to ask.
        DDX_Control(pDX, IDC_SLIDER, m_slider);
        DDX_Check(pDX, IDC_CHECK, m_bOn);
        DDX_Slider(pDX, IDC_SLIDER, m_nPos);
    }
    BOOL OnInitDialog() override {
        // Must come before the script: this call runs the exchange that binds m_slider and loads
        // the controls.
        CDialog::OnInitDialog();
        if (m_script) m_script(*this);
        return TRUE;
    }
    void OnCancel() override {
        ++m_nCancels;
        CDialog::OnCancel();
    }
    void OnOK() override {
        // Taken before the base call ends the dialog, as the window is gone once DoModal returns.
        GetWindowRect(&m_rcAtOK);
        CDialog::OnOK();
    }
};

HWND Item(const CWnd& dlg, int nID) { return ::GetDlgItem(dlg.m_hWnd, nID); }

TEST(UiDialogs, ModalDialogExchangesBothWaysAndEndsWithOK) {
    CTestOwnerWnd owner;
    CExchangeDlg dlg;
    dlg.m_bOn = 1;
    dlg.m_nPos = 30;
    // Neither 99 nor -1 is an expected value, so a script that did not run fails the checks below.
    UINT nShownCheck = 99;
    int nShownPos = -1;
    HWND hWndOwnerSeen = nullptr;
    // The changes are made at once, but the click is posted and waits until OnInitDialog has
    // returned. OK therefore reads the cleared box and 70, taking m_bOn from 1 to 0 and m_nPos
    // from 30 to 70.
    dlg.m_script = [&](CExchangeDlg& d) {
        nShownCheck = d.IsDlgButtonChecked(IDC_CHECK);
        nShownPos = d.m_slider.GetPos();
        hWndOwnerSeen = ::GetWindow(d.m_hWnd, GW_OWNER);
        d.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        ::SendMessageA(Item(d, IDC_SLIDER), TBM_SETPOS, TRUE, 70);
        ::PostMessageA(Item(d, IDOK), BM_CLICK, 0, 0);
    };

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nShownCheck, 1u);
    EXPECT_EQ(nShownPos, 30);
    EXPECT_EQ(hWndOwnerSeen, owner.m_hWnd);  // no parent given: the main window owns it
    CRect rcOwner;
    owner.GetWindowRect(&rcOwner);
    EXPECT_EQ(dlg.m_rcAtOK.CenterPoint(), rcOwner.CenterPoint());  // and it is centred over it
    EXPECT_EQ(dlg.m_bOn, 0);
    EXPECT_EQ(dlg.m_nPos, 70);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_slider.m_hWnd, nullptr);
}

TEST(UiDialogs, EscapeAndCloseBoxCancelWithoutExchange) {
    struct Case {
        const char* name;
        void (*close)(CExchangeDlg&);
    };
    // Escape is posted to the check box, not to the dialog, because a key message goes to a
    // control and the dialog's message loop has to turn it into a cancel.
    const Case cases[] = {
        {"escape",
         [](CExchangeDlg& d) {
             ::PostMessageA(Item(d, IDC_CHECK), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
         }},
        {"close box", [](CExchangeDlg& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExchangeDlg dlg;
        dlg.m_nPos = 10;
        // The controls now differ from the members (checked against 0, 90 against 10), so an
        // exchange on cancel would show in the checks below.
        dlg.m_script = [&](CExchangeDlg& d) {
            d.CheckDlgButton(IDC_CHECK, BST_CHECKED);
            ::SendMessageA(Item(d, IDC_SLIDER), TBM_SETPOS, TRUE, 90);
            c.close(d);
        };
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Both ways of closing must reach OnCancel, and just once.
        EXPECT_EQ(dlg.m_nCancels, 1);
        EXPECT_EQ(dlg.m_bOn, 0);
        EXPECT_EQ(dlg.m_nPos, 10);
    }
}

TEST(UiDialogs, ModelessDialogExchangesAndTakesEscapeFromTheProgramLoop) {
    CTestOwnerWnd owner;
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE, &owner));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(::GetParent(dlg.m_hWnd), owner.m_hWnd);

    dlg.m_bOn = 1;
    dlg.m_nPos = 42;
    // Assigning members does not touch the controls; this copies 1 and 42 into them.
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), 1u);
    EXPECT_EQ(dlg.m_slider.GetPos(), 42);

    ::SendMessageA(Item(dlg, IDC_CHECK), BM_CLICK, 0, 0);
    dlg.m_slider.SetPos(64);
    // The click has cleared the box and the slider stands at 64; the members still hold 1 and 42
    // until this call.
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_bOn, 0);
    EXPECT_EQ(dlg.m_nPos, 64);

    dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO2);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO2), 1u);
    dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO3);
    // A sum of 0 means both other buttons are clear, including the second, which was checked just
    // before.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO1) + dlg.IsDlgButtonChecked(IDC_RADIO2), 0u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO3), 1u);

    ::SetFocus(Item(dlg, IDC_CHECK));
    ::PostMessageA(Item(dlg, IDC_CHECK), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PumpPending();
    EXPECT_EQ(dlg.m_nCancels, 1);
    // Cancelling a modeless dialog only hides it; the window still exists, so DestroyWindow below
    // has something to destroy.
    EXPECT_FALSE(dlg.IsWindowVisible());

    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_slider.m_hWnd, nullptr);

    // The object outlives its window and opens again, its controls bound anew.
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE, &owner));
    // The members kept 0 and 64 from the last UpdateData(TRUE), and creation loads them into the
    // new controls.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), 0u);
    EXPECT_EQ(dlg.m_slider.GetPos(), 64);
    EXPECT_TRUE(dlg.DestroyWindow());
}

// A typed control is had only for a control of that window class; the slider bound by the
// data exchange is its own object, the others temporary ones on the control's window.
TEST(UiDialogs, TypedControlsAreCheckedAgainstTheirWindowClass) {
    CTestOwnerWnd owner;
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE, &owner));
    EXPECT_EQ(dlg.GetDlgItemAs<CSliderCtrl>(IDC_SLIDER), &dlg.m_slider);
    struct Case {
        const char* name;
        CWnd* pFound;
        int nID;  // 0: none must be found
    };
    const Case cases[] = {
        {"edit as an edit", dlg.GetDlgItemAs<CEdit>(IDC_EDIT), IDC_EDIT},
        {"check box as a button", dlg.GetDlgItemAs<CButton>(IDC_CHECK), IDC_CHECK},
        {"edit as a combo box", dlg.GetDlgItemAs<CComboBox>(IDC_EDIT), 0},
        {"slider as a progress bar", dlg.GetDlgItemAs<CProgressCtrl>(IDC_SLIDER), 0},
        {"no such control", dlg.GetDlgItemAs<CEdit>(4321), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.nID == 0) {
            EXPECT_EQ(c.pFound, nullptr);
        } else {
            // ASSERT rather than EXPECT, since the next line dereferences the pointer.
            ASSERT_NE(c.pFound, nullptr);
            EXPECT_EQ(c.pFound->m_hWnd, Item(dlg, c.nID));
        }
    }
    auto* pEdit = dlg.GetDlgItemAs<CEdit>(IDC_EDIT);
    pEdit->SetWindowText("abc");
    // Selects from position 1 up to 2, which is the "b" of "abc".
    pEdit->SetSel(1, 2);
    int nStart = 0;
    int nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 1);
    EXPECT_EQ(nEnd, 2);
    EXPECT_TRUE(dlg.DestroyWindow());
}

TEST(UiDialogs, MissingTemplateFailsCleanly) {
    CDialog dlg(9999);
    // -1 differs from both IDOK and IDCANCEL, so a dialog that could not open is not mistaken for
    // a cancelled one.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(9999));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

}  // namespace
