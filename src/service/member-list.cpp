/*
 * Turns the JSON list into member records, or throws at the first thing wrong with it. The list's
 * shape and size are checked first; then each item gets its own reader, which looks up a field,
 * checks its type and then its range. No partial list reaches the caller.
 */
#include "member-list.h"

#include "request-fields.h"
#include "service-replies.h"

#include <cmath>
#include <string>

namespace tc {
namespace {

class ItemReader {
  public:
    // The index counts from 0, so the fourth item is reported as "members[3]".
    ItemReader(const Json& item, std::size_t index)
        : item_(item), name_("members[" + std::to_string(index) + "]") {}

    std::string text(const char* key) const {
        const Json& value = field(key);
        if (!value.is_string()) refuse(key, "must be a string");
        const std::string& text = value.get_ref<const std::string&>();
        if (characterCount(text) > MAX_MEMBER_TEXT_CHARS)
            refuse(key, "is longer than " + std::to_string(MAX_MEMBER_TEXT_CHARS) + " characters");
        return text;
    }

    double length(const char* key) const {
        const Json& value = field(key);
        // Booleans are no numbers here, whatever nlohmann would convert them to.
        if (!value.is_number()) refuse(key, "must be a number of feet");
        const double feet = value.get<double>();
        // The finite test is needed for NaN, which would pass both comparisons.
        if (!std::isfinite(feet) || feet < 0 || feet > MAX_MEMBER_LENGTH_FT)
            refuse(key,
                   "must be from 0 to " + std::to_string(static_cast<int>(MAX_MEMBER_LENGTH_FT)) + " ft");
        return feet;
    }

    int count(const char* key) const {
        const Json& value = field(key);
        if (!value.is_number()) refuse(key, "must be a whole number");
        // Read as a double so that a whole number written 3.0 counts as 3, while 2.5 differs from
        // its floor, 2, and is refused.
        const double count = value.get<double>();
        if (!std::isfinite(count) || count != std::floor(count)) refuse(key, "must be a whole number");
        // Must come before the cast: converting a double outside int's range is undefined
        // behaviour.
        if (count < 0 || count > MAX_MEMBER_COUNT)
            refuse(key, "must be from 0 to " + std::to_string(MAX_MEMBER_COUNT));
        return static_cast<int>(count);
    }

  private:
    const Json& field(const char* key) const {
        const auto found = item_.find(key);
        if (found == item_.end()) throw RequestRefused(400, name_ + " has no \"" + key + "\"");
        return *found;
    }

    [[noreturn]] void refuse(const char* key, const std::string& why) const {
        throw RequestRefused(400, name_ + "." + key + " " + why);
    }

    // A reference, not a copy: the item must outlive its reader, as it does in the loop of
    // readMemberList.
    const Json& item_;
    std::string name_;
};

} // namespace

std::vector<MemberRecord> readMemberList(const Json& list) {
    if (!list.is_array()) throw RequestRefused(400, "\"members\" must be a list");
    // Checked before the reserve, so a client's list cannot size the allocation beyond the limit.
    if (list.size() > MAX_MEMBER_RECORDS)
        throw RequestRefused(400,
                             "\"members\" has more than " + std::to_string(MAX_MEMBER_RECORDS) + " items");
    std::vector<MemberRecord> members;
    members.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        if (!item.is_object())
            throw RequestRefused(400, "members[" + std::to_string(i) + "] must be an object");
        const ItemReader read(item, i);
        // Braced initialisers run in order, so an item with several bad fields is refused for the
        // first of type, size, length and count.
        members.push_back({.type = read.text("type"),
                           .size = read.text("size"),
                           .length = read.length("length"),
                           .count = read.count("count")});
    }
    return members;
}

} // namespace tc
