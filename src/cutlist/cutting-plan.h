// The cutting plan: the stock lengths to buy for each nominal size and which pieces come out of
// each board, priced from the catalog.
#pragma once

#include "cut-list.h"

#include <string>
#include <vector>

namespace tc {

inline constexpr double DEFAULT_KERF_IN = 0.125;

// One board bought and what is cut from it.
struct Board {
    std::string size;
    double stockFt;
    std::vector<std::string> cuts; // one mark per piece cut, longest first; a part of a spliced
                                   // piece reads "R1 (1 of 2)"
    std::vector<double> cutLengthsIn;
    double offcutIn; // what is left after the last cut's kerf (0 when nothing usable is left)
    double price;
};

// A piece longer than the longest stock length. It is not dropped: it is made of whole stock
// lengths and a shorter rest, to be butted over a support or joined with a scab, and listed so the
// builder knows where a joint is needed.
struct SplicedPiece {
    std::string mark;
    double lengthIn;
    int parts;
    int count;
};

// Plywood bought for the sheet parts.
struct SheetLine {
    std::string key;
    int parts;
    int sheets;
    double price;
};

struct CuttingPlan {
    double kerfIn;
    std::vector<Board> boards; // by size in catalog order, then in the order filled
    std::vector<SheetLine> sheets;
    std::vector<SplicedPiece> spliced;
    std::vector<std::string> unpriced; // marks of sizes the catalog does not sell: not in the plan
    double boughtIn;                   // stock length bought
    double piecesIn;                   // length of the pieces cut from it
    double wastePct;                   // (bought - pieces) / bought: offcuts and kerfs
    double totalCost;                  // boards and sheets
};

// Fills boards first-fit by decreasing length against the longest priced stock, then buys each
// board the shortest priced stock that holds its cuts with `kerfIn` between them. Gussets are
// paired into rectangles and laid out on 4 x 8 sheets. A negative or non-finite kerf counts as 0.
CuttingPlan planCuts(const CutList& list, double kerfIn = DEFAULT_KERF_IN);

// Boards no plan can do without, summed over the sizes: the greater of the cuts' lengths with one
// kerf each over the longest priced stock, and the boards that cuts too long to share one need.
int boardLowerBound(const CutList& list, double kerfIn = DEFAULT_KERF_IN);

} // namespace tc
