#include "work-load.h"

#include "price-catalog.h"
#include "work-budget.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// The longest stock of a size in inches, or 0 when the catalog does not sell it.
double longestStockIn(std::string_view size) {
    for (const StockEntry& entry : PRICE_CATALOG.lumber)
        if (entry.key == size && !entry.prices.empty()) return entry.prices.back().length * 12;
    return 0;
}

// "134,137": counts large enough to be refused are read more easily in groups.
std::string grouped(std::size_t n) {
    // Built forwards: GCC 12 warns falsely (-Wrestrict) on inserting into the string in place.
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string over(std::size_t has, const char* what, std::size_t limit) {
    return "the design has " + grouped(has) + " " + what + ", more than the " + grouped(limit) +
           " of the work budget";
}

} // namespace

WorkLoad workLoadOf(const CutList& list) {
    WorkLoad load;
    load.marks = list.pieces.size();
    for (const CutPiece& piece : list.pieces) {
        const std::size_t count = piece.count > 0 ? static_cast<std::size_t>(piece.count) : 0;
        load.pieces += count;
        if (piece.sheet) continue;
        const double longest = longestStockIn(piece.size);
        // Lengths stay below the design budget's, so this is a small number; one that is not (or
        // is not a number) counts as past the budget rather than as a cast out of range.
        double spans = longest > 0 ? std::ceil(piece.lengthIn / longest) : 1;
        if (!(spans <= double(MAX_WORK_SAW_CUTS))) spans = double(MAX_WORK_SAW_CUTS) + 1;
        load.sawCuts += count * static_cast<std::size_t>(std::max(spans, 1.0));
    }
    return load;
}

std::string workBudgetRefusal(const WorkLoad& load) {
    if (load.pieces > MAX_WORK_PIECES) return over(load.pieces, "framing pieces", MAX_WORK_PIECES);
    if (load.sawCuts > MAX_WORK_SAW_CUTS) return over(load.sawCuts, "saw cuts", MAX_WORK_SAW_CUTS);
    if (load.marks > MAX_WORK_MARKS) return over(load.marks, "cut list marks", MAX_WORK_MARKS);
    return {};
}

std::string workBudgetRefusal(const ShedConfig& design) {
    return workBudgetRefusal(workLoadOf(cutListOf(generateShedPieces(design))));
}

} // namespace tc
