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

// The pieces of one size as kinds of saw cut, longest first (in list order among equals); a piece
// too long for any stock becomes several kinds, one per part. A few dozen kinds stand for
// hundreds of cuts, which are never multiplied out.
std::vector<Kind> kindsOf(const CutList& list, const StockEntry& entry, CuttingPlan& plan) {
    std::vector<Kind> kinds;
    const double longest = longestStockIn(entry);
    for (const CutPiece& piece : list.pieces) {
        if (piece.sheet || piece.size != entry.key) continue;
        if (piece.lengthIn <= longest + FIT_TOL) {
            kinds.push_back({{piece.lengthIn, &piece, 1, 1}, piece.count});
            continue;
        }
        // Whole stock lengths and the rest: the full parts use their boards up and the rest packs
        // with the other pieces, which equal parts would not.
        const int parts = static_cast<int>(std::ceil(piece.lengthIn / longest - FIT_TOL));
        for (int part = 1; part <= parts; ++part) {
            const double length = part < parts ? longest : piece.lengthIn - (parts - 1) * longest;
            kinds.push_back({{length, &piece, part, parts}, piece.count});
        }
        plan.spliced.push_back({piece.mark, piece.lengthIn, parts, piece.count});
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
SheetLine sheetsFor(const std::string& key, const std::vector<const CutPiece*>& parts, double kerfIn) {
    const SheetEntry& entry = catalogEntry(PRICE_CATALOG.sheets, key);
    SheetLine line{key, 0, 0, 0};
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

} // namespace

std::string markText(const BoardCut& cut) {
    std::string text(cut.mark);
    if (cut.parts != 1) text += " (" + std::to_string(cut.part) + " of " + std::to_string(cut.parts) + ")";
    return text;
}

CuttingPlan planCuts(const CutList& list, double kerfIn) {
    CuttingPlan plan{usableKerf(kerfIn), {}, {}, {}, {}, {}, 0, 0, 0, 0};
    const double kerf = plan.kerfIn;
    for (const CutPiece& piece : list.pieces)
        if (!piece.priced) plan.unpriced.push_back(piece.mark);

    for (const StockEntry& entry : PRICE_CATALOG.lumber) {
        const std::vector<Kind> kinds = kindsOf(list, entry, plan);
        if (kinds.empty()) continue;
        std::vector<double> usedIn;
        const std::vector<Run> runs = firstFitDecreasing(kinds, longestStockIn(entry), kerf, usedIn);
        // Each board's cuts in one run of plan.cuts: count them, give each board its start, place.
        const std::size_t firstBoard = plan.boards.size();
        plan.boards.reserve(firstBoard + usedIn.size());
        std::size_t start = plan.cuts.size();
        std::vector<std::size_t> cutsOnBoard(usedIn.size(), 0);
        for (const Run& run : runs) cutsOnBoard[run.board] += static_cast<std::size_t>(run.count);
        for (std::size_t b = 0; b < usedIn.size(); ++b) {
            const StockPrice& stock = stockFor(entry, (usedIn[b] - FIT_TOL) / INCHES_PER_FOOT);
            plan.boards.push_back({entry.key, stock.length, start, 0,
                                   std::max(0.0, stock.length * INCHES_PER_FOOT - usedIn[b] - kerf),
                                   stock.price});
            start += cutsOnBoard[b];
            plan.boughtIn += stock.length * INCHES_PER_FOOT;
            plan.totalCost += stock.price;
        }
        plan.cuts.resize(start);
        for (const Run& run : runs) {
            const Item& item = kinds[run.kind].item;
            Board& board = plan.boards[firstBoard + run.board];
            for (int n = 0; n < run.count; ++n)
                plan.cuts[board.firstCut + board.cutCount++] = {item.piece->mark, item.part, item.parts,
                                                                item.lengthIn};
            plan.piecesIn += item.lengthIn * run.count;
        }
    }

    for (const SheetEntry& entry : PRICE_CATALOG.sheets) {
        std::vector<const CutPiece*> parts;
        for (const CutPiece& piece : list.pieces)
            if (piece.sheet && piece.size == entry.key) parts.push_back(&piece);
        if (parts.empty()) continue;
        plan.sheets.push_back(sheetsFor(std::string(entry.key), parts, kerf));
        plan.totalCost += plan.sheets.back().price;
    }
    plan.wastePct = plan.boughtIn > 0 ? (plan.boughtIn - plan.piecesIn) / plan.boughtIn * 100 : 0;
    return plan;
}

int boardLowerBound(const CutList& list, double kerfIn) {
    const double kerf = usableKerf(kerfIn);
    int bound = 0;
    for (const StockEntry& entry : PRICE_CATALOG.lumber) {
        CuttingPlan scratch{};
        const std::vector<Kind> kinds = kindsOf(list, entry, scratch);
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
