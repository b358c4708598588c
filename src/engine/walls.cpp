// The four walls up to the eave: skins with the openings left out, bottom and double top plates,
// regular studs and the rough framing of every opening the wall itself carries; and the corner
// boards that finish the outside corners.
#include "framing-context.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tc {
namespace {

// Positions reached by repeated addition or by dividing by the spacing drift by a few ulps; two
// positions closer than this are the same stud position.
constexpr double GRID_EPS = 1e-9;

// Height (ft) below which the space under a sill or above a header is too thin to frame.
constexpr double SLIVER = 0.05;

constexpr double STUD = 1.5_in; // a stud's width along the wall, and a plate's thickness

// One wall as it is framed: where its framing run lies along the wall and which openings it
// frames, in ascending `s` (ties keep their list order, doors before windows).
struct WallFrame {
    const Shed& shed;
    Wall wall;
    bool endWall;  // west or east: fits between the south and north walls
    double origin; // stud layout origin, the start of the framing run
    double end;    // end of the framing run
    std::vector<WallOpening> openings;

    // A box at along-wall [a0, a1], depth [d0, d1] inward from the outer line, heights [z0, z1].
    void box(LayerBuffer& layer, double a0, double a1, double d0, double d1, double z0, double z1) const {
        addWallBox(layer, shed, wall, a0, a1, d0, d1, z0, z1);
    }
    // A framing piece: fills the 3.5 in framing zone across the wall.
    void framing(LayerBuffer& layer, double a0, double a1, double z0, double z1) const {
        box(layer, a0, a1, shed.skin, shed.wallT, z0, z1);
    }
};

// The wall's framing run and the openings it frames: all of them on the west and east walls,
// all but the gable openings (framed with the gable) on the south and north walls.
WallFrame wallFrameOf(const Shed& s, Wall wall) {
    bool endWall = wall == Wall::west || wall == Wall::east;
    double inset = endWall ? s.wallT : s.skin;
    WallFrame frame{s, wall, endWall, inset, s.wallLength(wall) - inset, {}};
    frame.openings.reserve(s.openingsOn(wall).size());
    for (const WallOpening& o : s.openingsOn(wall))
        if (endWall || !s.isGableOpening(o)) frame.openings.push_back(o);
    std::stable_sort(frame.openings.begin(), frame.openings.end(),
                     [](const WallOpening& a, const WallOpening& b) { return a.s < b.s; });
    return frame;
}

// A skin slab over along-wall [a0, a1], depth [d0, d1] and heights [z0, z1] with every opening
// of the wall left out as a full-depth rectangle. Openings are not clipped to the slab: a door
// reaching past the wall's end leaves its over-door piece past the end as well.
void addSkinWithHoles(LayerBuffer& layer, const WallFrame& f, double a0, double a1, double d0, double d1,
                      double z0, double z1) {
    double cursor = a0;
    for (const WallOpening& o : f.openings) {
        if (o.s > cursor) f.box(layer, cursor, o.s, d0, d1, z0, z1);
        if (o.zTop < z1) f.box(layer, o.s, o.e, d0, d1, o.zTop, z1);
        if (o.zBot > z0) f.box(layer, o.s, o.e, d0, d1, z0, o.zBot);
        // An opening nested inside an earlier one must not pull the cursor back into its hole.
        cursor = std::max(cursor, o.e);
    }
    if (cursor < a1) f.box(layer, cursor, a1, d0, d1, z0, z1);
}

// Siding outermost, then sheathing behind it (none with T1-11, whose panels are both). The
// south and north skins run the full width; the west and east skins fit between them.
void addSkins(const WallFrame& f, Layers& layers) {
    const Shed& s = f.shed;
    const double len = s.wallLength(f.wall), siding = s.dims.siding;
    double sidingInset = f.endWall ? siding : 0, sheathingInset = f.endWall ? s.skin : 0;
    addSkinWithHoles(layers[Layer::siding], f, sidingInset, len - sidingInset, 0, siding, s.sidBot,
                     s.levels.eave);
    if (!s.t111)
        addSkinWithHoles(layers[Layer::sheathing], f, sheathingInset, len - sheathingInset, siding, s.skin,
                         s.levels.floor, s.levels.eave);
}

// The bottom plate runs the framing length, cut out at every door; windows leave it whole.
void addBottomPlate(const WallFrame& f, Layers& layers) {
    const Levels& l = f.shed.levels;
    LayerBuffer& plates = layers[Layer::plates];
    double cursor = f.origin;
    for (const WallOpening& o : f.openings) {
        if (!o.isDoor) continue;
        if (cursor < o.s) f.framing(plates, cursor, o.s, l.bot_plate_bot, l.bot_plate_top);
        cursor = std::max(cursor, o.e);
    }
    if (cursor < f.end) f.framing(plates, cursor, f.end, l.bot_plate_bot, l.bot_plate_top);
}

// The stud centre nearest p in the layout that starts at `origin`, halves rounding upward.
double snapToStud(double p, double origin, double sp) {
    double c0 = origin + STUD / 2;
    return c0 + std::floor((p - c0) / sp + 0.5) * sp;
}

// Calls place(a0, a1) for each piece of a top plate run [a, b] cut into pieces no longer than
// maxPlate plus half a stud spacing, each joint over a stud centre; the first joint is aimed at
// a + first. Without a limit, or when the run fits, it is one piece. A negative limit means
// nothing and counts as none, rather than chopping the plate into 1.5 in chips.
template <class Place>
void forEachPlatePiece(const Shed& s, double a, double b, double origin, double first, Place place) {
    if (!s.maxPlate || *s.maxPlate <= 0 || b - a <= *s.maxPlate) {
        place(a, b);
        return;
    }
    double start = a, target = a + first;
    for (int n = 0; n < MAX_RUN_PIECES && target < b - STUD; ++n) {
        double joint = std::min(std::max(snapToStud(target, origin, s.sp), start + STUD), b - STUD);
        place(start, joint);
        start = joint;
        target = start + *s.maxPlate;
    }
    place(start, b);
}

// The double top plate. The lower layer spans the framing run. The upper layer ties the corners:
// on the west and east walls it runs on over the long walls' lower plates to the skins, so on the
// long walls it stops where the end walls' framing begins. Its joints start half a length in, so
// they never sit over the lower layer's.
void addTopPlates(const WallFrame& f, Layers& layers) {
    const Shed& s = f.shed;
    const Levels& l = s.levels;
    LayerBuffer& plates = layers[Layer::plates];
    double limit = s.maxPlate.value_or(0);
    forEachPlatePiece(s, f.origin, f.end, f.origin, limit, [&](double a0, double a1) {
        f.framing(plates, a0, a1, l.top_plate1_bot, l.top_plate1_top);
    });
    double lap = f.endWall ? s.skin : s.wallT, len = s.wallLength(f.wall);
    forEachPlatePiece(s, lap, len - lap, f.origin, limit / 2, [&](double a0, double a1) {
        f.framing(plates, a0, a1, l.top_plate2_bot, l.top_plate2_top);
    });
}

// Whether a stud at [p, p + 1.5 in] would stand where an opening's king and jack studs go.
bool blockedByOpening(const WallFrame& f, double p) {
    return std::any_of(f.openings.begin(), f.openings.end(),
                       [&](const WallOpening& o) { return p < o.e + 2 * STUD && p + STUD > o.s - 2 * STUD; });
}

// Regular studs on the layout from the origin every sp, then one at the very end of the run
// unless a regular stud already stands there.
void addStuds(const WallFrame& f, Layers& layers) {
    const Shed& s = f.shed;
    const Levels& l = s.levels;
    LayerBuffer& studs = layers[Layer::studs];
    const double last = f.end - STUD;
    double p = f.origin;
    bool tried = false;
    double lastTried = p;
    for (int n = 0; n < MAX_RUN_PIECES && p <= last; ++n, p += s.sp) {
        if (!blockedByOpening(f, p)) f.framing(studs, p, p + STUD, l.stud_bot, l.stud_top);
        tried = true;
        lastTried = p;
    }
    // A run too short for even one stud gets none: a stud there would stand in the next wall.
    if (tried && last > lastTried + GRID_EPS && !blockedByOpening(f, last))
        f.framing(studs, last, last + STUD, l.stud_bot, l.stud_top);
}

// Calls place(t) for t = start, start + step, ... while t < below, trying at most MAX_RUN_PIECES
// positions. Each position is start + i × step, so rounding does not build up along the run.
template <class Place> void forEachStep(double start, double below, double step, Place place) {
    for (int i = 0; i < MAX_RUN_PIECES; ++i) {
        double t = start + i * step;
        if (!(t < below)) break;
        place(t);
    }
}

// The first multiple of sp (from the wall's start, not the stud layout) at or after p.
double firstMultiple(double p, double sp) {
    return std::ceil(p / sp - GRID_EPS) * sp;
}

// King studs, header, jack studs, upper cripples and, under a window, the sill and lower
// cripples of one opening.
void addRoughOpening(const WallFrame& f, const WallOpening& o, Layers& layers) {
    const Shed& s = f.shed;
    const Levels& l = s.levels;
    const double sp = s.sp;

    LayerBuffer& kings = layers[Layer::king_studs];
    f.framing(kings, o.s - 2 * STUD, o.s - STUD, l.stud_bot, l.stud_top);
    f.framing(kings, o.e + STUD, o.e + 2 * STUD, l.stud_bot, l.stud_top);

    // One solid header as deep as the framing, cut off at the stud top; an opening reaching the
    // stud top has no room for one.
    double headerTop = std::min(o.zTop + headerDepthFor(o.e - o.s) / 12, l.stud_top);
    if (headerTop > o.zTop) f.framing(layers[Layer::headers], o.s - STUD, o.e + STUD, o.zTop, headerTop);

    LayerBuffer& jacks = layers[Layer::jack_studs];
    f.framing(jacks, o.s - STUD, o.s, l.stud_bot, o.zTop);
    f.framing(jacks, o.e, o.e + STUD, l.stud_bot, o.zTop);

    LayerBuffer& cripples = layers[Layer::cripples];
    if (headerTop < l.stud_top - SLIVER)
        forEachStep(firstMultiple(o.s, sp), o.e, sp, [&](double t) {
            if (t >= o.s - GRID_EPS && t + STUD <= o.e + GRID_EPS)
                f.framing(cripples, t, t + STUD, headerTop, l.stud_top);
        });

    if (o.isDoor || o.zBot <= l.stud_bot + SLIVER) return;
    // The long walls' sill laps over the jack studs; the end walls' fits between them.
    double sillInset = f.endWall ? 0 : -STUD;
    double sillBot = o.zBot - STUD;
    f.framing(layers[Layer::sills], o.s + sillInset, o.e - sillInset, sillBot, o.zBot);

    if (sillBot <= l.stud_bot + SLIVER) return;
    auto lowerCripple = [&](double t) { f.framing(cripples, t, t + STUD, l.stud_bot, sillBot); };
    if (!f.endWall) {
        forEachStep(o.s, o.e - STUD, sp, lowerCripple);
        return;
    }
    forEachStep(firstMultiple(o.s + STUD, sp), o.e - STUD, sp, [&](double t) {
        if (t > o.s + STUD - 0.01 && t + STUD < o.e - STUD + 0.01) lowerCripple(t);
    });
}

// One wall in its fixed order: skins, plates, studs, then each opening's rough framing.
void buildWall(const Shed& s, Wall wall, Layers& layers) {
    WallFrame frame = wallFrameOf(s, wall);
    addSkins(frame, layers);
    addBottomPlate(frame, layers);
    addTopPlates(frame, layers);
    addStuds(frame, layers);
    for (const WallOpening& o : frame.openings) addRoughOpening(frame, o, layers);
}

} // namespace

void buildWalls(const Shed& s, Layers& layers) {
    for (Wall wall : {Wall::south, Wall::north, Wall::west, Wall::east}) buildWall(s, wall, layers);
}

void buildCornerBoards(const Shed& s, Layers& layers) {
    LayerBuffer& trim = layers[Layer::trim];
    const double W = s.W, D = s.D, z0 = s.sidBot, z1 = s.levels.eave;
    const double t = 0.75_in, w = 3.5_in;
    // Per corner, the board on the south or north face (4.25 in wide, covering the side board's
    // edge) and then the board on the west or east face.
    addBox(trim, -t, -t, z0, w, 0, z1);
    addBox(trim, -t, 0, z0, 0, w, z1);
    addBox(trim, W - w, -t, z0, W + t, 0, z1);
    addBox(trim, W, 0, z0, W + t, w, z1);
    addBox(trim, -t, D, z0, w, D + t, z1);
    addBox(trim, -t, D - w, z0, 0, D, z1);
    addBox(trim, W - w, D, z0, W + t, D + t, z1);
    addBox(trim, W, D - w, z0, W + t, D, z1);
}

} // namespace tc
