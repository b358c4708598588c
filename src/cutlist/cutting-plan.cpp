#include "cutting-plan.h"
#include "units.h"

#include "price-catalog.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double FIT_TOL = 1e-9;         // in: a cut that fills a board exactly still fits
constexpr double MIN_PART_IN = 1.0 / 16; // in: the cut list's precision, the least a sheet part takes

// One saw cut: a piece, or one part of a spliced piece. Marks are written only for the plan.
struct Item {
    double lengthIn;
    const CutPiece* piece;
    int part;  // from 1
    int parts; // 1 unless spliced
};

double usableKerf(double kerfIn) {
    return std::isfinite(kerfIn) && kerfIn > 0 ? kerfIn : 0;
}

double longestStockIn(const StockEntry& entry) {
    return entry.prices.back().length * INCHES_PER_FOOT;
}

// `count` identical saw cuts.
struct Kind {
    Item item;
    int count;
};

// What a splice joint of a piece of `layer` lands on.
std::string_view supportOf(Layer layer) {
    switch (layer) {
    case Layer::rim_joists:
        return "a floor joist";
    case Layer::ridge:
        return "a rafter";
    case Layer::beam:
        return "a skid";
    default:
        return "a stud";
    }
}

// The standard board length that holds `lengthIn`: 8 ft, then 2 ft steps.
double standardLengthFt(double lengthIn) {
    constexpr double SHORTEST_FT = 8, STEP_FT = 2;
    return std::max(SHORTEST_FT, STEP_FT * std::ceil(lengthIn / (STEP_FT * INCHES_PER_FOOT) - FIT_TOL / INCHES_PER_FOOT));
}

// The pieces of one size as kinds of saw cut, longest first (in list order among equals). A piece
// too long for any stock becomes several kinds, one per part, when it may be spliced; otherwise it
// is listed as a length the price list lacks. A few dozen kinds stand for hundreds of cuts, which
// are never multiplied out.
std::vector<Kind> kindsOf(const CutList& list, const StockEntry& entry, double supportSpacingIn,
                          CuttingPlan& plan) {
    std::vector<Kind> kinds;
    const double longest = longestStockIn(entry);
    for (const CutPiece& piece : list.pieces) {
        if (piece.sheet || piece.size != entry.key) continue;
        if (piece.lengthIn <= longest + FIT_TOL) {
            kinds.push_back({{piece.lengthIn, &piece, 1, 1}, piece.count});
            continue;
        }
        if (!mayBeSpliced(piece.layer)) {
            plan.unpricedLengths.push_back(
                {piece.mark, entry.key, piece.lengthIn, standardLengthFt(piece.lengthIn), piece.count});
            continue;
        }
        // Parts of as many whole support spacings as the longest stock holds, and the rest: the
        // full parts use their boards up and the rest packs with the other pieces.
        const bool onSpacing =
            std::isfinite(supportSpacingIn) && supportSpacingIn > 0 && supportSpacingIn <= longest;
        const double every =
            onSpacing ? std::floor(longest / supportSpacingIn + FIT_TOL) * supportSpacingIn : longest;
        const int parts = static_cast<int>(std::ceil(piece.lengthIn / every - FIT_TOL));
        for (int part = 1; part <= parts; ++part) {
            const double length = part < parts ? every : piece.lengthIn - (parts - 1) * every;
            kinds.push_back({{length, &piece, part, parts}, piece.count});
        }
        plan.spliced.push_back(
            {piece.mark, piece.lengthIn, parts, piece.count, every, supportOf(piece.layer)});
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const Kind& a, const Kind& b) { return a.item.lengthIn > b.item.lengthIn; });
    return kinds;
}

