// Typed reads of design-record values. A record may hold anything under any key (it can arrive
// from a link or a stored file), so every reader applies its own fallback rule and never throws:
// a value of the wrong type, or a number that is not finite, counts as missing.
#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

using Json = nlohmann::ordered_json;

// The finite number stored at key, or nothing when the key is absent, `record` is not an object,
// or the value is not a number (booleans are not numbers).
std::optional<double> numberAt(const Json& record, std::string_view key);

// The largest magnitude a reader takes unless told otherwise: any finite number.
inline constexpr double ANY_MAGNITUDE = std::numeric_limits<double>::max();

// numberAt, or `fallback` when missing or beyond ±limit. 0 stays 0.
double numberOr(const Json& record, std::string_view key, double fallback, double limit = ANY_MAGNITUDE);

// numberAt, or `fallback` when missing, 0 or beyond ±limit.
double nonZeroOr(const Json& record, std::string_view key, double fallback, double limit = ANY_MAGNITUDE);

// The text at key, or `fallback` when missing, not text, or empty.
std::string textOr(const Json& record, std::string_view key, std::string_view fallback);

// True when the key holds exactly the boolean `value` (absent or any other value gives false).
bool isExactly(const Json& record, std::string_view key, bool value);

// True when the key holds a value that counts as given: anything but null, false, 0 and the empty
// text (absent gives false). The rule of keys whose missing value has a default, such as ROOF_TYPE.
bool isGiven(const Json& record, std::string_view key);

// The list at key, or an empty list when missing or not a list.
const Json& listAt(const Json& record, std::string_view key);

} // namespace tc
