/*
 * Stores the CSV text itself and parses it again on each call of storedPrices, so no parsed prices
 * are cached here.
 */
#include "price-list-store.h"

#include "price-list.h"

namespace tc {

PriceCatalog storedPrices(const KeyValueStore& store) {
    const std::optional<std::string> csv = store.get(PRICES_STORE_KEY);
    if (!csv) return PRICE_CATALOG;
    PriceListRead read = readPriceList(*csv);
    return read.prices ? std::move(*read.prices) : PRICE_CATALOG;
}

std::string storePriceList(KeyValueStore& store, std::string_view csv) {
    const PriceListRead read = readPriceList(csv);
    // Checked before the write, so text that does not read leaves the stored value untouched.
    if (!read.prices) return read.error;
    if (!store.set(PRICES_STORE_KEY, csv)) return "the price list could not be saved";
    return {};
}

bool forgetPriceList(KeyValueStore& store) {
    return store.remove(PRICES_STORE_KEY);
}

} // namespace tc
