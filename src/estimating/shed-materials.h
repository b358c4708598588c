// The materials takeoff: a design and its member list turned into a shopping list in purchasable
// units (pieces, sheets, bundles, rolls, boxes, stock-length boards), priced from PRICE_CATALOG.
#pragma once

#include "line-map.h"
#include "price-catalog.h"
#include "shed-engine.h"

#include <optional>
#include <vector>

namespace tc {

// The price of a lumber line whose size the catalog sells.
struct LumberPricing {
    double boardsNeeded; // = the line's count
    double stdLength;    // ft, the stock length bought for each piece
    double unitCost;
    double totalCost;
};

// One member size. Counts are whole numbers held as doubles, so that absurd designs cannot
// overflow them.
struct LumberLine {
    double count = 0;
    double totalLength = 0;               // ft, summed over the pieces
    std::optional<LumberPricing> pricing; // nothing when the catalog does not sell the size
};

struct EstimateLine {
    double count = 0;   // whole units, rounded up
    double cost = 0;    // unrounded dollars
    bool priced = true; // false: the price list has no price for it, so it costs 0 and stays out of the total
};

struct MaterialsEstimate {
    LineMap<LumberLine> lumber; // keyed by member size
    LineMap<EstimateLine> sheets;
    LineMap<EstimateLine> roofing;
    LineMap<EstimateLine> trim;
    LineMap<EstimateLine> hardware;
    double totalCost = 0;
};

// Prices a design. Lumber comes from `members` (the engine's member list); sheet goods, roofing,
// trim and hardware from the design's size and openings by rules of thumb, with the roof taken as a
// centred gable, or for a gambrel as its four slopes. Foundation items (from the member list and
// the foundation keys) and a sliding door's track kit are listed under hardware unpriced. Reads
// WIDTH, DEPTH, WALL_HEIGHT, ROOF_TYPE, ROOF_PITCH, the gambrel and foundation keys, the two
// overhangs, SIDING, DOORS and WINDOWS only. Pure and total: unusable values take fallbacks, every quantity
// is a finite whole number of at least 0 and every cost is finite. `prices` is the built-in catalog
// or a price list read over it (every key and length of the catalog priced).
MaterialsEstimate estimateMaterials(const std::vector<MemberRecord>& members, const ShedConfig& config,
                                    const PriceCatalog& prices = PRICE_CATALOG);

} // namespace tc
