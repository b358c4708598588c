// How a shed is named and sized in the name bar, the dropdown and the designs panel when it has no
// name of its own: "{W}x{D} Shed" from its plan size, and the trimming rule for names typed in.
#pragma once

#include "shed-templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

// What stands for a width or depth that is missing, zero, not a number or not finite.
enum class MissingSize {
    // The live design: 10 for the width, 16 for the depth, the sizes the engine falls back to.
    substitute,
    // A saved record or the stored working shed: "?", since nothing about it was ever checked.
    unknown,
};

// The separators of the two size columns: the dropdown writes "12×16", the designs panel "12x16".
inline constexpr std::string_view SIZE_TIMES = "×";
inline constexpr std::string_view SIZE_PLAIN_X = "x";

// "{W}{separator}{D}", each a plain number ("12.5", never exponent form), with `missing` applied.
// A design that is not an object counts as having neither size.
std::string shedSizeText(const ShedConfig& design, MissingSize missing, std::string_view separator);

// The default name "{W}x{D} Shed": "10x16 Shed", "12.5x16 Shed", "?x16 Shed" for a record without
// a width.
std::string defaultShedName(const ShedConfig& design, MissingSize missing);

// The design's NAME when it is non-empty text, otherwise the default name.
std::string shedNameOrDefault(const ShedConfig& design, MissingSize missing);

// `text` without leading and trailing white space, by the rule of JavaScript's String#trim: ASCII
// white space and line breaks, no-break spaces, the Unicode space separators, U+2028, U+2029 and
// U+FEFF. Bytes that are not UTF-8 are kept as they are.
std::string trimName(std::string_view text);

// `text` as well-formed UTF-8: every byte that does not belong to a well-formed sequence becomes
// U+FFFD, the replacement character. JSON text must be UTF-8, so a name is made so before it is
// stored.
std::string wellFormedName(std::string_view text);

// True when trimName leaves nothing.
bool isBlankName(std::string_view text);

// `name` when no name in `taken` equals it, else "{name} (N)" with the least N from 2 that none
// does: no two saved designs share a name. Names compare exactly, as stored; "" stays "".
std::string uniqueDesignName(const std::string& name, const std::vector<std::string>& taken);

} // namespace tc
