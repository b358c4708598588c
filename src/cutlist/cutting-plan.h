// The cutting plan: the stock lengths to buy for each nominal size and which pieces come out of
// each board, priced from the catalog.
#pragma once

#include "cut-list.h"
#include "cutting-stock.h"
#include "price-catalog.h"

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

// A plate or other piece that rests on a row of supports, longer than the longest stock length.
// It is made of parts of whole support spacings and a shorter rest, butted over a support, and
// listed so the builder knows where the joints go.
struct SplicedPiece {
    std::string mark;
    double lengthIn;
    int parts;
    int count;
    double jointEveryIn;      // the joints lie this far apart, from one end
    std::string_view support; // what each joint lands on: "a stud", "a floor joist", "a rafter"
};

// A skid, joist, rafter or other piece framed as one length that no priced stock holds: it is
// never spliced. It needs a board of `stockFt` (the standard length holding it, 8 to 20 ft in
// 2 ft steps, or longer in the same steps) that the price list does not price, so it is left out
// of the boards and the total.
struct UnpricedLength {
    std::string mark;
    std::string_view size;
    double lengthIn;
    double stockFt;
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
    std::vector<UnpricedLength> unpricedLengths; // not bought: add them to the total by hand
    std::vector<std::string> unpriced;           // marks of sizes the catalog does not sell: not in the plan
    double boughtIn;                             // stock length bought
    double piecesIn;                             // length of the pieces cut from it
    double wastePct;                             // (bought - pieces) / bought: offcuts and kerfs
    double totalCost;                            // boards and sheets
    // No plan of these boards costs less: the lumber's proven bound, and the sheets at their
    // price (their layout is a rule, not a search, so they add the same to both sides).
    double costLowerBound;
    double gapPct;        // (totalCost - costLowerBound) / costLowerBound
    SolverOutcome solver; // the weakest outcome over the sizes
};

// What the boards were chosen by: "optimal", "within bound", "first fit, solver budget spent".
std::string_view solverText(SolverOutcome outcome);

// How close the plan is to the cheapest possible, as a sentence fragment: "the cheapest possible",
// "within 0.4 % of the cheapest possible" (the gap rounded up to a tenth), or that with
// "first fit, solver budget spent: " in front.
std::string closenessText(const CuttingPlan& plan);

// How to plan: the kerf (a negative or non-finite one counts as 0), the solver's work budget
// (0: first fit alone), the spacing of the studs, joists and rafters a splice joint must land on
// (one that is not positive or longer than the stock puts joints at whole stock lengths) and the
// prices in force (the built-in catalog, or a price list read over it; it must outlive the plan).
struct PlanOptions {
    double kerfIn = DEFAULT_KERF_IN;
    std::int64_t solverWork = DEFAULT_SOLVER_WORK;
    double supportSpacingIn = 16;
    const PriceCatalog* prices = &PRICE_CATALOG;
};

// Pieces of these layers rest on a row of supports and may be joined over one; every other piece
// is framed as one length and cut from one board.
bool mayBeSpliced(Layer layer);

// The cuts of one board of `plan`.
inline std::span<const BoardCut> cutsOn(const CuttingPlan& plan, const Board& board) {
    return std::span<const BoardCut>(plan.cuts).subspan(board.firstCut, board.cutCount);
}

// For each size, the boards that cost least: first fit by decreasing length against the longest
// priced stock seeds a cost-optimal search over cutting patterns and stock lengths, whose result
// is kept only when it costs less. Each board is bought at the cheapest priced stock that holds
// its cuts with the kerf between them. Gussets are paired into rectangles and laid out on 4 x 8
// sheets. The plan refers to the list's marks: keep the list while the plan is in use.
CuttingPlan planCuts(const CutList& list, const PlanOptions& options);
inline CuttingPlan planCuts(const CutList& list, double kerfIn = DEFAULT_KERF_IN) {
    return planCuts(list, PlanOptions{kerfIn});
}

// Boards no plan can do without, summed over the sizes: the greater of the cuts' lengths with one
// kerf each over the longest priced stock, and the boards that cuts too long to share one need.
int boardLowerBound(const CutList& list, double kerfIn = DEFAULT_KERF_IN,
                    const PriceCatalog& prices = PRICE_CATALOG);

} // namespace tc
