// The controls: an owner-drawn list measured while it is created, drawing its entries and
// reporting a click; a form view built from a template; the slider's range.
#include "UiTestIds.h"
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kItemHeight = 21;

class CTestList : public CListBox {
public:
    int m_nMeasured = 0;
    std::vector<std::string> m_drawn;
    std::vector<int> m_selections;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override {
        ++m_nMeasured;
        lpMeasureItemStruct->itemHeight = kItemHeight;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
        CString strText;
        GetText(static_cast<int>(lpDrawItemStruct->itemID), strText);
        m_drawn.emplace_back(strText);
    }

protected:
    afx_msg void OnSelchange() { m_selections.push_back(GetCurSel()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestList, CListBox)
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT |
                             LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY;

TEST(UiControls, OwnerDrawnListMeasuresDrawsAndReportsAClick) {
    CTestOwnerWnd owner;
    CTestList list;
    // Control id 0, as the move list has: the notifications still reach the list.
    ASSERT_TRUE(list.Create(kListStyle, CRect(0, 0, 200, 150), &owner, 0));
    EXPECT_EQ(list.m_nMeasured, 1);  // during the list's own creation
    EXPECT_EQ(list.GetItemHeight(0), kItemHeight);

    for (const char* text : {"Moves", "D1", "E1"}) list.AddString(text);
    list.m_drawn.clear();
    list.RedrawWindow();
    EXPECT_EQ(list.m_drawn, (std::vector<std::string>{"Moves", "D1", "E1"}));

    const LPARAM ptEntry2 = MAKELPARAM(20, 2 * kItemHeight + kItemHeight / 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ptEntry2);
    list.SendMessage(WM_LBUTTONUP, 0, ptEntry2);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.m_selections, std::vector<int>{2});

    CString strText;
    list.GetText(1, strText);
    EXPECT_STREQ(strText, "D1");
    list.GetText(7, strText);
    EXPECT_STREQ(strText, "");
}

class CTestForm : public CFormView {
public:
    CTestForm() : CFormView(IDD_FORM) {}
    CTestList m_list;
    bool m_bCreated = false;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        if (CFormView::OnCreate(lpCreateStruct) == -1) return -1;
        m_bCreated = m_list.Create(kListStyle, CRect(0, 0, 80, 200), this, 0) != FALSE;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestForm, CFormView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(UiControls, FormViewIsAChildBuiltFromItsTemplate) {
    CTestOwnerWnd owner;
    auto* pForm = new CTestForm;  // a view frees itself when its window goes
    ASSERT_TRUE(pForm->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(5, 6, 125, 206),
                              &owner, AFX_IDW_PANE_FIRST, nullptr));
    EXPECT_TRUE(pForm->m_bCreated);
    EXPECT_EQ(pForm->m_list.m_nMeasured, 1);
    EXPECT_TRUE(pForm->GetStyle() & WS_CHILD);
    EXPECT_EQ(pForm->GetParent(), &owner);
    EXPECT_EQ(pForm->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_NE(pForm->GetDlgItem(IDC_FORM_LABEL), nullptr);
    CRect rect;
    pForm->GetWindowRect(&rect);
    owner.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(5, 6, 125, 206));
    pForm->SetScaleToFitSize(CSize(120, 200));
    EXPECT_FALSE(pForm->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    pForm->DestroyWindow();
}

TEST(UiControls, SliderKeepsANegativeRange) {
    CTestOwnerWnd owner;
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 150, 30), &owner, 7));
    slider.SetRange(-50, 0, TRUE);
    EXPECT_EQ(slider.SendMessage(TBM_GETRANGEMIN), -50);
    EXPECT_EQ(slider.SendMessage(TBM_GETRANGEMAX), 0);
    slider.SetPos(-20);
    EXPECT_EQ(slider.GetPos(), -20);

    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 150, 60), &owner, 8));
    progress.SetRange(0, 60);
    progress.SetStep(1);
    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 2);
}

// The thumb's centre in the slider's client area: where it is, and where the position puts
// it (the thumb travels from the channel's left end to its right end, less its own width).
int ThumbCentre(const CSliderCtrl& slider) {
    CRect thumb;
    slider.SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb.CenterPoint().x;
}

int ExpectedThumbCentre(const CSliderCtrl& slider) {
    CRect channel;
    CRect thumb;
    slider.SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    slider.SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const int nMin = static_cast<int>(slider.SendMessage(TBM_GETRANGEMIN));
    const int nMax = static_cast<int>(slider.SendMessage(TBM_GETRANGEMAX));
    const int nTravel = channel.Width() - thumb.Width();
    return channel.left + thumb.Width() / 2 + nTravel * (slider.GetPos() - nMin) / (nMax - nMin);
}

// The thumb is drawn where the position is, whichever of range and position comes first,
// also when a new range leaves the position's value as it was (full volume, 0, in -50..0) and
// when the position set before the range is the one it keeps.
TEST(UiControls, SliderDrawsItsThumbAtItsPosition) {
    struct Case {
        const char* name;
        bool bPosBefore;
        BOOL bRedraw;
        bool bPosAfter;
        int nPos;
    };
    const Case cases[] = {
        {"top, as the sound dialog sets it", true, TRUE, true, 0},
        {"top, position only before the range", true, TRUE, false, 0},
        {"top, position only after the range", false, TRUE, true, 0},
        {"top, range without redraw", false, FALSE, true, 0},
        {"bottom, as the sound dialog sets it", true, TRUE, true, -50},
        {"middle, as the sound dialog sets it", true, TRUE, true, -25},
        {"middle, range without redraw", false, FALSE, true, -25},
    };
    CTestOwnerWnd owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSliderCtrl slider;
        ASSERT_TRUE(
            slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 150, 30), &owner, 7));
        if (c.bPosBefore) slider.SetPos(c.nPos);
        slider.SetRange(-50, 0, c.bRedraw);
        if (c.bPosAfter) slider.SetPos(c.nPos);
        ASSERT_EQ(slider.GetPos(), c.nPos);
        EXPECT_NEAR(ThumbCentre(slider), ExpectedThumbCentre(slider), 3);
    }
}

}  // namespace
