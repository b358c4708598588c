// What every step of generateShed shares: the design read once with the engine's fallbacks, the
// derived quantities and levels, the openings per wall, and the layer buffers being filled.
#pragma once

#include "geometry.h"
#include "layers.h"
#include "shed-engine.h"
#include "site-options.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tc {

// Inches to feet, divided once at the point of use: 3.5_in is 3.5 / 12 ft.
constexpr double operator""_in(long double inches) {
    return static_cast<double>(inches) / 12;
}
constexpr double operator""_in(unsigned long long inches) {
    return static_cast<double>(inches) / 12;
}

// Actual lumber and skin sizes, in feet.
struct LumberDims {
    double plate = 1.5_in, stud_d = 3.5_in, stud_w = 1.5_in;
    double sheathing = 0.4375_in, siding = 0.75_in, subfloor = 0.75_in;
    double joist_w = 1.5_in, skid_w = 5.5_in, skid_h = 3.5_in;
    double rafter_w = 1.5_in, fascia_h = 7.25_in, fascia_t = 0.75_in;
    double trim_w = 3.5_in, trim_t = 0.75_in, shingle = 0.375_in;
};

// Roof edge materials both roof builders share.
inline constexpr double ROOF_SHEATHING =
    LumberDims{}.sheathing;                    // the roof is always sheathed, even with T1-11
inline constexpr double DRIP_SHEET = 0.024_in; // drip edge sheet
inline constexpr double DRIP_LEG = 2_in; // both the drip edge's flange on the deck and its face down the edge

// Thickness of the 2x stock that door leaves and window units are made of.
inline constexpr double MEMBER = 1.5_in;

enum class Wall { south, north, west, east };

// The wall an opening names, or nothing for any other text.
std::optional<Wall> wallNamed(const std::string& name);
std::string_view wallName(Wall wall);

// One opening's rectangle on its wall (along-wall s..e in ft, heights in ft above the skids).
struct WallOpening {
    double s, e, zBot, zTop;
    bool isDoor;
    int index; // position in DOORS or WINDOWS
    int spec;  // its entry in Shed::doors or Shed::windows
};

// The roof ROOF_TYPE asks for: two slopes, four slopes (a gambrel barn roof), a single slope, or
// none at all.
enum class RoofType { gable, gambrel, shed, none };

// Sizing rules: actual depths in inches.
double joistDepthFor(double spanFt);
double headerDepthFor(double widthFt);
double shedRafterDepthFor(double depthFt);
double rafterDepthFor(const std::string& rafterSize);
// "2x6" for 5.5 in, "2x8" for 7.25, "2x10" for 9.25, "2x12" for 11.25 (and "2x4" for 3.5).
std::string nominalSizeFor(double depthInches);

// The design as the engine reads it, with every derived quantity (feet unless noted).
struct Shed {
    double W, D, H, pitch, eaveOH, rakeOH;
    RoofType roofType;
    std::string rafterSize;
    double sp, rsp, gussetT;
    bool t111;       // SIDING is exactly "T1-11"
    bool trim;       // TRIM is not exactly false
    LumberDims dims; // working dimensions: sheathing 0 with T1-11
    double skin, wallT, sidBot, ridgeX;
    std::optional<double> maxPlate; // nothing: no limit
    GambrelSpec gambrel;            // read for every design, framed only for a gambrel roof
    FoundationSpec foundation;
    std::optional<RampSpec> ramp;
    Levels levels;
    std::vector<DoorSpec> doors;                      // the framed doors, in list order
    std::vector<WindowSpec> windows;                  // the framed windows, in list order
    std::array<std::vector<WallOpening>, 4> openings; // per Wall: doors in order, then windows
    // Every opening on a known wall: all doors in order, then all windows.
    std::vector<std::pair<Wall, WallOpening>> allOpenings;

    const std::vector<WallOpening>& openingsOn(Wall wall) const { return openings[static_cast<int>(wall)]; }
    // Wall length: W for south and north, D for west and east.
    double wallLength(Wall wall) const { return wall == Wall::south || wall == Wall::north ? W : D; }
    // Gable and gambrel roofs both stand on the south and north gable walls.
    bool hasGables() const { return roofType == RoofType::gable || roofType == RoofType::gambrel; }
    bool onSlab() const { return foundation.kind == FoundationKind::slab; }
    // A south or north opening at or above the eave belongs to the gable.
    bool isGableOpening(const WallOpening& o) const { return o.zBot >= levels.eave - 0.1; }
};

