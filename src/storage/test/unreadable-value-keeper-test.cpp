// A guarded write never loses a stored value the program could not read: it is copied aside
// first, and when that copy cannot be made, nothing is written at all.
#include "unreadable-value-keeper.h"

#include "failing-store.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Accepts only non-empty, all-lowercase text, so in these tests "old" and "new" count as readable
// while "OLD", "OLD 1" and an empty string do not.
bool isWord(std::string_view text) {
    return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// Each case runs against a fresh store with the time fixed at 77, so a first copy must land under
// exactly "k_unreadable_77".
TEST(UnreadableValueKeeper, WritesAndRemovesKeepingUnreadableValues) {
    struct Case {
        const char* what;
        std::optional<std::string> before; // the value under "k" before the write
        std::optional<std::string> value;  // what is written; nothing removes the key
        std::vector<std::string> failing;  // keys whose writes fail
        GuardedWrite::Result result;
        std::optional<std::string> after;
        std::string copyKey; // "" when no copy is wanted
    };
    // The cases pair a readable or unreadable stored value with a write, a removal or a refused
    // key. "copy refused" fails the copy's own key and "write refused after the copy" fails only
    // "k", which separates the two steps of a guarded write.
    const Case cases[] = {
        {"readable replaced", "old", "new", {}, GuardedWrite::Result::written, "new", ""},
        {"absent written", std::nullopt, "new", {}, GuardedWrite::Result::written, "new", ""},
        {"unreadable copied, then replaced",
         "OLD 1",
         "new",
         {},
         GuardedWrite::Result::written,
         "new",
         "k_unreadable_77"},
        {"unreadable copied, then removed",
         "OLD 1",
         std::nullopt,
         {},
         GuardedWrite::Result::written,
         std::nullopt,
         "k_unreadable_77"},
        {"readable removed", "old", std::nullopt, {}, GuardedWrite::Result::written, std::nullopt, ""},
        {"a value that would not read back", "old", "NEW", {}, GuardedWrite::Result::notReadable, "old", ""},
        {"copy refused", "OLD", "new", {"k_unreadable_77"}, GuardedWrite::Result::copyFailed, "OLD", ""},
        {"write refused after the copy",
         "OLD",
         "new",
         {"k"},
         GuardedWrite::Result::writeFailed,
         "OLD",
         "k_unreadable_77"},
        {"write refused", "old", "new", {"k"}, GuardedWrite::Result::writeFailed, "old", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FailingStore store;
        // The starting value goes in through store.values before the failing keys are named, so a
        // case that refuses "k" still begins with its value there.
        if (c.before) store.values.set("k", *c.before);
        store.failingKeys.insert(c.failing.begin(), c.failing.end());
        const GuardedWrite write = writeKeepingUnreadable(store, "k", c.value, isWord, 77);
        EXPECT_EQ(write.result, c.result);
        EXPECT_EQ(write.ok(), c.result == GuardedWrite::Result::written);
        EXPECT_EQ(store.get("k"), c.after);
        // A copy made before a refused write must still be reported, while a refused copy must
        // leave copyKey empty.
        EXPECT_EQ(write.copyKey, c.copyKey);
        if (!c.copyKey.empty()) {
            EXPECT_EQ(store.get(c.copyKey), c.before) << "the copy holds the exact bytes";
        }
    }
}

// Both "k_unreadable_5" and "k_unreadable_5_2" are taken, so the search has to reach suffix 3 and
// leave the earlier copies untouched.
TEST(UnreadableValueKeeper, CopyTakesAFreeKey) {
    MemoryKeyValueStore store;
    store.set("k", "FIRST");
    store.set("k_unreadable_5", "an earlier copy");
    store.set("k_unreadable_5_2", "another");
    GuardedWrite write = writeKeepingUnreadable(store, "k", "new", isWord, 5);
    EXPECT_EQ(write.copyKey, "k_unreadable_5_3");
    EXPECT_EQ(store.get("k_unreadable_5"), "an earlier copy");
    EXPECT_EQ(store.get("k_unreadable_5_3"), "FIRST");
}

// Wraps isWord in a counter to show when the stored value is checked. The first write passes the
// stored text itself as known, leaving one check, for "new".
TEST(UnreadableValueKeeper, KnownReadableTextIsNotCheckedAgain) {
    MemoryKeyValueStore store;
    store.set("k", "old");
    int checks = 0;
    const ValueCheck counting = [&](std::string_view text) {
        ++checks;
        return isWord(text);
    };
    const std::string known = "old";
    ASSERT_TRUE(writeKeepingUnreadable(store, "k", "new", counting, 1, &known).ok());
    EXPECT_EQ(checks, 1) << "only the new value is checked";

    // The known text no longer matches what the store holds, so it must not vouch for it: the
    // stored text is checked, fails and is copied aside.
    const std::string stale = "older";
    store.set("k", "CHANGED BY ANOTHER COPY");
    GuardedWrite write = writeKeepingUnreadable(store, "k", "newer", counting, 2, &stale);
    EXPECT_EQ(write.copyKey, "k_unreadable_2") << "a value that differs from the known one is checked";
}

} // namespace
} // namespace tc
