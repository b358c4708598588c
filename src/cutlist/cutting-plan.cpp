#include "cutting-plan.h"

#include "price-catalog.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double FT = 12;
constexpr double FIT_TOL = 1e-9; // in: a cut that fills a board exactly still fits

struct Item {
    double lengthIn;
    std::string mark;
};

struct Bin {
    double usedIn = 0; // cuts plus the kerfs between them
    std::vector<const Item*> items;
};

double usableKerf(double kerfIn) {
    return std::isfinite(kerfIn) && kerfIn > 0 ? kerfIn : 0;
}

double longestStockIn(const StockEntry& entry) {
    return entry.prices.back().length * FT;
}

// The pieces of one size as saw cuts; pieces too long for any stock become equal parts.
std::vector<Item> itemsOf(const CutList& list, const StockEntry& entry, CuttingPlan& plan) {
    std::vector<Item> items;
    const double longest = longestStockIn(entry);
    for (const CutPiece& piece : list.pieces) {
        if (piece.sheet || piece.size != entry.key) continue;
        if (piece.lengthIn <= longest + FIT_TOL) {
            items.insert(items.end(), piece.count, Item{piece.lengthIn, piece.mark});
            continue;
        }
        // Whole stock lengths and the rest: the full parts use their boards up and the rest packs
        // with the other pieces, which equal parts would not.
        std::vector<double> parts;
        double left = piece.lengthIn;
        while (left > longest + FIT_TOL) {
            parts.push_back(longest);
            left -= longest;
        }
        parts.push_back(left);
        const std::string of = " of " + std::to_string(parts.size()) + ")";
        plan.spliced.push_back({piece.mark, piece.lengthIn, static_cast<int>(parts.size()), piece.count});
        for (int n = 0; n < piece.count; ++n)
            for (std::size_t part = 0; part < parts.size(); ++part)
                items.push_back({parts[part], piece.mark + " (" + std::to_string(part + 1) + of});
    }
    return items;
}

// The room left on each board, as a max tree, so each cut finds the first board it fits in log
// time rather than by scanning every board opened so far.
class RoomTree {
  public:
    explicit RoomTree(std::size_t boards) {
        while (leaves_ < boards) leaves_ *= 2;
        room_.assign(2 * leaves_, -1);
    }
    // The first board with at least `need` room, or `none`.
    std::size_t firstWith(double need) const {
        if (room_[1] < need) return NONE;
        std::size_t i = 1;
        while (i < leaves_) i = room_[2 * i] >= need ? 2 * i : 2 * i + 1;
        return i - leaves_;
    }
    void set(std::size_t board, double room) {
        std::size_t i = board + leaves_;
        room_[i] = room;
        for (i /= 2; i >= 1; i /= 2) room_[i] = std::max(room_[2 * i], room_[2 * i + 1]);
    }
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  private:
    std::size_t leaves_ = 1;
    std::vector<double> room_;
};

// First fit by decreasing length into boards of the longest stock.
std::vector<Bin> firstFitDecreasing(std::vector<Item>& items, double capacityIn, double kerfIn) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.lengthIn > b.lengthIn; });
    std::vector<Bin> bins;
    bins.reserve(items.size());
    RoomTree rooms(items.size());
    for (const Item& item : items) {
        // Room is what a further cut may take once the kerf before it is cut.
        std::size_t at = rooms.firstWith(item.lengthIn - FIT_TOL);
        if (at == RoomTree::NONE) {
            at = bins.size();
            bins.emplace_back().usedIn = -kerfIn; // the first cut takes no kerf before it
        }
        Bin& bin = bins[at];
        bin.usedIn += kerfIn + item.lengthIn;
        bin.items.push_back(&item);
        rooms.set(at, capacityIn - bin.usedIn - kerfIn);
    }
    return bins;
}

// Gusset triangles pair base to apex into rectangles; rectangles are laid out in rows on the
// sheet, whichever way round holds more.
SheetLine sheetsFor(const std::string& key, const std::vector<const CutPiece*>& parts, double kerfIn) {
    const SheetEntry& entry = catalogEntry(PRICE_CATALOG.sheets, key);
    SheetLine line{key, 0, 0, 0};
    for (const CutPiece* part : parts) {
        line.parts += part->count;
        const double w = part->lengthIn + kerfIn, h = part->widthIn + kerfIn;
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

CuttingPlan planCuts(const CutList& list, double kerfIn) {
    CuttingPlan plan{usableKerf(kerfIn), {}, {}, {}, {}, 0, 0, 0, 0};
    const double kerf = plan.kerfIn;
    for (const CutPiece& piece : list.pieces)
        if (!piece.priced) plan.unpriced.push_back(piece.mark);

    for (const StockEntry& entry : PRICE_CATALOG.lumber) {
        std::vector<Item> items = itemsOf(list, entry, plan);
        if (items.empty()) continue;
        for (const Bin& bin : firstFitDecreasing(items, longestStockIn(entry), kerf)) {
            const StockPrice& stock = stockFor(entry, (bin.usedIn - FIT_TOL) / FT);
            Board board{std::string(entry.key), stock.length, {}, {}, 0, stock.price};
            double cutsIn = 0;
            for (const Item* item : bin.items) {
                board.cuts.push_back(item->mark);
                board.cutLengthsIn.push_back(item->lengthIn);
                cutsIn += item->lengthIn;
            }
            board.offcutIn = std::max(0.0, stock.length * FT - bin.usedIn - kerf);
            plan.boughtIn += stock.length * FT;
            plan.piecesIn += cutsIn;
            plan.totalCost += stock.price;
            plan.boards.push_back(std::move(board));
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
        std::vector<Item> items = itemsOf(list, entry, scratch);
        if (items.empty()) continue;
        const double capacity = longestStockIn(entry);
        double total = 0;
        for (const Item& item : items) total += item.lengthIn + kerf;
        int best = static_cast<int>(std::ceil(total / capacity - FIT_TOL));
        // No board holds k + 1 cuts that are each longer than (capacity - k kerfs) / (k + 1), so
        // the cuts that long need a board for every k of them.
        for (int k = 1; k <= 8; ++k) {
            const double over = (capacity - k * kerf) / (k + 1);
            const auto longer = std::count_if(items.begin(), items.end(),
                                              [&](const Item& item) { return item.lengthIn > over + FIT_TOL; });
            best = std::max(best, static_cast<int>((longer + k - 1) / k));
        }
        bound += best;
    }
    return bound;
}

} // namespace tc