// The room left on each board, as a max tree, so each cut finds the first board it fits in log
// time rather than by scanning every board opened so far. It starts small and doubles as boards
// are opened: sized for every cut, it cost more to fill than the packing itself.
class RoomTree {
  public:
    RoomTree() { room_.assign(2 * leaves_, -1); }
    // The first board with at least `need` room, or `none`.
    std::size_t firstWith(double need) const {
        if (room_[1] < need) return NONE;
        std::size_t i = 1;
        while (i < leaves_) i = room_[2 * i] >= need ? 2 * i : 2 * i + 1;
        return i - leaves_;
    }
    // Stops climbing where a node keeps its value: above it nothing changes.
    void set(std::size_t board, double room) {
        while (board >= leaves_) grow();
        std::size_t i = board + leaves_;
        room_[i] = room;
        for (i /= 2; i >= 1; i /= 2) {
            const double most = std::max(room_[2 * i], room_[2 * i + 1]);
            if (room_[i] == most) break;
            room_[i] = most;
        }
    }
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  private:
    // Twice the leaves: the old tree becomes the left half, whose root is the new root's left child.
    void grow() {
        std::vector<double> wider(4 * leaves_, -1);
        for (std::size_t level = 1; level <= leaves_; level *= 2)
            std::copy_n(room_.begin() + std::ptrdiff_t(level), level,
                        wider.begin() + std::ptrdiff_t(2 * level));
        wider[1] = room_[1];
        room_ = std::move(wider);
        leaves_ *= 2;
    }

    std::size_t leaves_ = 64;
    std::vector<double> room_;
};

// `count` cuts of kinds[kind] on one board.
struct Run {
    std::size_t kind;
    std::size_t board;
    int count;
};

// First fit by decreasing length into boards of the longest stock: `kinds` come longest first.
// Returns the runs of cuts in the order placed, boards numbered in the order opened, and each
// board's length used (cuts and the kerfs between them). First fit puts as many cuts of one length
// on a board as it holds before it looks further, so a run is placed at once.
std::vector<Run> firstFitDecreasing(const std::vector<Kind>& kinds, double capacityIn, double kerfIn,
                                    std::vector<double>& usedIn) {
    std::vector<Run> runs;
    usedIn.clear();
    RoomTree rooms;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const double length = kinds[k].item.lengthIn;
        int left = kinds[k].count;
        while (left > 0) {
            // Room is what a further cut may take once the kerf before it is cut.
            std::size_t at = rooms.firstWith(length - FIT_TOL);
            if (at == RoomTree::NONE) {
                at = usedIn.size();
                usedIn.push_back(-kerfIn); // the first cut takes no kerf before it
            }
            int placed = 0;
            do {
                usedIn[at] += kerfIn + length;
                ++placed;
            } while (placed < left && usedIn[at] + kerfIn + length <= capacityIn + FIT_TOL);
            runs.push_back({k, at, placed});
            left -= placed;
            rooms.set(at, capacityIn - usedIn[at] - kerfIn);
        }
    }
    return runs;
}

// Gusset triangles pair base to apex into rectangles; rectangles are laid out in rows on the
// sheet, whichever way round holds more.
SheetLine sheetsFor(const SheetEntry& entry, const std::vector<const CutPiece*>& parts, double kerfIn) {
    SheetLine line{std::string(entry.key), 0, 0, 0};
    for (const CutPiece* part : parts) {
        line.parts += part->count;
        // A flat roof makes a gusset 0 high and a 0 kerf adds nothing: such a part still takes
        // the smallest room a saw can leave, so the counts below stay finite and small.
        const double w = std::max(part->lengthIn + kerfIn, MIN_PART_IN),
                     h = std::max(part->widthIn + kerfIn, MIN_PART_IN);
        const int across = static_cast<int>(48 / w) * static_cast<int>(96 / h);
        const int turned = static_cast<int>(96 / w) * static_cast<int>(48 / h);
        const int perSheet = std::max({across, turned, 1});
        const int pairs = (part->count + 1) / 2;
        line.sheets += (pairs + perSheet - 1) / perSheet;
    }
    line.price = line.sheets * entry.price;
    return line;
}

