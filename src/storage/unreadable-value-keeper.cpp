/*
 * Guards a single key of the store against losing text that the caller's check rejects. The new
 * value is checked first, then the stored one is read and, if unreadable, copied to a free key.
 * Only after that copy succeeds is the key written or removed. Each early return leaves the key
 * itself untouched.
 */
#include "unreadable-value-keeper.h"

#include "log.h"

namespace tc {

namespace {

// Copies beyond this many in one millisecond mean the store answers nonsense; give up.
constexpr int MAX_COPY_SUFFIX = 100;

std::optional<std::string> freeCopyKey(const KeyValueStore& store, std::string_view key, std::int64_t nowMs) {
    const std::string base = std::string(key) + "_unreadable_" + std::to_string(nowMs);
    for (int suffix = 1; suffix <= MAX_COPY_SUFFIX; ++suffix) {
        // With key "k" and time 5 the candidates are "k_unreadable_5", "k_unreadable_5_2", and so
        // on up to "k_unreadable_5_100".
        std::string candidate = suffix == 1 ? base : base + "_" + std::to_string(suffix);
        if (!store.get(candidate)) return candidate;
    }
    return std::nullopt;
}

} // namespace

GuardedWrite writeKeepingUnreadable(KeyValueStore& store, std::string_view key,
                                    const std::optional<std::string>& value, const ValueCheck& readable,
                                    std::int64_t nowMs, const std::string* knownReadable) {
    GuardedWrite outcome;
    if (value && !readable(*value)) {
        outcome.result = GuardedWrite::Result::notReadable;
        return outcome;
    }

    const std::optional<std::string> current = store.get(key);
    const bool currentIsKnown = current && knownReadable != nullptr && *current == *knownReadable;
    if (current && !currentIsKnown && !readable(*current)) {
        std::optional<std::string> copyKey = freeCopyKey(store, key, nowMs);
        // No free key and a refused copy end the same way, before the write below can destroy the
        // only copy of the value.
        if (!copyKey || !store.set(*copyKey, *current)) {
            logMessage("storage",
                       "not writing " + std::string(key) +
                           ": its unreadable value could not be copied aside, so it is left as it is",
                       LogLevel::Error);
            outcome.result = GuardedWrite::Result::copyFailed;
            return outcome;
        }
        logMessage("storage",
                   "the unreadable value of " + std::string(key) + " (" + std::to_string(current->size()) +
                       " bytes) was copied to " + *copyKey + " before replacing it",
                   LogLevel::Warn);
        // Set before the write, so a caller can still find the copy when the result is
        // writeFailed. The key is moved from here, so the log message has to come first.
        outcome.copyKey = std::move(*copyKey);
    }

    const bool written = value ? store.set(key, *value) : store.remove(key);
    if (!written) outcome.result = GuardedWrite::Result::writeFailed;
    return outcome;
}

} // namespace tc
