/*
 * Each reader looks its key up through valueAt, which turns both a record that is not an object
 * and an absent key into a null pointer, and then applies its own type test. The bounded number
 * readers build on numberAt, so they see only finite numbers.
 */
#include "config-readers.h"

#include <cmath>

namespace tc {

namespace {
// The pointer leads into `record` itself, so it must not be kept beyond the record's life or
// across a change to it.
const Json* valueAt(const Json& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}
} // namespace

std::optional<double> numberAt(const Json& record, std::string_view key) {
    const Json* v = valueAt(record, key);
    if (!v || !v->is_number()) return std::nullopt;
    double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

double numberOr(const Json& record, std::string_view key, double fallback, double limit) {
    auto v = numberAt(record, key);
    // The limit itself is still accepted: with a limit of 1000, -1000 is returned and 1000.5 gives
    // the fallback.
    return v && std::abs(*v) <= limit ? *v : fallback;
}

double nonZeroOr(const Json& record, std::string_view key, double fallback, double limit) {
    auto v = numberAt(record, key);
    return v && *v != 0 && std::abs(*v) <= limit ? *v : fallback;
}

std::string textOr(const Json& record, std::string_view key, std::string_view fallback) {
    const Json* v = valueAt(record, key);
    if (v && v->is_string() && !v->get_ref<const std::string&>().empty()) return v->get<std::string>();
    return std::string(fallback);
}

bool isExactly(const Json& record, std::string_view key, bool value) {
    const Json* v = valueAt(record, key);
    return v && v->is_boolean() && v->get<bool>() == value;
}

bool isGiven(const Json& record, std::string_view key) {
    const Json* v = valueAt(record, key);
    if (!v || v->is_null()) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    if (v->is_string()) return !v->get_ref<const std::string&>().empty();
    // Lists and objects count as given even when they are empty.
    return true;
}

const Json& listAt(const Json& record, std::string_view key) {
    // One shared empty list, so that a reference can be returned when there is nothing in the
    // record to refer to.
    static const Json empty = Json::array();
    const Json* v = valueAt(record, key);
    return v && v->is_array() ? *v : empty;
}

} // namespace tc
