// The built-in price table the takeoff prices everything from: lumber and trim by stock length,
// sheet goods, roofing and hardware by the piece. Prices are dollars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct StockPrice {
    double length; // ft
    double price;  // per piece
};

// A board size sold in stock lengths. Only the lengths in `prices` can be bought.
struct StockEntry {
    std::string_view key; // nominal size, e.g. "2x8"
    double thickness;     // actual, in
    double width;         // actual, in
    std::vector<double> lengths;
    std::vector<StockPrice> prices; // ascending by length
    bool treated = false;
};

struct SheetEntry {
    std::string_view key;
    double sqft;
    double price; // per sheet
};

// Roofing is sold by coverage (bundles, rolls) or by the length (drip edge); the other measure is 0.
struct RoofingEntry {
    std::string_view key;
    double coverageSqft;
    double length; // ft
    double price;
};

struct HardwareEntry {
    std::string_view key;
    double price;
};

struct PriceCatalog {
    std::vector<StockEntry> lumber;
    std::vector<StockEntry> trim;
    std::vector<SheetEntry> sheets;
    std::vector<RoofingEntry> roofing;
    std::vector<HardwareEntry> hardware;
};

// What every listing shows in place of the price of an item or length the price list lacks.
inline constexpr std::string_view PRICE_NOT_LISTED = "price not in your list";

// The one price table. Never changed at run time.
extern const PriceCatalog PRICE_CATALOG;

namespace detail {
// Reports what the catalog lacks, naming the function that needed it, and aborts.
[[noreturn]] void catalogMiss(std::string_view function, const std::string& what);
} // namespace detail

// The entry keyed `key` in one group of the catalog, or nullptr.
template <typename Entry> const Entry* findEntry(const std::vector<Entry>& group, std::string_view key) {
    for (const Entry& entry : group)
        if (entry.key == key) return &entry;
    return nullptr;
}

// The entry keyed `key`, for the takeoff's rules, which name only keys of the table: a miss is a
// programming error and aborts with the key named.
template <typename Entry> const Entry& catalogEntry(const std::vector<Entry>& group, std::string_view key) {
    const Entry* entry = findEntry(group, key);
    if (!entry) detail::catalogMiss("catalogEntry", "\"" + std::string(key) + "\"");
    return *entry;
}

// The shortest priced length of at least `minLength` ft, else the longest priced length.
// A NaN `minLength` gives the longest.
const StockPrice& stockFor(const StockEntry& entry, double minLength);

// The price of one piece of exactly `length` ft; the length must be priced (aborts otherwise).
double stockPrice(const StockEntry& entry, double length);

} // namespace tc
