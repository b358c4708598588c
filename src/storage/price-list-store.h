// The builder's price list in the key-value store: the CSV text as imported, under one key. With
// nothing stored (or a value that no longer reads) the built-in catalog is in force.
#pragma once

#include "key-value-store.h"
#include "price-catalog.h"

#include <string>
#include <string_view>

namespace tc {

inline constexpr std::string_view PRICES_STORE_KEY = "tc_prices";

// The prices in force: the stored list read over the catalog, or the catalog itself.
PriceCatalog storedPrices(const KeyValueStore& store);

// Reads `csv` and, when every row is good, stores it. Returns "" or why nothing was stored (the
// first bad row by its line, or a failed write); the list stored before stays in force.
std::string storePriceList(KeyValueStore& store, std::string_view csv);

// Back to the built-in catalog. False when the write failed.
bool forgetPriceList(KeyValueStore& store);

} // namespace tc
