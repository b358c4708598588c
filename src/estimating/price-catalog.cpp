/*
 * Holds the price table and the two ways to look up a stock length in one of its entries. stockFor
 * picks a length to buy and falls back to the longest, while stockPrice accepts only an exact
 * length and aborts through catalogMiss. Both search the priced lengths and ignore the separate
 * list of lengths.
 */
#include "price-catalog.h"

#include "contract-check.h"

#include <string>

namespace tc {

namespace {

// Trim boards all come in the same four lengths, every one priced.
StockEntry trimBoard(std::string_view key, double width, double p8, double p10, double p12, double p16) {
    return {key, 0.75, width, {8, 10, 12, 16}, {{8, p8}, {10, p10}, {12, p12}, {16, p16}}};
}

} // namespace

// A length may be listed without a price: 2x8 lists 10 ft but prices only 8, 12 and 16, so a 9 ft
// need is met by the 12 ft board at 15.98. Keep each price list ascending and non-empty, as
// stockFor relies on both.
const PriceCatalog PRICE_CATALOG = {
    .lumber =
        {
            {"2x4", 1.5, 3.5, {8, 10, 12, 16}, {{8, 4.98}, {10, 7.18}, {12, 8.48}, {16, 11.98}}},
            {"2x6", 1.5, 5.5, {8, 10, 12, 16}, {{8, 7.98}, {10, 10.48}, {12, 12.98}, {16, 17.48}}},
            {"2x8", 1.5, 7.25, {8, 10, 12, 16}, {{8, 10.98}, {12, 15.98}, {16, 22.48}}},
            {"2x10", 1.5, 9.25, {8, 10, 12, 16}, {{10, 18.98}, {12, 22.98}, {16, 29.98}}},
            {"2x12", 1.5, 11.25, {8, 10, 12, 16}, {{12, 28.98}, {16, 38.98}}},
            {"4x6", 3.5, 5.5, {8, 10, 12}, {{8, 14.98}, {12, 22.98}}, true},
        },
    .trim =
        {
            trimBoard("1x4", 3.5, 6.98, 8.98, 10.98, 14.98),
            trimBoard("1x6", 5.5, 11.98, 14.98, 17.98, 23.98),
            trimBoard("1x8", 7.25, 15.98, 19.98, 23.98, 31.98),
            trimBoard("1x10", 9.25, 21.98, 26.98, 32.98, 43.98),
            trimBoard("1x12", 11.25, 26.84, 33.98, 40.98, 54.98),
        },
    .sheets =
        {
            {"OSB 7/16 4x8", 32, 12.98},
            {"plywood 3/4 4x8", 32, 42.98},
            {"T1-11 4x8", 32, 32.98},
        },
    .roofing =
        {
            {"shingles (bundle)", 33.3, 0, 32.98},
            {"drip edge 10ft", 0, 10, 5.98},
            {"felt underlayment", 400, 0, 22.98},
        },
    .hardware =
        {
            {"joist hangers", 1.28},
            {"hurricane ties", 1.38},
            {"16d nails (5lb)", 12.98},
            {"3\" screws (5lb)", 18.98},
        },
};

void detail::catalogMiss(std::string_view function, const std::string& what) {
    contractBroken(std::string(function).c_str(), "not in the price catalog: " + what);
}

// The result can be shorter than asked: 20 ft of 2x4 returns the 16 ft stock, so a caller that
// needs the full length must compare. The reference points into the entry and lasts only as long
// as its price list.
const StockPrice& stockFor(const StockEntry& entry, double minLength) {
    for (const StockPrice& stock : entry.prices)
        if (stock.length >= minLength) return stock;
    return entry.prices.back();
}

double stockPrice(const StockEntry& entry, double length) {
    // Lengths are compared exactly as doubles, so pass a length taken from the table, not a
    // computed one that may differ by rounding.
    for (const StockPrice& stock : entry.prices)
        if (stock.length == length) return stock.price;
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for a short literal + string.
    std::string what = "\"";
    what.append(entry.key).append("\" at ").append(std::to_string(length)).append(" ft");
    // This call does not return, which is why no value follows it.
    detail::catalogMiss("stockPrice", what);
}

} // namespace tc
