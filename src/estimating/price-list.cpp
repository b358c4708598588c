/*
 * Lays CSV rows of prices over a copy of the built-in catalog, and writes a catalog's prices back
 * out as CSV. Reading splits the text into lines, picks the separator and column positions from
 * the header, then checks and applies one row at a time. The first bad row ends the read, and the
 * half-changed copy is dropped with it. Writing flattens the catalog into rows and quotes item
 * names so that the reader's field splitter undoes the quoting.
 */
#include "price-list.h"

#include "json-text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace tc {

namespace {

// Prices and lengths beyond these are typing slips, not a lumberyard's quote.
constexpr double MAX_PRICE = 100'000;
// Inclusive. The range message in readPriceList spells out 40, so change both together.
constexpr double MAX_STOCK_FT = 40;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view trimmed(std::string_view text) {
    // '\r' counts as blank because lines are cut at '\n' alone, which leaves it at the end of
    // Windows lines.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// One line's fields; quotes group a field and "" inside them is one quote.
std::vector<std::string> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must come before the plain quote test, or a doubled quote would close and reopen the
        // field and be lost: "3"" screws" gives 3" screws.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // Runs after unquoting, so blanks at the ends of a quoted field go too.
    for (std::string& field : fields) field = std::string(trimmed(field));
    return fields;
}

// A number with the decorations a quote carries: "$1,234.50", "16'", "16 ft".
std::optional<double> numberIn(std::string_view text, bool money) {
    std::string digits;
    text = trimmed(text);
    if (money && text.starts_with('$')) text.remove_prefix(1);
    if (!money) {
        if (text.ends_with('\''))
            text.remove_suffix(1);
        else if (lower(text).ends_with("ft"))
            text.remove_suffix(2);
    }
    // Trims again because "16 ft" is "16 " once its unit is gone. Commas are dropped from money
    // only; in a length they stay and make the parse fail.
    for (char c : trimmed(text))
        if (c != ',' || !money) digits += c;
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // Stopping short of the end refuses trailing text such as "12abc"; isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (digits.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Sets the price of `lengthFt` in a stock entry, adding the length when it is new.
void setStockPrice(StockEntry& entry, double lengthFt, double price) {
    // Relies on prices being sorted by length and keeps them so: adding 10 to 8, 12, 16 stops at
    // 12 and inserts before it.
    auto at = std::find_if(entry.prices.begin(), entry.prices.end(),
                           [&](const StockPrice& p) { return p.length >= lengthFt; });
    if (at != entry.prices.end() && at->length == lengthFt)
        at->price = price;
    else
        entry.prices.insert(at, {lengthFt, price});
    // The lengths are a separate list, so they are checked on their own rather than assumed to
    // match the prices.
    if (std::find(entry.lengths.begin(), entry.lengths.end(), lengthFt) == entry.lengths.end()) {
        entry.lengths.push_back(lengthFt);
        std::sort(entry.lengths.begin(), entry.lengths.end());
    }
}

// Finds an entry by key in any case; the caller passes lowerKey already lowered. The pointer leads
// into the group itself, so writing through it changes that catalog.
template <typename Entry> Entry* entryNamed(std::vector<Entry>& group, const std::string& lowerKey) {
    for (Entry& entry : group)
        if (lower(entry.key) == lowerKey) return &entry;
    return nullptr;
}

} // namespace

PriceListRead readPriceList(std::string_view csv) {
    PriceCatalog prices = PRICE_CATALOG;
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3); // a spreadsheet's byte order mark
    std::vector<std::string_view> lines;
    // With <=, text ending in '\n' yields one last empty line, and empty text yields a single one;
    // both are skipped as blank later.
    for (std::size_t start = 0; start <= csv.size();) {
        const std::size_t end = std::min(csv.find('\n', start), csv.size());
        lines.push_back(csv.substr(start, end - start));
        start = end + 1;
    }
    std::size_t headerAt = 0;
    while (headerAt < lines.size() && trimmed(lines[headerAt]).empty()) ++headerAt;
    if (headerAt == lines.size()) return {std::nullopt, "the price list is empty"};
    // Indexes count from 0 and include blank lines, so adding 1 gives the line number an editor
    // shows.
    const auto fail = [](std::size_t index, const std::string& why) {
        return PriceListRead{std::nullopt, "line " + std::to_string(index + 1) + ": " + why};
    };

