// The floor system: skids, rim joists, floor joists and the subfloor, all inside the wall skins so
// the wall framing stands flush over the floor frame's outer edges. A slab foundation takes the
// place of all of them.
#include "framing-context.h"

namespace tc {

std::vector<double> skidPositions(const Shed& s) {
    if (s.onSlab()) return {};
    const int count = s.W <= 8 ? 2 : s.W <= 14 ? 3 : 4;
    std::vector<double> xs;
    for (int i = 0; i < count; ++i)
        xs.push_back(s.skin + i * (s.W - 2 * s.skin - s.dims.skid_w) / (count - 1));
    return xs;
}

void buildFloor(const Shed& s, Layers& layers, std::vector<MemberRecord>& members) {
    if (s.onSlab()) return;
    const LumberDims& d = s.dims;
    const Levels& l = s.levels;
    const double W = s.W, D = s.D, skin = s.skin, rim = d.joist_w;

    // Skids: 4x6 laid flat.
    for (double x : skidPositions(s)) {
        addBox(layers[Layer::skids], x, skin, l.skid_bot, x + d.skid_w, D - skin, l.skid_top);
        members.push_back({"skid", "4x6", D - 2 * skin, 1});
    }

    // Rim joists: south and north run through, west and east fit between them.
    LayerBuffer& rims = layers[Layer::rim_joists];
    addBox(rims, skin, skin, l.joist_bot, W - skin, skin + rim, l.joist_top);
    addBox(rims, skin, D - skin - rim, l.joist_bot, W - skin, D - skin, l.joist_top);
    addBox(rims, skin, skin + rim, l.joist_bot, skin + rim, D - skin - rim, l.joist_top);
    addBox(rims, W - skin - rim, skin + rim, l.joist_bot, W - skin, D - skin - rim, l.joist_top);

    // Floor joists between the west and east rims, at the stud spacing.
    std::string joistSize = nominalSizeFor(l.joist_h * 12);
    double x0 = skin + rim, x1 = W - skin - rim;
    double y = skin + rim + s.sp;
    for (int n = 0; n < MAX_RUN_PIECES && y < D - skin - 3_in; ++n, y += s.sp) {
        addBox(layers[Layer::floor_joists], x0, y, l.joist_bot, x1, y + d.joist_w, l.joist_top);
        members.push_back({"floor_joist", joistSize, x1 - x0, 1});
    }

    addBox(layers[Layer::subfloor], skin, skin, l.joist_top, W - skin, D - skin, l.subfloor_top);
}

} // namespace tc
