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

// The rule word of Red (side 0) or Yellow (side 1) and the three flags, as the boxes show them.
struct RuleSettings {
    WORD redFlags = 0;
    WORD yellowFlags = 0;
    BOOL hundredStones = FALSE;
    BOOL tengen = FALSE;
    BOOL cancelIllegal = FALSE;
};

void ShowRules(CWnd& dialog, const RuleSettings& rules);
RuleSettings ReadRules(const CWnd& dialog);
