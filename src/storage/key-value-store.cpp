/*
 * Keeps the pairs in an ordered map in memory; lookups use the string view directly through
 * std::less<>, while a write makes the strings the map owns.
 */
#include "key-value-store.h"

namespace tc {

std::optional<std::string> MemoryKeyValueStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemoryKeyValueStore::set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemoryKeyValueStore::remove(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    return true;
}

} // namespace tc
