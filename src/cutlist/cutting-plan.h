// The cutting plan: the stock lengths to buy for each nominal size and which pieces come out of
// each board, priced from the catalog.
#pragma once

#include "cut-list.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

inline constexpr double DEFAULT_KERF_IN = 0.125;

// One cut from a board: a piece, or one part of a spliced piece.
struct BoardCut {
    std::string_view mark; // the CutPiece's mark, so the plan must not outlive its cut list
    int part;              // from 1
    int parts;             // 1 unless the piece is spliced
    double lengthIn;
};

// The mark as the plan prints it: "S1", or "R1 (1 of 2)" for a part of a spliced piece.
std::string markText(const BoardCut& cut);

// One board bought and what is cut from it.
struct Board {
    std::string_view size; // the catalog's key
    double stockFt;
    std::size_t firstCut, cutCount; // its cuts in CuttingPlan::cuts, longest first (see cutsOn)
    double offcutIn;                // what is left after the last cut's kerf (0 when nothing usable is left)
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
    std::vector<Board> boards;  // by size in catalog order, then in the order filled
    std::vector<BoardCut> cuts; // every board's cuts, board after board: one array for the lot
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
// The cuts of one board of `plan`.
inline std::span<const BoardCut> cutsOn(const CuttingPlan& plan, const Board& board) {
    return std::span<const BoardCut>(plan.cuts).subspan(board.firstCut, board.cutCount);
}

// The plan refers to the list's marks: keep the list while the plan is in use.
CuttingPlan planCuts(const CutList& list, double kerfIn = DEFAULT_KERF_IN);

// Boards no plan can do without, summed over the sizes: the greater of the cuts' lengths with one
// kerf each over the longest priced stock, and the boards that cuts too long to share one need.
int boardLowerBound(const CutList& list, double kerfIn = DEFAULT_KERF_IN);

} // namespace tc