// The priced lengths of a size, in inches, shortest first.
std::vector<StockOption> stockOptions(const StockEntry& entry) {
    std::vector<StockOption> stocks;
    for (const StockPrice& stock : entry.prices) stocks.push_back({stock.length * INCHES_PER_FOOT, stock.price});
    return stocks;
}

// The cheapest stock that holds `usedIn` (cuts and the kerfs between them); the longest when none
// does, which only a cut longer than every stock asks for and kindsOf never makes.
std::size_t cheapestHolding(const std::vector<StockOption>& stocks, double usedIn) {
    std::size_t best = stocks.size();
    for (std::size_t s = 0; s < stocks.size(); ++s)
        if (stocks[s].lengthIn >= usedIn - FIT_TOL &&
            (best == stocks.size() || stocks[s].price < stocks[best].price))
            best = s;
    return best == stocks.size() ? stocks.size() - 1 : best;
}

// First fit's boards as patterns of one board each, in the order opened.
std::vector<BoardPattern> firstFitPatterns(const std::vector<Kind>& kinds,
                                           const std::vector<StockOption>& stocks, double kerfIn) {
    std::vector<double> usedIn;
    const std::vector<Run> runs = firstFitDecreasing(kinds, stocks.back().lengthIn, kerfIn, usedIn);
    std::vector<BoardPattern> patterns(usedIn.size());
    for (std::size_t b = 0; b < usedIn.size(); ++b)
        patterns[b] = {cheapestHolding(stocks, usedIn[b]), std::vector<int>(kinds.size(), 0), 1};
    for (const Run& run : runs) patterns[run.board].counts[run.kind] += run.count;
    return patterns;
}

// Writes the boards of `patterns` into the plan, longest cut first on each, cutting no more of a
// kind than the list asks for, and buys each at the cheapest stock that holds what it carries.
void placeBoards(CuttingPlan& plan, const StockEntry& entry, const std::vector<Kind>& kinds,
                 const std::vector<StockOption>& stocks, const std::vector<BoardPattern>& patterns) {
    std::vector<int> left;
    for (const Kind& kind : kinds) left.push_back(kind.count);
    for (const BoardPattern& pattern : patterns)
        for (int n = 0; n < pattern.boards; ++n) {
            Board board{entry.key, 0, plan.cuts.size(), 0, 0, 0};
            double used = -plan.kerfIn;
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                const int cuts = std::min(pattern.counts[k], left[k]);
                left[k] -= cuts;
                const Item& item = kinds[k].item;
                for (int c = 0; c < cuts; ++c)
                    plan.cuts.push_back({item.piece->mark, item.part, item.parts, item.lengthIn});
                board.cutCount += static_cast<std::size_t>(cuts);
                used += (item.lengthIn + plan.kerfIn) * cuts;
                plan.piecesIn += item.lengthIn * cuts;
            }
            if (board.cutCount == 0) continue;
            const StockOption& stock = stocks[cheapestHolding(stocks, used)];
            board.stockFt = stock.lengthIn / INCHES_PER_FOOT;
            board.offcutIn = std::max(0.0, stock.lengthIn - used - plan.kerfIn);
            board.price = stock.price;
            plan.boards.push_back(board);
            plan.boughtIn += stock.lengthIn;
            plan.totalCost += stock.price;
        }
}

} // namespace

std::string markText(const BoardCut& cut) {
    std::string text(cut.mark);
    if (cut.parts != 1) text += " (" + std::to_string(cut.part) + " of " + std::to_string(cut.parts) + ")";
    return text;
}

bool mayBeSpliced(Layer layer) {
    return layer == Layer::plates || layer == Layer::rim_joists || layer == Layer::ridge ||
           layer == Layer::beam;
}

