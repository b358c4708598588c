#include "shed-materials.h"

#include "json-text.h"
#include "site-options.h"

#include <cmath>
#include <string>

namespace tc {

namespace {

// Prices that belong to the rules rather than the catalog.
constexpr double WINDOW_UNIT_PRICE = 65;
constexpr double T_HINGE_SET_PRICE = 12.98; // per leaf
constexpr double LATCH_PRICE = 14.98;
constexpr double BARREL_BOLTS_PRICE = 8.98; // per pair

// Hangers and ties are counted at 16 in. centres whatever the design's spacings.
constexpr double HARDWARE_SPACING = 16.0 / 12;
// Fascia and soffit are bought as long boards, opening trim as short ones.
constexpr double LONG_BOARD = 16;
constexpr double SHORT_BOARD = 8;

// Whole units that cover `amount` at `perUnit` each: rounded up, never below 0.
double unitsFor(double amount, double perUnit) {
    double units = std::ceil(amount / perUnit);
    return units > 0 ? units : 0;
}

void addLine(LineMap<EstimateLine>& map, std::string_view label, double count, double unitPrice) {
    EstimateLine& line = map[label];
    line.count += count;
    line.cost += count * unitPrice;
}

// A line the price list has no price for: counted, never costed.
void addUnpricedLine(LineMap<EstimateLine>& map, std::string_view label, double count) {
    EstimateLine& line = map[label];
    line.count += count;
    line.priced = false;
}

// Member types the floor system lists that are not lumber: they are priced as foundation items.
bool isFoundationMember(const MemberRecord& member) {
    return member.type == "concrete_block" || member.type == "concrete_pier";
}

// The shed as the takeoff measures it (ft, sq ft). The roof is a centred gable whatever
// RIDGE_POSITION says, unless ROOF_TYPE is "gambrel": then each half is its lower and upper slope.
struct Takeoff {
    double W, D, H, pitch, rake, eave;
    double wallArea, halfSpanSlope, roofArea, eaveEdge, rakeEdge;
};

Takeoff measure(const ShedConfig& config) {
    Takeoff t;
    // A plan size or wall height that is missing or beyond the design budget is read as the
    // framing engine reads it, so the takeoff prices the shed the engine framed, and every product
    // and sum stays finite. 0 is a size like any other here.
    t.W = numberOr(config, "WIDTH", 10, MAX_LENGTH_FT);
    t.D = numberOr(config, "DEPTH", 12, MAX_LENGTH_FT);
    t.H = numberOr(config, "WALL_HEIGHT", 8, MAX_LENGTH_FT);
    t.pitch = nonZeroOr(config, "ROOF_PITCH", 6, MAX_PITCH);
    t.rake = numberOr(config, "OVERHANG_RAKE", 0.5, MAX_LENGTH_FT);
    t.eave = numberOr(config, "OVERHANG_EAVE", 1, MAX_LENGTH_FT);
    t.wallArea = 2 * (t.W + t.D) * t.H;
    if (textOr(config, "ROOF_TYPE", "") == "gambrel") {
        const GambrelSpec g = readGambrel(config);
        const double lower = t.W / 2 * g.breakFraction, upper = t.W / 2 - lower;
        t.halfSpanSlope =
            std::hypot(lower, g.lowerPitch / 12 * lower) + std::hypot(upper, g.upperPitch / 12 * upper);
    } else {
        t.halfSpanSlope = std::hypot(t.W / 2, t.pitch / 12 * t.W / 2);
    }
    t.roofArea = 2 * t.halfSpanSlope * (t.D + 2 * t.rake);
    t.eaveEdge = 2 * (t.D + 2 * t.rake);
    t.rakeEdge = 4 * t.halfSpanSlope;
    return t;
}

void addLumber(LineMap<LumberLine>& lumber, const std::vector<MemberRecord>& members) {
    for (const MemberRecord& member : members) {
        if (member.size.empty() || isFoundationMember(member)) continue;
        double count = member.count > 0 ? member.count : 1;
        bool usableLength = std::isfinite(member.length) && std::abs(member.length) <= MAX_LENGTH_FT;
        LumberLine& line = lumber[member.size];
        line.count += count;
        line.totalLength += (usableLength ? member.length : 0) * count;
    }
}

void addSheets(LineMap<EstimateLine>& sheets, const Takeoff& t, const ShedConfig& config,
               const PriceCatalog& prices) {
    const SheetEntry& osb = catalogEntry(prices.sheets, "OSB 7/16 4x8");
    const SheetEntry& plywood = catalogEntry(prices.sheets, "plywood 3/4 4x8");
    const SheetEntry& siding = catalogEntry(prices.sheets, "T1-11 4x8");
    // Grooved T1-11 panels are sheathing and finish in one; any other siding needs sheathing under it.
    if (textOr(config, "SIDING", "") != "T1-11")
        addLine(sheets, "Wall sheathing (OSB 7/16)", unitsFor(t.wallArea, osb.sqft), osb.price);
    addLine(sheets, "Roof sheathing (OSB 7/16)", unitsFor(t.roofArea, osb.sqft), osb.price);
    // A slab is the floor itself.
    if (readFoundation(config).kind != FoundationKind::slab)
        addLine(sheets, "Subfloor (3/4 plywood)", unitsFor(t.W * t.D, plywood.sqft), plywood.price);
    // Whatever the siding, it is priced as T1-11 panels of the same area.
    addLine(sheets, "Siding (" + textOr(config, "SIDING", "T1-11") + ")", unitsFor(t.wallArea, siding.sqft),
            siding.price);
}

void addRoofing(LineMap<EstimateLine>& roofing, const Takeoff& t, const PriceCatalog& prices) {
    const RoofingEntry& shingles = catalogEntry(prices.roofing, "shingles (bundle)");
    const RoofingEntry& dripEdge = catalogEntry(prices.roofing, "drip edge 10ft");
    const RoofingEntry& felt = catalogEntry(prices.roofing, "felt underlayment");
    addLine(roofing, "Shingles (bundles)", unitsFor(t.roofArea, shingles.coverageSqft), shingles.price);
    addLine(roofing, "Drip edge (10ft)", unitsFor(t.eaveEdge + t.rakeEdge, dripEdge.length), dripEdge.price);
    addLine(roofing, "Felt underlayment", unitsFor(t.roofArea, felt.coverageSqft), felt.price);
}

void addRoofAndCornerTrim(LineMap<EstimateLine>& trim, const Takeoff& t, const PriceCatalog& prices) {
    const StockEntry& oneByFour = catalogEntry(prices.trim, "1x4");
    const StockEntry& oneBySix = catalogEntry(prices.trim, "1x6");
    const StockEntry& oneByEight = catalogEntry(prices.trim, "1x8");
    addLine(trim, "Fascia 1x8x16", unitsFor(t.eaveEdge + t.rakeEdge, LONG_BOARD),
            stockPrice(oneByEight, LONG_BOARD));

    double soffitArea = 2 * t.D * t.eave + 2 * t.W * t.rake;
    double soffitBoards = unitsFor(soffitArea, oneBySix.width / 12 * LONG_BOARD);
    if (soffitBoards > 0) addLine(trim, "Soffit 1x6x16", soffitBoards, stockPrice(oneBySix, LONG_BOARD));

    // Two boards at each of the four corners, the shortest stock length that spans the wall.
    const StockPrice& corner = stockFor(oneByFour, t.H);
    addLine(trim, "Corner boards 1x4x" + jsNumberText(corner.length), 8, corner.price);
}

// An opening's width and height in inches with the takeoff's fallbacks.
struct OpeningSize {
    double width, height;
};

OpeningSize openingSize(const Json& entry, double width, double height) {
    return {nonZeroOr(entry, "width", width, MAX_LENGTH_IN),
            nonZeroOr(entry, "height", height, MAX_LENGTH_IN)};
}

void addWindows(MaterialsEstimate& estimate, const Json& windows, const PriceCatalog& prices) {
    if (windows.empty()) return;
    for (const Json& window : windows) {
        OpeningSize size = openingSize(window, 18, 23);
        std::string key = jsNumberText(size.width) + "x" + jsNumberText(size.height);
        addLine(estimate.hardware, "Window " + key + "\" (flush mount)", 1, WINDOW_UNIT_PRICE);
    }
    // Trim is reckoned from the first window's perimeter, taken for every window.
    OpeningSize first = openingSize(windows.front(), 18, 23);
    double perimeter = 2 * (first.width + first.height) / 12;
    double boards = unitsFor(static_cast<double>(windows.size()) * perimeter, SHORT_BOARD);
    addLine(estimate.trim, "Window trim 1x4x8", boards,
            stockPrice(catalogEntry(prices.trim, "1x4"), SHORT_BOARD));
}

void addDoors(MaterialsEstimate& estimate, const Json& doors, const PriceCatalog& prices) {
    double trimPrice = stockPrice(catalogEntry(prices.trim, "1x4"), SHORT_BOARD);
    for (const Json& door : doors) {
        OpeningSize size = openingSize(door, 36, 72);
        double w = size.width / 12, h = size.height / 12;
        // A sliding leaf hangs from a track kit (rollers, track, stops, guide) and has no panel
        // trim; the opening keeps its casing.
        if (textOr(door, "type", "") == "sliding") {
            addUnpricedLine(estimate.hardware, "Sliding door track kit", 1);
            addLine(estimate.trim, "Door trim 1x4x8", unitsFor(2 * h + w, SHORT_BOARD), trimPrice);
            continue;
        }
        bool isDouble = textOr(door, "type", "") == "double";
        double leaves = isDouble ? 2 : 1;
        addLine(estimate.hardware, "T-hinge set (3 per leaf)", leaves, T_HINGE_SET_PRICE);
        addLine(estimate.hardware, "T-handle latch w/lock", 1, LATCH_PRICE);
        if (isDouble) addLine(estimate.hardware, "Barrel bolts (pair)", 1, BARREL_BOLTS_PRICE);
        addLine(estimate.trim, "Door trim 1x4x8", unitsFor(2 * h + w, SHORT_BOARD), trimPrice);
        double panelRun = isDouble ? leaves * (2 * h + 2 * w) : 2 * (w + h) + w;
        addLine(estimate.trim, "Door panel trim 1x4x8", unitsFor(panelRun, SHORT_BOARD), trimPrice);
    }
}

// What the shed stands on: the blocks and piers the engine placed, the gravel of a pad, the
// concrete and anchor bolts of a slab. None of it is in the price list.
void addFoundation(LineMap<EstimateLine>& hardware, const std::vector<MemberRecord>& members,
                   const Takeoff& t, const ShedConfig& config) {
    double blocks = 0, piers = 0;
    for (const MemberRecord& member : members) {
        if (!isFoundationMember(member)) continue;
        double count = member.count > 0 ? member.count : 1;
        (member.type == "concrete_block" ? blocks : piers) += count;
    }
    if (blocks > 0) addUnpricedLine(hardware, "Concrete blocks 8x8x16", blocks);
    if (piers > 0) {
        addUnpricedLine(hardware, "Concrete piers (10\" forms, 4ft)", piers);
        // A 10 in. form 4 ft deep holds 2.2 cu ft, five 60 lb bags at 0.45 cu ft each.
        addUnpricedLine(hardware, "Concrete mix (60lb bags)", 5 * piers);
    }
    const FoundationSpec f = readFoundation(config);
    constexpr double CUBIC_FT_PER_YD = 27;
    if (f.kind == FoundationKind::gravelPad) {
        double area = (t.W + 2 * f.padOverhang) * (t.D + 2 * f.padOverhang);
        addUnpricedLine(hardware, "Gravel (cu yd)", unitsFor(area * f.padDepth / 12, CUBIC_FT_PER_YD));
    } else if (f.kind == FoundationKind::slab) {
        addUnpricedLine(hardware, "Concrete (cu yd)",
                        unitsFor(t.W * t.D * f.slabThickness / 12, CUBIC_FT_PER_YD));
        // One bolt near each corner and one every 6 ft along each wall's treated plate.
        double along = std::floor(std::max(t.W, 0.0) / 6) + std::floor(std::max(t.D, 0.0) / 6);
        addUnpricedLine(hardware, "Anchor bolts", 4 + 2 * along);
    }
}

void addFixedHardware(LineMap<EstimateLine>& hardware, const Takeoff& t, const PriceCatalog& prices) {
    const auto& items = prices.hardware;
    double hangers = unitsFor(t.D, HARDWARE_SPACING);
    addLine(hardware, "Joist hangers", hangers, catalogEntry(items, "joist hangers").price);
    addLine(hardware, "Hurricane ties", 2 * hangers, catalogEntry(items, "hurricane ties").price);
    addLine(hardware, "16d nails (5lb box)", 3, catalogEntry(items, "16d nails (5lb)").price);
    addLine(hardware, "3\" screws (5lb box)", 2, catalogEntry(items, "3\" screws (5lb)").price);
}

// Prices each lumber line at the shortest stock length that covers its average piece and adds
// it to the estimate's total.
void priceLumber(MaterialsEstimate& estimate, const PriceCatalog& prices) {
    for (auto& [size, line] : estimate.lumber) {
        // A size written with a doubled "2x2x" prefix is read as the "2x" size that follows it.
        std::string key = size.starts_with("2x2x") ? "2x" + size.substr(4) : size;
        const StockEntry* entry = findEntry(prices.lumber, key);
        if (!entry) continue;
        const StockPrice& stock = stockFor(*entry, line.totalLength / line.count);
        line.pricing = LumberPricing{line.count, stock.length, stock.price, line.count * stock.price};
        estimate.totalCost += line.pricing->totalCost;
    }
}

} // namespace

MaterialsEstimate estimateMaterials(const std::vector<MemberRecord>& members, const ShedConfig& config,
                                    const PriceCatalog& prices) {
    MaterialsEstimate estimate;
    Takeoff t = measure(config);
    addLumber(estimate.lumber, members);
    addSheets(estimate.sheets, t, config, prices);
    addRoofing(estimate.roofing, t, prices);
    addRoofAndCornerTrim(estimate.trim, t, prices);
    addWindows(estimate, listAt(config, "WINDOWS"), prices);
    addDoors(estimate, listAt(config, "DOORS"), prices);
    addFixedHardware(estimate.hardware, t, prices);
    addFoundation(estimate.hardware, members, t, config);
    for (const auto* map : {&estimate.sheets, &estimate.roofing, &estimate.trim, &estimate.hardware})
        for (const auto& [label, line] : *map) estimate.totalCost += line.cost;
    priceLumber(estimate, prices);
    return estimate;
}

} // namespace tc
