/*
 * Builds a check's display strings, composing the full figures from the span and share halves so
 * their wording cannot drift apart.
 */
#include "check-texts.h"

#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

std::string feet(double ft) {
    // Rounds to tenths of a foot: 15.46 becomes 15.5.
    return jsNumberText(std::round(ft * 10) / 10) + " ft";
}

} // namespace

std::string checkSpanText(const MemberCheck& c) {
    return feet(c.spanFt) + " of " + feet(c.allowedSpanFt) + " allowed";
}

std::string checkShareText(const MemberCheck& c) {
    // Whole percents hide small excesses: a ratio of 1.004 shows 100 though its verdict is fail.
    return jsNumberText(std::round(c.ratio * 100)) + " % \u00b7 " + std::string(limitName(c.limit));
}

std::string checkFigures(const MemberCheck& c) {
    return checkSpanText(c) + " \u00b7 " + checkShareText(c);
}

std::string verdictLabel(Verdict verdict) {
    switch (verdict) {
    case Verdict::pass:
        return "Pass";
    case Verdict::warning:
        return "Warning";
    case Verdict::fail:
        return "Fail";
    }
    // Reached only by a value outside the enumerators.
    return "Fail";
}

} // namespace tc
