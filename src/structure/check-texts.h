// A check as a builder reads it, in the panel, the inspector and the plan page.
#pragma once

#include "structure-checks.h"

#include <string>

namespace tc {

// "3 ft of 15.5 ft allowed · 19 % · bending": a check's figures in feet (spans are read against the
// span tables, which print feet, whatever the unit setting): its span, then its share.
std::string checkFigures(const MemberCheck& check);
// "3 ft of 15.5 ft allowed" and "19 % · bending", the two halves of checkFigures.
std::string checkSpanText(const MemberCheck& check);
std::string checkShareText(const MemberCheck& check);

// "Pass", "Warning", "Fail".
std::string verdictLabel(Verdict verdict);

} // namespace tc
