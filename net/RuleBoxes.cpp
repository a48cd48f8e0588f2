/*
 * Carries rule settings between a NetRules value and a dialog's check boxes. One table ties each
 * rule bit to its Red and its Yellow box, and ShowRules and ReadRules both walk it, so the two
 * directions cannot disagree on a bit. The three flags apply to both colours and are handled one
 * by one.
 */
#include "net/RuleBoxes.h"

#include "net/NetDialogIds.h"

namespace {

struct RuleBox {
    int red;
    int yellow;
    WORD bit;
};

constexpr RuleBox RULE_BOXES[] = {
    {IDC_RULE_RED_33, IDC_RULE_YELLOW_33, RULE_THREE_THREE_ALLOWED},
    {IDC_RULE_RED_44, IDC_RULE_YELLOW_44, RULE_FOUR_FOUR_ALLOWED},
    {IDC_RULE_RED_OVERLINE, IDC_RULE_YELLOW_OVERLINE, RULE_OVERLINE_ALLOWED},
    {IDC_RULE_RED_OVERLINE_WINS, IDC_RULE_YELLOW_OVERLINE_WINS, RULE_OVERLINE_WINS},
};

UINT CheckState(bool set) { return set ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

void ShowRules(CWnd& dialog, const NetRules& rules) {
    for (const RuleBox& box : RULE_BOXES) {
        dialog.CheckDlgButton(box.red, CheckState((rules.m_wRedRuleFlags & box.bit) != 0));
        dialog.CheckDlgButton(box.yellow, CheckState((rules.m_wYellowRuleFlags & box.bit) != 0));
    }
    dialog.CheckDlgButton(IDC_RULE_HUNDRED_STONES, CheckState(rules.m_bHundredStonesRule != FALSE));
    dialog.CheckDlgButton(IDC_RULE_TENGEN, CheckState(rules.m_bTengenRule != FALSE));
    dialog.CheckDlgButton(IDC_RULE_CANCEL_ILLEGAL, CheckState(rules.m_bCancelIllegal != FALSE));
}

NetRules ReadRules(const CWnd& dialog) {
    // Everything starts cleared and the loop only adds bits. With just Red's three-three and
    // overline-wins boxes checked, the red word becomes 2 | 8 = 10 and the yellow word stays 0.
    NetRules rules;
    for (const RuleBox& box : RULE_BOXES) {
        if (dialog.IsDlgButtonChecked(box.red) == BST_CHECKED) rules.m_wRedRuleFlags |= box.bit;
        if (dialog.IsDlgButtonChecked(box.yellow) == BST_CHECKED)
            rules.m_wYellowRuleFlags |= box.bit;
    }
    rules.m_bHundredStonesRule = dialog.IsDlgButtonChecked(IDC_RULE_HUNDRED_STONES) == BST_CHECKED;
    rules.m_bTengenRule = dialog.IsDlgButtonChecked(IDC_RULE_TENGEN) == BST_CHECKED;
    rules.m_bCancelIllegal = dialog.IsDlgButtonChecked(IDC_RULE_CANCEL_ILLEGAL) == BST_CHECKED;
    return rules;
}