// Steps 1 to 3 of generateShed: read the record within the design budget (design-budget.h), derive
// quantities and levels, list the openings. Only the first MAX_OPENINGS_PER_WALL openings of each
// wall are framed; openings on no known wall are not framed at all.
Shed readShed(const ShedConfig& config);

// Per layer, where the pieces written to it are recorded (PieceCall); null for a layer not recorded.
using PieceRecorders = std::array<std::vector<PieceCall>*, LAYER_COUNT>;

// generateShed of a design already read; each layer with a recorder also records its pieces.
FramingResult frameShed(const Shed& s, const PieceRecorders& recorders);

// The pane grid of one window sash. A count is a whole number from 1 to MAX_GRID_SIDE (fractions
// are dropped, anything below 1 is 1, anything above is MAX_GRID_SIDE).
struct WindowGrid {
    int rows, cols;
};
WindowGrid windowGridOf(const WindowSpec& window);

// One buffer per layer of the vocabulary, all drawing on the design's one triangle budget.
struct Layers {
    FloatBudget budget{MAX_DESIGN_TRIANGLES * 9};
    std::array<LayerBuffer, LAYER_COUNT> buffers;

    Layers() {
        for (LayerBuffer& buffer : buffers) buffer.drawOn(budget);
    }
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;
    LayerBuffer& operator[](Layer layer) { return buffers[static_cast<std::size_t>(layer)]; }
};

// A box on a wall given along-wall [a0, a1], depth [d0, d1] measured inward from the wall's outer
// line (negative depths stand outside the wall) and heights [z0, z1].
void addWallBox(LayerBuffer& layer, const Shed& shed, Wall wall, double a0, double a1, double d0, double d1,
                double z0, double z1);

// A metal hurricane tie at a rafter seat. The rafter's faces lie at along-wall r0 and r0 + 1.5 in;
// `toPoint(along, depth, z)` maps wall coordinates (depth measured inward from the wall's outer
// framing face) to the shed's axes. The boxes (top bar, two tabs) and the tapered flange are
// emitted separately so a caller can order them as its roof requires.
struct TieFrame {
    bool alongX;      // along-wall direction is x (south and north walls), else y
    double faceAt;    // the outer framing face's coordinate across the wall
    double depthSign; // +1 when depth grows with the coordinate, -1 when it shrinks
    double seatZ;     // top of the plate the rafter bears on
    Point3 at(double along, double depth, double z) const;
};
void addHurricaneTieBoxes(LayerBuffer& layer, const TieFrame& frame, double r0);
void addHurricaneTieFlange(LayerBuffer& layer, const TieFrame& frame, double r0);

// Upper bounds on the floats the builders put in each layer for this design, worked out before
// anything is framed so generateShed sizes every layer buffer once. They follow the builders'
// loops and must be kept in step with them: a bound that falls short still frames correctly but
// costs a reallocation.
std::array<std::size_t, LAYER_COUNT> layerCapacities(const Shed& shed);

// Builders, one per concern, in the order generateShed calls them.
// Where each skid's west face stands (x, ft), west to east: 2 skids up to 8 ft wide, 3 up to
// 14 ft, else 4, the outer two flush with the framing's outer faces. None on a slab.
std::vector<double> skidPositions(const Shed& shed);

// Where the concrete blocks or piers under each skid stand (y of their centres, ft, south to
// north): one at each end of the skid, the rest evenly between at no more than the foundation's
// spacing. None for plain skids, a gravel pad or a slab, which support a skid along its length.
std::vector<double> skidSupportCentres(const Shed& shed);

void buildFloor(const Shed& shed, Layers& layers, std::vector<MemberRecord>& members);
void buildFoundation(const Shed& shed, Layers& layers, std::vector<MemberRecord>& members);
void buildWalls(const Shed& shed, Layers& layers);
void buildDoorLeaves(const Shed& shed, Layers& layers);
void buildWindows(const Shed& shed, Layers& layers);
void buildOpeningTrim(const Shed& shed, Layers& layers);
void buildGableFraming(const Shed& shed, Layers& layers);
void buildGableSkins(const Shed& shed, Layers& layers);
void buildShedRoof(const Shed& shed, Layers& layers);
void buildCornerBoards(const Shed& shed, Layers& layers);
void buildRamp(const Shed& shed, Layers& layers);

} // namespace tc
