// The member list a client sends for the materials document, read strictly: it comes from the
// client's last rebuild, but over the wire it is only untrusted JSON.
#pragma once

#include "config-readers.h"
#include "shed-engine.h"

#include <cstddef>
#include <vector>

namespace tc {

// Far above any shed (a large one has a few hundred distinct members), low enough that pricing
// the list stays quick.
inline constexpr std::size_t MAX_MEMBER_RECORDS = 100'000;
inline constexpr int MAX_MEMBER_COUNT = 1'000'000;        // pieces of one member
inline constexpr double MAX_MEMBER_LENGTH_FT = 1'000;     // feet
inline constexpr std::size_t MAX_MEMBER_TEXT_CHARS = 200; // type and size names

// Reads a list of {"type": text, "size": text, "length": feet, "count": whole number}. Refuses
// (RequestRefused 400, naming the index and the field, "members[3].length ...") a value that is
// not a list, more than MAX_MEMBER_RECORDS items, an item that is not an object, a missing field
// or one of the wrong type, a length that is negative or over MAX_MEMBER_LENGTH_FT, a count that
// is not a whole number from 0 to MAX_MEMBER_COUNT, and a name longer than MAX_MEMBER_TEXT_CHARS.
// Other keys of an item are ignored.
std::vector<MemberRecord> readMemberList(const Json& list);

} // namespace tc