    const std::string_view header = lines[headerAt];
    // A tab anywhere in the header wins; a semicolon counts only when the header has no comma.
    const char separator =
        header.find('\t') != std::string_view::npos                                                ? '\t'
        : header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos ? ';'
                                                                                                   : ',';
    std::map<std::string, std::size_t> column;
    const std::vector<std::string> names = fieldsOf(header, separator);
    // emplace keeps the first entry, so when a header repeats a name, the leftmost column is used.
    for (std::size_t i = 0; i < names.size(); ++i) column.emplace(lower(names[i]), i);
    for (const char* needed : {"item", "price"})
        if (!column.count(needed))
            return fail(headerAt, std::string("the header names no \"") + needed + "\" column");
    const bool hasLength = column.count("length_ft") > 0;

    std::map<std::pair<std::string, double>, std::size_t> seen; // item and length -> line
    for (std::size_t index = headerAt + 1; index < lines.size(); ++index) {
        if (trimmed(lines[index]).empty()) continue;
        const std::vector<std::string> fields = fieldsOf(lines[index], separator);
        // A missing column or a row cut short reads as empty text, which the checks below then
        // judge.
        const auto field = [&](const char* name) -> std::string {
            auto at = column.find(name);
            return at != column.end() && at->second < fields.size() ? fields[at->second] : std::string();
        };
        const std::string item = field("item");
        if (item.empty()) return fail(index, "no item");
        const std::optional<double> price = numberIn(field("price"), true);
        if (!price) return fail(index, "the price \"" + field("price") + "\" is not a number");
        if (*price < 0 || *price > MAX_PRICE) return fail(index, "the price of " + item + " is out of range");

        const std::string key = lower(item);
        // Lumber is searched before trim, so a key in both groups would resolve to lumber.
        StockEntry* stock = entryNamed(prices.lumber, key);
        if (!stock) stock = entryNamed(prices.trim, key);
        // Stays 0 for items sold by the piece, whose length cell is never read.
        double lengthFt = 0;
        if (stock) {
            const std::string lengthText = hasLength ? field("length_ft") : std::string();
            if (lengthText.empty()) return fail(index, item + " needs a length_ft");
            const std::optional<double> length = numberIn(lengthText, false);
            if (!length) return fail(index, "the length \"" + lengthText + "\" is not a number");
            if (*length <= 0 || *length > MAX_STOCK_FT)
                return fail(index, "the length of " + item + " is not from 1 to 40 ft");
            lengthFt = *length;
        }
        // Keyed on the lowered item and parsed length, so "2x4,8" and "2X4,8'" collide. On a
        // collision emplace leaves the earlier row in place, which supplies the other line number.
        if (auto [at, fresh] = seen.emplace(std::make_pair(key, lengthFt), index); !fresh)
            return fail(index,
                        item + " is listed twice (also on line " + std::to_string(at->second + 1) + ")");

        // Only lumber and trim can gain a length; the other groups just have an existing price
        // replaced, and no row adds a new item.
        if (stock)
            setStockPrice(*stock, lengthFt, *price);
        else if (SheetEntry* sheet = entryNamed(prices.sheets, key))
            sheet->price = *price;
        else if (RoofingEntry* roofing = entryNamed(prices.roofing, key))
            roofing->price = *price;
        else if (HardwareEntry* hardware = entryNamed(prices.hardware, key))
            hardware->price = *price;
        else
            return fail(index, "\"" + item + "\" is not an item of the catalog");
    }
    return {std::move(prices), {}};
}

// Each row's item is a view, not a copy, so the rows must not outlive the key text they point to.
std::vector<PriceRow> priceRows(const PriceCatalog& prices) {
    std::vector<PriceRow> rows;
    for (const auto* group : {&prices.lumber, &prices.trim})
        for (const StockEntry& entry : *group)
            for (const StockPrice& stock : entry.prices)
                rows.push_back({entry.key, stock.length, stock.price});
    for (const SheetEntry& entry : prices.sheets) rows.push_back({entry.key, 0, entry.price});
    for (const RoofingEntry& entry : prices.roofing) rows.push_back({entry.key, 0, entry.price});
    for (const HardwareEntry& entry : prices.hardware) rows.push_back({entry.key, 0, entry.price});
    return rows;
}

// Quotes inside the text are doubled, so 3" screws is written as "3"" screws".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A row with length 0 gets an empty length cell, as in "OSB 7/16 4x8,,price".
std::string priceListCsv(const PriceCatalog& prices) {
    std::string out = "item,length_ft,price\n";
    for (const PriceRow& row : priceRows(prices))
        out += csvField(row.item) + "," + (row.lengthFt > 0 ? jsNumberText(row.lengthFt) : "") + "," +
               jsNumberText(row.price) + "\n";
    return out;
}

} // namespace tc
