// A builder's own prices: a table of items and prices, read from and written as CSV text, laid
// over the built-in catalog. Every key and length of the catalog stays priced, so the takeoff's
// rules always find what they name; a lumber or trim length the catalog lacks becomes a length the
// cutting plan may buy.
#pragma once

#include "price-catalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct PriceListRead {
    std::optional<PriceCatalog> prices; // when every row was good
    std::string error;                  // otherwise: "line 4: ..." naming the first bad row
};

// Reads a price list. The first non-blank line is the header; it names at least `item` and
// `price`, and `length_ft` for lumber and trim rows, in any order and any case, beside any other
// columns (a lumberyard quote's description or quantity). Fields are separated by commas, or by
// tabs or semicolons when the header uses those (a spreadsheet's paste); quoted fields may hold
// separators. An item is a catalog key in any case; a price may carry "$" and thousands commas;
// a length may carry a foot mark or "ft". One bad row refuses the whole list.
PriceListRead readPriceList(std::string_view csv);

// One price of a list: a lumber or trim length, or an item sold by the piece (`lengthFt` 0).
struct PriceRow {
    std::string_view item; // the catalog's key
    double lengthFt;
    double price;
};

// Every price in force: lumber and trim length by length, then sheets, roofing and hardware, in
// catalog order.
std::vector<PriceRow> priceRows(const PriceCatalog& prices);

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

// The prices in force as CSV with the header "item,length_ft,price": lumber and trim length by
// length, then sheets, roofing and hardware, in catalog order. Reads back to the same prices.
std::string priceListCsv(const PriceCatalog& prices);

} // namespace tc
