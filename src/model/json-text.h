// Record text exactly as JavaScript's JSON.stringify writes it, so that undo snapshots, stored
// designs, links and service requests read the same as those of every other client.
#pragma once

#include "config-readers.h"

#include <string>

namespace tc {

// A number as JavaScript's Number#toString writes it: shortest round-trip digits, "10" not "10.0",
// "1e+21", "1e-7", "0.00001", "0" for -0. NaN and infinities give "NaN", "Infinity", "-Infinity".
std::string jsNumberText(double value);

// JSON.stringify(value) when indent is 0, JSON.stringify(value, null, indent) otherwise.
// Non-finite numbers are written as null, as JSON.stringify does.
std::string toJsonText(const Json& value, int indent = 0);

// JavaScript's Number#toFixed(digits): halves round away from zero; from 1e21 up, jsNumberText.
std::string jsToFixed(double value, int digits);

// Texts shown to the user never use exponent form. The shortest round-trip digits written out in
// plain decimal ("1000000000000000000000", "0.0000001"); NaN and the infinities as jsNumberText.
std::string plainNumberText(double value);

// `digits` decimals (0 to 100) in plain decimal at any magnitude, halves rounding away from zero.
std::string plainFixedText(double value, int digits);

} // namespace tc
