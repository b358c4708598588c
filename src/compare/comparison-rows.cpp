/*
 * Turns a comparison into titled rows of text and lays those rows out as an aligned table.
 * comparisonSections formats each list of the comparison into its own section and drops the
 * sections left without rows. comparisonTable starts from those sections, measures the first two
 * columns over all rows and only then writes the lines. No state is kept between calls.
 */
#include "comparison-rows.h"

#include "cut-list.h"
#include "json-text.h"
#include "money-text.h"

#include <algorithm>

namespace tc {

namespace {

// Three bytes in UTF-8 but one column wide, so widths must come from columns(), not size().
constexpr const char* MISSING = "—";

// Changes only an ASCII a-z first letter: "south" becomes "South", and an empty text stays empty.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// A takeoff line missing on one side arrives as 0 at $0, so it reads as figures and not as the
// dash.
std::string figures(double count, double cost) {
    return plainNumberText(count) + " · " + moneyText(cost);
}

// Both values must be present, or the side reads as missing. A count of 12 at 92.625 in gives 12 ×
// 92 5/8".
std::string pieces(const std::optional<int>& count, const std::optional<double>& lengthIn) {
    if (!count || !lengthIn) return MISSING;
    return std::to_string(*count) + " × " + inchesText(*lengthIn) + "\"";
}

// The last return catches every other key, so a new total needs its own branch here and, unless it
// is money, in totalText.
const char* totalName(const std::string& key) {
    if (key == "estimate_total") return "Estimate total";
    if (key == "cut_list_total") return "Cut list total";
    if (key == "board_count") return "Boards";
    return "Waste";
}

std::string totalText(const std::string& key, double value) {
    if (key == "board_count") return plainNumberText(value);
    if (key == "waste_pct") return plainFixedText(value, 2) + "%";
    return moneyText(value);
}

// Display width in characters: UTF-8 continuation bytes take no column.
std::size_t columns(const std::string& text) {
    // "×" is the bytes C3 97: C3 is counted and 97 is not, which makes one column.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string padded(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column;
    // such a text is returned unpadded.
    return text + std::string(width - std::min(width, columns(text)), ' ');
}

} // namespace

std::vector<ComparisonSection> comparisonSections(const DesignComparison& c) {
    std::vector<ComparisonSection> sections;
    // The returned reference points into `sections` and may dangle after the next emplace_back, so
    // each section is filled before the next one is opened.
    auto section = [&](const char* title) -> std::vector<ComparisonRow>& {
        return sections.emplace_back(ComparisonSection{title, {}}).rows;
    };
    auto& parameters = section("Parameters");
    for (const ParameterChange& p : c.parameters)
        parameters.push_back({p.name, p.a.empty() ? MISSING : p.a, p.b.empty() ? MISSING : p.b});
    auto& openings = section("Openings");
    for (const OpeningChange& o : c.openings)
        openings.push_back(
            {capitalised(o.wall) + " " + o.opening + " " + std::string(openingChangeName(o.kind)),
             o.a.empty() ? MISSING : o.a, o.b.empty() ? MISSING : o.b});
    auto& takeoff = section("Takeoff");
    for (const TakeoffChange& t : c.takeoff)
        takeoff.push_back(
            {capitalised(t.section) + ": " + t.item, figures(t.countA, t.costA), figures(t.countB, t.costB)});
    auto& cutList = section("Cut list");
    for (const CutListChange& p : c.cutList)
        cutList.push_back(
            {p.mark + " " + p.size, pieces(p.countA, p.lengthInA), pieces(p.countB, p.lengthInB)});
    auto& totals = section("Totals");
    for (const TotalChange& t : c.totals)
        totals.push_back({totalName(t.key), totalText(t.key, t.a), totalText(t.key, t.b)});
    // Identical designs end up with no sections at all, which comparisonTable tests for.
    std::erase_if(sections, [](const ComparisonSection& s) { return s.rows.empty(); });
    return sections;
}

std::string comparisonTable(const DesignComparison& comparison, const std::string& headerA,
                            const std::string& headerB) {
    const std::vector<ComparisonSection> sections = comparisonSections(comparison);
    if (sections.empty()) return "No differences: the designs are the same.";
    std::size_t what = columns("What"), a = columns(headerA);
    for (const ComparisonSection& s : sections)
        for (const ComparisonRow& r : s.rows) {
            // The 2 is the indent that rows get below their section title. B's column is last on
            // the line, so it needs no width.
            what = std::max(what, columns(r.what) + 2);
            a = std::max(a, columns(r.a));
        }
    auto line = [&](const std::string& w, const std::string& va, const std::string& vb) {
        std::string text = padded(w, what) + "  " + padded(va, a) + "  " + vb;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + "\n";
    };
    std::string out = line("What", headerA, headerB);
    for (const ComparisonSection& s : sections) {
        out += "\n" + s.title + "\n";
        for (const ComparisonRow& r : s.rows) out += line("  " + r.what, r.a, r.b);
    }
    // Drops the final newline; the header line guarantees there is one.
    out.pop_back();
    return out;
}

} // namespace tc
