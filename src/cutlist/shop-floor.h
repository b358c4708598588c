// What the plan asks of the person at the saw: one stop setting for every cut of one length, the
// offcuts worth keeping, and the plan as rows for a spreadsheet.
#pragma once

#include "cutting-plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

// Offcuts at least this long are kept for the next cuts rather than thrown away.
inline constexpr double KEPT_OFFCUT_IN = 12;

// Every cut of one length of one size, made with the saw's stop set once.
struct SawSetup {
    std::string_view size;
    double lengthIn;
    int cuts;
    std::vector<std::size_t> boards; // numbers from 1 in the plan's order, ascending, each once
};

// The set-ups by size in the plan's order, longest first within a size.
std::vector<SawSetup> sawSetups(const CuttingPlan& plan);

// Board numbers as runs: {17, 18, 19, 21} -> "17–19, 21".
std::string boardRunsText(const std::vector<std::size_t>& boards);

// The numbers (from 1) of the boards whose offcut is worth keeping.
std::vector<std::size_t> keptOffcutBoards(const CuttingPlan& plan);

// The plan as CSV, one row per cut in the order to make them: board number, size, stock length,
// the cut's place on the board, mark, length, and the board's offcut on its last row.
std::string planCsv(const CuttingPlan& plan);

} // namespace tc
