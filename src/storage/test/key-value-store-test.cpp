// The contract every key-value store keeps, run against the memory store and the database.
#include "key-value-store.h"
#include "sqlite-key-value-store.h"
#include "temp-folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tc {
namespace {

// Runs the same tests against two implementations of KeyValueStore, so that code written against
// the interface can use either. A StoreKind pairs a label with a factory; the fixture calls the
// factory with a fresh folder for each test, and the tests see nothing but the interface. A
// further store joins the contract by adding a StoreKind to the list at the end.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)> make;
};

class KeyValueStoreContract : public testing::TestWithParam<StoreKind> {
  protected:
    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the factory gets a finished folder and the store is closed before the folder
    // object goes.
    test::TempFolder folder;
    std::unique_ptr<KeyValueStore> store = GetParam().make(folder.path());
};

// A saved-designs list as large as a user with a few hundred designs would keep.
std::string longJsonText() {
    std::string text = "[";
    for (int i = 0; i < 500; ++i) {
        if (i > 0) text += ",";
        text +=
            R"({"id":"d)" + std::to_string(i) + R"(","name":"Shed )" + std::to_string(i) +
            R"(","config":{"WIDTH":10,"DEPTH":16,"ROOF_PITCH":7.5,"DOORS":[{"wall":"south","x_center_pct":50}]}})";
    }
    return text + "]";
}

TEST_P(KeyValueStoreContract, StoresKeysAndValuesVerbatim) {
    struct Case {
        std::string key;
        std::string value;
    };
    // The values hold quotes, SQL, parameter marks and text beyond ASCII, which would break or
    // change if a store pasted them into a statement. The empty value must come back as "" and not
    // as nullopt, and the empty string is a key like the others.
    const Case cases[] = {
        {"_tc_units", "m"},
        {"_tc_seen", ""},
        {"tc_designs", longJsonText()},
        {"_tc_working_shed",
         "{\"name\":\"Gartenhäuschen für Ørsted — 10′ × 16′ 🏚️\",\"note\":\"日本語\"}"},
        {"analytics_opt_out", "it's \"quoted\"'); DROP TABLE kv; -- %_ \\ ?1 :name @x $y"},
        {"key'); DELETE FROM kv; --", "value under a hostile key"},
        {"ключ 🔑", "unicode key"},
        {"", "empty key"},
    };
    for (const Case& c : cases) EXPECT_TRUE(store->set(c.key, c.value)) << c.key;
    // Read back only after every write, so one key's write cannot hide damage done to another's.
    for (const Case& c : cases) EXPECT_EQ(store->get(c.key), c.value) << c.key;
}

TEST_P(KeyValueStoreContract, ReplacesAndRemovesOneExactKey) {
    // An absent key reads as nullopt. The near misses that follow, in capitals or with a trailing
    // space, catch a store that folds case or trims keys.
    EXPECT_EQ(store->get("_tc_units"), std::nullopt);
    ASSERT_TRUE(store->set("_tc_units", "ft"));
    ASSERT_TRUE(store->set("_TC_UNITS", "in"));
    ASSERT_TRUE(store->set("_tc_units", "m"));
    EXPECT_EQ(store->get("_tc_units"), "m");
    EXPECT_EQ(store->get("_TC_UNITS"), "in");
    EXPECT_EQ(store->get("_tc_units "), std::nullopt);

    EXPECT_TRUE(store->remove("_tc_units"));
    EXPECT_EQ(store->get("_tc_units"), std::nullopt);
    EXPECT_EQ(store->get("_TC_UNITS"), "in");
    EXPECT_TRUE(store->remove("_tc_units")) << "removing an absent key is not a failure";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreContract,
    testing::Values(StoreKind{"memory",
                              [](const std::filesystem::path&) -> std::unique_ptr<KeyValueStore> {
                                  return std::make_unique<MemoryKeyValueStore>();
                              }},
                    StoreKind{"sqlite",
                              [](const std::filesystem::path& folder) {
                                  // The folder is new for each test, so the database starts
                                  // without keys, as the first read of the replace test expects.
                                  OpenedKeyValueStore opened = openKeyValueStore(folder / "store.sqlite3");
                                  // The store is returned even with a warning, so without this
                                  // check a fallback could pass the contract in place of the
                                  // database.
                                  EXPECT_EQ(opened.warning, "");
                                  return std::move(opened.store);
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tc
