// The rule check boxes that the rules editor and Game Details share: one box per colour for
// each rule bit of a side's rule word, and one box for each of the three rule flags. A box is
// checked exactly when its bit or flag is set.
#pragma once

#include "platform/framework/Framework.h"

// A side's rule bits.
constexpr WORD RULE_OVERLINE_ALLOWED = 1;
constexpr WORD RULE_THREE_THREE_ALLOWED = 2;
constexpr WORD RULE_FOUR_FOUR_ALLOWED = 4;
constexpr WORD RULE_OVERLINE_WINS = 8;

// The rules that the network dialogs carry: the rule words of Yellow (side 1) and Red (side 0)
// and the three flags. Each dialog is one of these, so the members keep their dialog's names.
struct NetRules {
    WORD m_wYellowRuleFlags = 0;
    WORD m_wRedRuleFlags = 0;
    BOOL m_bHundredStonesRule = FALSE;
    BOOL m_bTengenRule = FALSE;
    BOOL m_bCancelIllegal = FALSE;
};

void ShowRules(CWnd& dialog, const NetRules& rules);
NetRules ReadRules(const CWnd& dialog);
