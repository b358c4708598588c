#include "framing-context.h"

#include <algorithm>

namespace tc {

std::optional<Wall> wallNamed(const std::string& name) {
    if (name == "south") return Wall::south;
    if (name == "north") return Wall::north;
    if (name == "west") return Wall::west;
    if (name == "east") return Wall::east;
    return std::nullopt;
}

std::string_view wallName(Wall wall) {
    // The order must follow enum Wall, whose value is the index here.
    static constexpr std::string_view names[] = {"south", "north", "west", "east"};
    return names[static_cast<int>(wall)];
}

// Takes feet and returns inches, with each limit inclusive. readShed passes the shorter side, so a
// 10 x 12 shed gets 7.25 in. joists.
double joistDepthFor(double span) {
    if (span <= 9) return 5.5;
    if (span <= 12) return 7.25;
    if (span <= 15) return 9.25;
    return 11.25;
}

double headerDepthFor(double width) {
    if (width <= 3) return 5.5;
    if (width <= 5) return 7.25;
    if (width <= 7) return 9.25;
    return 11.25;
}

double shedRafterDepthFor(double depth) {
    if (depth <= 9) return 5.5;
    if (depth <= 12) return 7.25;
    return 9.25;
}

double rafterDepthFor(const std::string& size) {
    if (size == "2x4") return 3.5;
    if (size == "2x8") return 7.25;
    if (size == "2x10") return 9.25;
    if (size == "2x12") return 11.25;
    return 5.5;
}

// Depths are compared exactly, so a value even slightly off a listed one is named "2x6".
std::string nominalSizeFor(double depth) {
    if (depth == 3.5) return "2x4";
    if (depth == 7.25) return "2x8";
    if (depth == 9.25) return "2x10";
    if (depth == 11.25) return "2x12";
    return "2x6";
}

namespace {

// A stud or rafter spacing in inches: the fallback also when it is below MIN_SPACING_IN (negative
// or so small that it would stack pieces or never advance) or beyond MAX_LENGTH_IN.
double spacingIn(const ShedConfig& config, std::string_view key, double fallback) {
    double spacing = nonZeroOr(config, key, fallback, MAX_LENGTH_IN);
    return spacing >= MIN_SPACING_IN ? spacing : fallback;
}

// A missing ROOF_TYPE (or null, false, 0, "") is a gable roof; any value given that names neither
// roof, a text, a number or true alike, gives a building without a roof.
RoofType roofTypeOf(const ShedConfig& config) {
    if (!isGiven(config, "ROOF_TYPE")) return RoofType::gable;
    const std::string type = textOr(config, "ROOF_TYPE", "");
    if (type == "gable") return RoofType::gable;
    if (type == "gambrel") return RoofType::gambrel;
    return type == "shed" ? RoofType::shed : RoofType::none;
}

} // namespace

Shed readShed(const ShedConfig& config) {
    Shed s;
    s.W = nonZeroOr(config, "WIDTH", 10, MAX_LENGTH_FT);
    s.D = nonZeroOr(config, "DEPTH", 12, MAX_LENGTH_FT);
    s.H = nonZeroOr(config, "WALL_HEIGHT", 8, MAX_LENGTH_FT);
    s.pitch = nonZeroOr(config, "ROOF_PITCH", 5, MAX_PITCH);
    s.eaveOH = numberOr(config, "OVERHANG_EAVE", 1, MAX_LENGTH_FT);
    s.rakeOH = numberOr(config, "OVERHANG_RAKE", 0.5, MAX_LENGTH_FT);
    s.roofType = roofTypeOf(config);
    s.rafterSize = textOr(config, "RAFTER_SIZE", "2x6");
    s.sp = spacingIn(config, "STUD_SPACING", 16) / 12;
    s.rsp = spacingIn(config, "RAFTER_SPACING", 16) / 12;
    s.gussetT = nonZeroOr(config, "GUSSET_THICKNESS", 0.5, MAX_LENGTH_IN) / 12;
    s.t111 = textOr(config, "SIDING", "") == "T1-11";
    s.trim = !isExactly(config, "TRIM", false);
    if (s.t111) s.dims.sheathing = 0;

    const LumberDims& d = s.dims;
    s.skin = d.siding + d.sheathing;
    s.wallT = s.skin + d.stud_d;
    s.gambrel = readGambrel(config);
    s.foundation = readFoundation(config);
    s.ramp = readRamp(config);
    // A gambrel is symmetric: its peak stands at mid-width whatever RIDGE_POSITION says.
    s.ridgeX = s.roofType == RoofType::gambrel
                   ? s.W / 2
                   : s.W * std::clamp(nonZeroOr(config, "RIDGE_POSITION", 0.5), 0.1, 0.9);
    if (double limit = nonZeroOr(config, "MAX_PLATE_LENGTH", 0, MAX_LENGTH_FT); limit != 0)
        s.maxPlate = limit;

    Levels& l = s.levels;
    l.skid_bot = 0;
    if (s.onSlab()) {
        // A slab replaces skids, joists and subfloor: its top is the floor the walls stand on.
        l.skid_top = l.joist_bot = 0;
        l.joist_h = 0;
        l.joist_top = l.subfloor_top = s.foundation.slabThickness / 12;
    } else {
        l.skid_top = d.skid_h;
        l.joist_h = joistDepthFor(std::min(s.W, s.D)) / 12;
        l.joist_bot = l.skid_top;
        l.joist_top = l.joist_bot + l.joist_h;
        l.subfloor_top = l.joist_top + d.subfloor;
    }
    l.floor = l.subfloor_top;
    l.bot_plate_bot = l.floor;
    l.bot_plate_top = l.floor + d.plate;
    l.top_plate1_top = l.floor + s.H - d.plate;
    l.top_plate1_bot = l.top_plate1_top - d.plate;
    l.top_plate2_top = l.floor + s.H;
    l.top_plate2_bot = l.top_plate1_top;
    l.stud_bot = l.bot_plate_top;
    l.stud_top = l.top_plate1_bot;
    l.eave = l.top_plate2_top;
    l.rise = s.roofType == RoofType::gambrel ? gambrelRise(s.gambrel, s.W)
                                             : s.pitch / 12 * std::min(s.ridgeX, s.W - s.ridgeX);
    l.ridge = l.eave + l.rise;
    s.sidBot = s.t111 ? l.floor - 4_in : l.floor;

    // Entries are read one at a time and only framed ones kept, so a list of a million entries
    // costs time in proportion but no memory.
    auto place = [&](const std::string& wallName, double widthIn, double centrePct, double zBot,
                     double heightIn, bool isDoor, int index, int spec) {
        auto wall = wallNamed(wallName);
        if (!wall || s.openingsOn(*wall).size() >= MAX_OPENINGS_PER_WALL) return false;
        double centre = s.wallLength(*wall) * centrePct / 100;
        WallOpening o{centre - widthIn / 12 / 2,
                      centre + widthIn / 12 / 2,
                      zBot,
                      zBot + heightIn / 12,
                      isDoor,
                      index,
                      spec};
        s.openings[static_cast<int>(*wall)].push_back(o);
        s.allOpenings.emplace_back(*wall, o);
        return true;
    };
    int index = 0;
    for (const Json& entry : listAt(config, "DOORS")) {
        DoorSpec door = readDoor(entry);
        double zBot = door.gable ? l.floor + door.sillHeight.value_or(s.H * 12 + 6) / 12 : l.floor;
        if (place(door.wall, door.width, door.xCenterPct, zBot, door.height, true, index++,
                  static_cast<int>(s.doors.size())))
            s.doors.push_back(std::move(door));
    }
    index = 0;
    for (const Json& entry : listAt(config, "WINDOWS")) {
        WindowSpec w = readWindow(entry);
        if (place(w.wall, w.width, w.xCenterPct, l.floor + w.sillHeight / 12, w.height, false, index++,
                  static_cast<int>(s.windows.size())))
            s.windows.push_back(std::move(w));
    }
    return s;
}

void addWallBox(LayerBuffer& layer, const Shed& shed, Wall wall, double a0, double a1, double d0, double d1,
                double z0, double z1) {
    switch (wall) {
    case Wall::south:
        addBox(layer, a0, d0, z0, a1, d1, z1);
        break;
    // North and east measure depth back from the far side, so d0 and d1 trade places to keep the
    // lower coordinate first.
    case Wall::north:
        addBox(layer, a0, shed.D - d1, z0, a1, shed.D - d0, z1);
        break;
    case Wall::west:
        addBox(layer, d0, a0, z0, d1, a1, z1);
        break;
    case Wall::east:
        addBox(layer, shed.W - d1, a0, z0, shed.W - d0, a1, z1);
        break;
    }
}

WindowGrid windowGridOf(const WindowSpec& window) {
    auto count = [](double value) {
        if (!(value >= 1)) return 1; // also NaN
        // The limit is tested before the cast because converting a double too large for int is
        // undefined.
        return value >= MAX_GRID_SIDE ? MAX_GRID_SIDE : static_cast<int>(value);
    };
    return {count(window.gridRows), count(window.gridCols)};
}

// Negative depth lands outside the framing face on either side of the shed, because depthSign
// turns the direction.
Point3 TieFrame::at(double along, double depth, double z) const {
    double across = faceAt + depthSign * depth;
    return alongX ? Point3{along, across, z} : Point3{across, along, z};
}

namespace {
constexpr double TIE_SHEET = 0.047_in;
constexpr double TIE_REACH = 1.859_in; // top bar and flange top beyond each rafter face
} // namespace

void addHurricaneTieBoxes(LayerBuffer& layer, const TieFrame& f, double r0) {
    // The 1.5 in. rafter thickness is fixed here and in addHurricaneTieFlange, not read from
    // LumberDims::rafter_w, so a change there must be repeated in both.
    double r1 = r0 + 1.5_in, zs = f.seatZ;
    auto box = [&](double a0, double a1, double d0, double d1, double z0, double z1) {
        Point3 p = f.at(a0, d0, z0), q = f.at(a1, d1, z1);
        addBox(layer, p.x, p.y, p.z, q.x, q.y, q.z);
    };
    box(r0 - TIE_REACH, r1 + TIE_REACH, -TIE_SHEET, 0, zs - TIE_SHEET, zs); // top bar
    box(r0 - TIE_SHEET, r0, 0.0938_in, 0.8598_in, zs, zs + 2.75_in);        // tab on the r0 face
    box(r1, r1 + TIE_SHEET, 0.0938_in, 0.8598_in, zs, zs + 2.75_in);        // tab on the r1 face
}

void addHurricaneTieFlange(LayerBuffer& layer, const TieFrame& f, double r0) {
    // The plate narrows from 5.218 in. at the seat to 0.376 in. at its lower end, 2.406 in. below.
    double r1 = r0 + 1.5_in, rc = r0 + 0.75_in, zs = f.seatZ, zb = zs - 2.406_in;
    // Corners of the tapered plate on one plane: top-left, top-right, bottom-right, bottom-left.
    auto plane = [&](double depth) {
        return std::array<Point3, 4>{f.at(r0 - TIE_REACH, depth, zs), f.at(r1 + TIE_REACH, depth, zs),
                                     f.at(rc + 0.188_in, depth, zb), f.at(rc - 0.188_in, depth, zb)};
    };
    auto outer = plane(-TIE_SHEET), inner = plane(0);
    // Splits along the a-c diagonal, so corners must be passed in order around the outline. Four
    // calls give eight triangles, which layerCapacities has to allow for.
    auto quad = [&](Point3 a, Point3 b, Point3 c, Point3 d) {
        addTriangle(layer, a, b, c);
        addTriangle(layer, a, c, d);
    };
    quad(outer[0], outer[1], outer[2], outer[3]);
    quad(inner[0], inner[1], inner[2], inner[3]);
    quad(outer[0], outer[3], inner[3], inner[0]); // slanted edge at the r0 side
    quad(outer[1], outer[2], inner[2], inner[1]); // slanted edge at the r1 side
}

} // namespace tc
