// How much work a design's products take, measured from its cut list before any of them is made,
// and the refusal of a design past the work budget (model/work-budget.h).
#pragma once

#include "cut-list.h"

#include <cstddef>
#include <string>

namespace tc {

struct WorkLoad {
    std::size_t pieces = 0;  // the counts of the cut list's marks, summed
    std::size_t sawCuts = 0; // cuts from stock: a piece longer than any stock counts per length it spans
    std::size_t marks = 0;   // the cut list's rows
};

// The load of a cut list. Sheet parts count as pieces and not as saw cuts; pieces of a size the
// catalog does not sell count as pieces and as one cut each.
WorkLoad workLoadOf(const CutList& list);

// Empty when the load is within the work budget; otherwise one line naming the first limit it
// passes, for a command's refusal or an endpoint's detail: "the design has 134,137 saw cuts,
// more than the 20,000 of the work budget".
std::string workBudgetRefusal(const WorkLoad& load);

// workBudgetRefusal of the design's cut list. Frames the design, so it costs what the engine does
// (within the design budget, a fraction of a second).
std::string workBudgetRefusal(const ShedConfig& design);

} // namespace tc