std::string_view solverText(SolverOutcome outcome) {
    switch (outcome) {
    case SolverOutcome::optimal:
        return "optimal";
    case SolverOutcome::withinBound:
        return "within bound";
    case SolverOutcome::firstFit:
        break;
    }
    return "first fit, solver budget spent";
}

std::string closenessText(const CuttingPlan& plan) {
    if (plan.solver == SolverOutcome::optimal) return "the cheapest possible";
    const long tenths = std::max(1L, static_cast<long>(std::ceil(plan.gapPct * 10 - 1e-9)));
    std::string text = "within " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                       " % of the cheapest possible";
    if (plan.solver == SolverOutcome::firstFit) text = std::string(solverText(plan.solver)) + ": " + text;
    return text;
}

CuttingPlan planCuts(const CutList& list, const PlanOptions& options) {
    CuttingPlan plan{usableKerf(options.kerfIn), {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0,
                     SolverOutcome::optimal};
    const double kerf = plan.kerfIn;
    for (const CutPiece& piece : list.pieces)
        if (!piece.priced) plan.unpriced.push_back(piece.mark);

    std::int64_t work = options.solverWork;
    for (const StockEntry& entry : options.prices->lumber) {
        const std::vector<Kind> kinds = kindsOf(list, entry, options.supportSpacingIn, plan);
        if (kinds.empty()) continue;
        const std::vector<StockOption> stocks = stockOptions(entry);
        std::vector<CutKind> cuts;
        for (const Kind& kind : kinds) cuts.push_back({kind.item.lengthIn, kind.count});
        const std::vector<BoardPattern> firstFit = firstFitPatterns(kinds, stocks, kerf);
        const StockSolution solution = solveCuttingStock(cuts, stocks, kerf, firstFit, work);
        placeBoards(plan, entry, kinds, stocks, solution.patterns);
        plan.costLowerBound += solution.lowerBound;
        plan.solver = std::max(plan.solver, solution.outcome);
    }

    for (const SheetEntry& entry : options.prices->sheets) {
        std::vector<const CutPiece*> parts;
        for (const CutPiece& piece : list.pieces)
            if (piece.sheet && piece.size == entry.key) parts.push_back(&piece);
        if (parts.empty()) continue;
        plan.sheets.push_back(sheetsFor(entry, parts, kerf));
        plan.totalCost += plan.sheets.back().price;
        plan.costLowerBound += plan.sheets.back().price;
    }
    plan.wastePct = plan.boughtIn > 0 ? (plan.boughtIn - plan.piecesIn) / plan.boughtIn * 100 : 0;
    plan.gapPct =
        plan.costLowerBound > 0 ? (plan.totalCost - plan.costLowerBound) / plan.costLowerBound * 100 : 0;
    return plan;
}

int boardLowerBound(const CutList& list, double kerfIn, const PriceCatalog& prices) {
    const double kerf = usableKerf(kerfIn);
    int bound = 0;
    for (const StockEntry& entry : prices.lumber) {
        CuttingPlan scratch{};
        const std::vector<Kind> kinds = kindsOf(list, entry, PlanOptions{}.supportSpacingIn, scratch);
        if (kinds.empty()) continue;
        const double capacity = longestStockIn(entry);
        double total = 0;
        for (const Kind& kind : kinds) total += (kind.item.lengthIn + kerf) * kind.count;
        int best = static_cast<int>(std::ceil(total / capacity - FIT_TOL));
        // No board holds k + 1 cuts that are each longer than (capacity - k kerfs) / (k + 1), so
        // the cuts that long need a board for every k of them.
        for (int k = 1; k <= 8; ++k) {
            const double over = (capacity - k * kerf) / (k + 1);
            int longer = 0;
            for (const Kind& kind : kinds)
                if (kind.item.lengthIn > over + FIT_TOL) longer += kind.count;
            best = std::max(best, static_cast<int>((longer + k - 1) / k));
        }
        bound += best;
    }
    return bound;
}

} // namespace tc
