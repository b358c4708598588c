// The stored price list: what is in force after each kind of import, good, bad or unsaveable.
#include "price-list-store.h"

#include "failing-store.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Boils a whole catalog down to one number, which is enough to tell the lists apart: 4.98 means
// the catalog is in force, 5.5 the dearer list.
double studPrice(const PriceCatalog& prices) {
    return stockPrice(catalogEntry(prices.lumber, "2x4"), 8);
}

TEST(PriceListStore, KeepsTheListInForceUnlessAWholeGoodListIsSaved) {
    struct Case {
        const char* name;
        std::optional<std::string> stored; // before the import
        std::string import;                // "" for none
        bool writeFails;
        std::string error;
        double studAfter; // the 8 ft 2x4's price in force afterwards
    };
    const std::string dearer = "item,length_ft,price\n2x4,8,5.5\n";
    const std::vector<Case> cases = {
        {"nothing stored: the catalog", std::nullopt, "", false, "", 4.98},
        {"a good list comes into force", std::nullopt, dearer, false, "", 5.5},
        {"a bad row keeps the list stored before", dearer, "item,length_ft,price\n2x4,8,6\n2x4,8,x\n", false,
         "line 3: the price \"x\" is not a number", 5.5},
        {"a failed write keeps the catalog", std::nullopt, dearer, true, "the price list could not be saved",
         4.98},
        {"a stored value that no longer reads counts as none", "item,price\n2x4,5\n", "", false, "", 4.98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FailingStore store;
        // Seeded through `values` rather than storePriceList, so a text that does not read, such
        // as the one without a length_ft column, can already be in the store.
        if (c.stored) store.values.set(PRICES_STORE_KEY, *c.stored);
        if (c.writeFails) store.failingKeys.insert(std::string(PRICES_STORE_KEY));
        if (!c.import.empty()) {
            EXPECT_EQ(storePriceList(store, c.import), c.error);
        }
        EXPECT_EQ(studPrice(storedPrices(store)), c.studAfter);
    }
}

TEST(PriceListStore, ForgettingGoesBackToTheCatalog) {
    MemoryKeyValueStore store;
    ASSERT_EQ(storePriceList(store, "item,length_ft,price\n2x4,8,5.5\n"), "");
    EXPECT_TRUE(forgetPriceList(store));
    // The price alone could not prove the removal, since a stored value that does not read also
    // gives the catalog's 4.98.
    EXPECT_FALSE(store.get(PRICES_STORE_KEY));
    EXPECT_EQ(studPrice(storedPrices(store)), 4.98);
}

} // namespace
} // namespace tc
