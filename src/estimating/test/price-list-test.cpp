// Price lists as a builder makes them: typed, exported from a spreadsheet or pasted from a
// lumberyard's quote, read over the built-in catalog; a bad row refuses the whole list by line.
#include "price-list.h"
#include "shed-engine.h"
#include "shed-materials.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

double lumberPrice(const PriceCatalog& prices, std::string_view key, double lengthFt) {
    const StockEntry* entry = findEntry(prices.lumber, key);
    if (!entry) entry = findEntry(prices.trim, key);
    for (const StockPrice& stock : entry->prices)
        if (stock.length == lengthFt) return stock.price;
    return -1;
}

TEST(PriceList, ReadsWhatSpreadsheetsAndQuotesWrite) {
    struct Case {
        const char* name;
        std::string csv;
        std::string_view key;
        double lengthFt; // 0 for items sold by the piece
        double price;
    };
    const std::vector<Case> cases = {
        {"plain", "item,length_ft,price\n2x4,8,5.25\n", "2x4", 8, 5.25},
        {"columns in another order, any case", "Price,ITEM,Length_ft\n6.10,2x6,8\n", "2x6", 8, 6.10},
        {"a length the catalog lacks becomes buyable", "item,length_ft,price\n4x6,16,31.50\n", "4x6", 16,
         31.50},
        {"a quote: extra columns, dollar signs, foot marks, quoted thousands",
         "item,description,qty,length_ft,price\r\n2x12,\"Doug fir, #2\",4,20',\"$1,049.00\"\r\n", "2x12", 20,
         1049},
        {"pasted from a spreadsheet: tabs and a byte order mark",
         "\xEF\xBB\xBFitem\tlength_ft\tprice\n\n2x8\t10 ft\t13.40\n", "2x8", 10, 13.40},
        {"semicolons as some spreadsheets save", "item;length_ft;price\n1x4;8;7.10\n", "1x4", 8, 7.10},
        {"a sheet, any case", "item,price\nosb 7/16 4x8,15.75\n", "OSB 7/16 4x8", 0, 15.75},
        {"hardware with a quote in its key", "item,price\n\"3\"\" screws (5lb)\",21\n", "3\" screws (5lb)", 0,
         21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceListRead read = readPriceList(c.csv);
        ASSERT_TRUE(read.prices) << read.error;
        if (c.lengthFt > 0) {
            EXPECT_EQ(lumberPrice(*read.prices, c.key, c.lengthFt), c.price);
        } else if (const SheetEntry* sheet = findEntry(read.prices->sheets, c.key)) {
            EXPECT_EQ(sheet->price, c.price);
        } else {
            EXPECT_EQ(catalogEntry(read.prices->hardware, c.key).price, c.price);
        }
        // What the list does not name keeps the catalog's price.
        EXPECT_EQ(lumberPrice(*read.prices, "2x10", 12), 22.98);
    }
}

TEST(PriceList, RefusesABadRowByItsLineAndKeepsNothing) {
    struct Case {
        const char* name;
        std::string csv;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty", "\n \n", "the price list is empty"},
        {"no price column", "item,length_ft,cost\n2x4,8,5\n", "line 1: the header names no \"price\" column"},
        {"no item column", "\nsize,price\n2x4,5\n", "line 2: the header names no \"item\" column"},
        {"unknown item", "item,length_ft,price\n2x4,8,5\n2x5,8,5\n",
         "line 3: \"2x5\" is not an item of the catalog"},
        {"price not a number", "item,length_ft,price\n2x4,8,five\n",
         "line 2: the price \"five\" is not a number"},
        {"price empty", "item,length_ft,price\n2x4,8,\n", "line 2: the price \"\" is not a number"},
        {"negative price", "item,price\nhurricane ties,-1\n",
         "line 2: the price of hurricane ties is out of range"},
        {"lumber without a length column", "item,price\n2x4,5\n", "line 2: 2x4 needs a length_ft"},
        {"lumber with an empty length", "item,length_ft,price\n2x4,,5\n", "line 2: 2x4 needs a length_ft"},
        {"a length of 0", "item,length_ft,price\n2x4,0,5\n",
         "line 2: the length of 2x4 is not from 1 to 40 ft"},
        {"a length in words", "item,length_ft,price\n2x4,eight,5\n",
         "line 2: the length \"eight\" is not a number"},
        {"listed twice", "item,length_ft,price\n2x4,8,5\n1x4,8,5\n2X4,8',6\n",
         "line 4: 2X4 is listed twice (also on line 2)"},
        {"no item", "item,length_ft,price\n,8,5\n", "line 2: no item"},
        {"a row cut short", "item,length_ft,price\n2x4,8\n", "line 2: the price \"\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceListRead read = readPriceList(c.csv);
        EXPECT_FALSE(read.prices);
        EXPECT_EQ(read.error, c.error);
    }
}

// The catalog written out reads back to itself, so an exported list edited in a spreadsheet and
// imported changes only what the builder changed.
TEST(PriceList, ExportReadsBackToTheSamePrices) {
    const PriceListRead read = readPriceList(priceListCsv(PRICE_CATALOG));
    ASSERT_TRUE(read.prices) << read.error;
    EXPECT_EQ(priceListCsv(*read.prices), priceListCsv(PRICE_CATALOG));
    const std::string text = priceListCsv(PRICE_CATALOG);
    EXPECT_EQ(text.substr(0, text.find('\n')), "item,length_ft,price");
    EXPECT_NE(text.find("\n\"3\"\" screws (5lb)\",,18.98\n"), std::string::npos);
}

// The takeoff prices through the list: the catalog's own prices give the worked example's total,
// and a dearer 12 ft 2x8 moves it by exactly the 11 joists bought at that length.
TEST(PriceList, TheTakeoffPricesThroughTheList) {
    const auto members = generateShed(DEFAULTS).members;
    const PriceListRead same = readPriceList(priceListCsv(PRICE_CATALOG));
    ASSERT_TRUE(same.prices);
    EXPECT_NEAR(estimateMaterials(members, DEFAULTS, *same.prices).totalCost, 1738.86, 1e-6);
    const PriceListRead dearer = readPriceList("item,length_ft,price\n2x8,12,16.98\n");
    ASSERT_TRUE(dearer.prices);
    EXPECT_NEAR(estimateMaterials(members, DEFAULTS, *dearer.prices).totalCost, 1738.86 + 11, 1e-6);
}

} // namespace
} // namespace tc
