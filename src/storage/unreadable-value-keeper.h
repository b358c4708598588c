// Writes that never lose a stored value the program could not read. Such a value may hold a
// user's designs written by a newer program or damaged in a way a person can still repair, so it
// is copied to a key of its own before anything replaces or removes it.
#pragma once

#include "key-value-store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// The outcome of a guarded write.
struct GuardedWrite {
    enum class Result {
        written,     // the new value is stored (or the key removed)
        notReadable, // the new value would not read back; nothing was written
        copyFailed,  // the unreadable earlier value could not be copied; nothing was written
        writeFailed, // the store refused the write; the earlier value (and any copy) stays
    };
    Result result = Result::written;
    // The key the unreadable earlier value was copied to, when a copy was made ("" otherwise).
    std::string copyKey{};

    bool ok() const { return result == Result::written; }
};

// Tells whether a stored text is one the program can read.
using ValueCheck = std::function<bool(std::string_view stored)>;

// Stores `value` under `key`, or removes the key when `value` is nothing. Before that:
// - `value` must pass `readable`, so the program never writes what it would later refuse;
// - when the key holds a value that fails `readable`, that value is copied first to
//   "{key}_unreadable_{nowMs}" (with "_2", "_3" ... appended while that key is taken). The copy
//   is logged; so is a copy that fails. Other failures are the caller's to report, with the
//   context only it knows.
// `knownReadable`, when given, is a text the caller has just found readable: a stored value equal
// to it is not checked again.
GuardedWrite writeKeepingUnreadable(KeyValueStore& store, std::string_view key,
                                    const std::optional<std::string>& value, const ValueCheck& readable,
                                    std::int64_t nowMs, const std::string* knownReadable = nullptr);

} // namespace tc
