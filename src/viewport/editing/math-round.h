// Rounding to whole numbers as the inspector's values have always been rounded.
#pragma once

#include <cmath>

namespace tc {

// JavaScript's Math.round: halves go up, also below zero (-2.5 gives -2).
inline double mathRound(double value) {
    return std::floor(value + 0.5);
}

} // namespace tc
