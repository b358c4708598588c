/*
 * Turns an amount into display text, rounding to whole cents once and then splitting dollars from
 * cents.
 */
#include "money-text.h"

#include <cmath>
#include <cstdio>

namespace tc {

std::string moneyText(double dollars) {
    if (!std::isfinite(dollars)) return "—";
    const double cents = std::round(std::fabs(dollars) * 100);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::floor(cents / 100));
    const std::string whole = digits;
    // The sign depends on the rounded cents, so -0.001 gives "$0.00" without a minus.
    std::string text = dollars < 0 && cents > 0 ? "-$" : "$";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // For 1234 the comma lands at i = 1, with three digits left.
        if (i > 0 && (whole.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(whole[i]);
    }
    std::snprintf(digits, sizeof digits, ".%02d", int(std::fmod(cents, 100)));
    text.append(digits);
    return text;
}

} // namespace tc
