/*
 * Turns a finished cutting plan into saw set-ups, lists of board numbers and CSV text, without
 * changing the plan. Set-ups and CSV rows both read each board's cuts through cutsOn, and a
 * board's number is its index in the plan plus one throughout, so the outputs can be matched
 * against each other. The functions share no state and can be called in any order.
 */
#include "shop-floor.h"

#include "json-text.h"
#include "price-list.h"

#include <algorithm>

namespace tc {

std::vector<SawSetup> sawSetups(const CuttingPlan& plan) {
    std::vector<SawSetup> setups;
    std::size_t sizeStart = 0; // the first set-up of the size being read
    for (std::size_t b = 0; b < plan.boards.size(); ++b) {
        const Board& board = plan.boards[b];
        if (b == 0 || board.size != plan.boards[b - 1].size) sizeStart = setups.size();
        for (const BoardCut& cut : cutsOn(plan, board)) {
            // The search starts at sizeStart, so equal lengths of different sizes stay apart.
            // Lengths must match exactly, with no tolerance.
            auto it = std::find_if(setups.begin() + std::ptrdiff_t(sizeStart), setups.end(),
                                   [&](const SawSetup& s) { return s.lengthIn == cut.lengthIn; });
            // Inserting can reallocate the vector, so the iterator is taken afresh from insert.
            if (it == setups.end()) it = setups.insert(setups.end(), {board.size, cut.lengthIn, 0, {}});
            ++it->cuts;
            // Boards are visited in ascending order, so checking the last number is enough to list
            // each once.
            if (it->boards.empty() || it->boards.back() != b + 1) it->boards.push_back(b + 1);
        }
    }
    // Longest first within each size; sizes keep the plan's order.
    for (std::size_t start = 0; start < setups.size();) {
        std::size_t end = start;
        while (end < setups.size() && setups[end].size == setups[start].size) ++end;
        std::stable_sort(setups.begin() + std::ptrdiff_t(start), setups.begin() + std::ptrdiff_t(end),
                         [](const SawSetup& a, const SawSetup& b) { return a.lengthIn > b.lengthIn; });
        start = end;
    }
    return setups;
}

std::string boardRunsText(const std::vector<std::size_t>& boards) {
    std::string text;
    for (std::size_t i = 0; i < boards.size();) {
        // For {4, 5, 9}, j stops at 5, giving "4–5", then 9 stands alone.
        std::size_t j = i;
        while (j + 1 < boards.size() && boards[j + 1] == boards[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(boards[i]);
        if (j > i) text += "–" + std::to_string(boards[j]);
        i = j + 1;
    }
    return text;
}

std::vector<std::size_t> keptOffcutBoards(const CuttingPlan& plan) {
    std::vector<std::size_t> kept;
    for (std::size_t b = 0; b < plan.boards.size(); ++b)
        if (plan.boards[b].offcutIn >= KEPT_OFFCUT_IN) kept.push_back(b + 1);
    return kept;
}

std::string planCsv(const CuttingPlan& plan) {
    std::string out = "board,size,stock_ft,cut,mark,length_in,length,offcut_in";
    for (std::size_t b = 0; b < plan.boards.size(); ++b) {
        const Board& board = plan.boards[b];
        const auto cuts = cutsOn(plan, board);
        for (std::size_t c = 0; c < cuts.size(); ++c) {
            out += "\n" + std::to_string(b + 1) + "," + csvField(board.size) + "," +
                   jsNumberText(board.stockFt) + "," + std::to_string(c + 1) + "," +
                   csvField(markText(cuts[c])) + "," + jsNumberText(cuts[c].lengthIn) + "," +
                   csvField(inchesText(cuts[c].lengthIn)) + ",";
            // Earlier rows leave this field empty, so summing the column counts each board's
            // offcut once.
            if (c + 1 == cuts.size()) out += jsNumberText(toSixteenths(board.offcutIn));
        }
    }
    return out;
}

} // namespace tc
