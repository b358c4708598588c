// What the floor system stands on: concrete blocks or piers under the skids, a gravel pad under
// the whole shed, or a slab that takes the place of skids, joists and subfloor. Everything below
// the skids lies under z = 0, in the ground the shed stands on; a slab rises from z = 0 to the floor.
#include "framing-context.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr double BLOCK_LENGTH = 16_in, BLOCK_WIDTH = 8_in, BLOCK_HEIGHT = 8_in; // 8x8x16 concrete block
constexpr double PIER_SIDE = 10_in, PIER_DEPTH = 4;                             // 10 in form, 4 ft deep

// A square support `side` wide and `along` long centred under each skid at each of `centres`,
// reaching `depth` below z = 0.
void supportsUnderSkids(const Shed& s, Layers& layers, std::vector<MemberRecord>& members, double along,
                        double side, double depth, const MemberRecord& member) {
    const std::vector<double> centres = skidSupportCentres(s);
    for (double x : skidPositions(s)) {
        double xc = x + s.dims.skid_w / 2;
        for (double yc : centres) {
            addBox(layers[Layer::foundation], xc - side / 2, yc - along / 2, -depth, xc + side / 2,
                   yc + along / 2, 0);
            members.push_back(member);
        }
    }
}

} // namespace

// At least two, at most MAX_RUN_PIECES; the end supports stand flush with the skid's ends.
std::vector<double> skidSupportCentres(const Shed& s) {
    const FoundationSpec& f = s.foundation;
    if (f.kind != FoundationKind::blocks && f.kind != FoundationKind::piers) return {};
    const bool blocks = f.kind == FoundationKind::blocks;
    const double along = blocks ? BLOCK_LENGTH : PIER_SIDE, spacing = blocks ? f.blockSpacing : f.pierSpacing;
    const double y0 = s.skin + along / 2, run = std::max(s.D - s.skin - along / 2 - y0, 0.0);
    const double gaps = std::clamp(std::ceil(run / spacing), 1.0, double{MAX_RUN_PIECES - 1});
    std::vector<double> centres;
    for (int i = 0; i <= static_cast<int>(gaps); ++i) centres.push_back(y0 + run * i / gaps);
    return centres;
}

void buildFoundation(const Shed& s, Layers& layers, std::vector<MemberRecord>& members) {
    const FoundationSpec& f = s.foundation;
    LayerBuffer& layer = layers[Layer::foundation];
    switch (f.kind) {
    case FoundationKind::skids:
        return;
    case FoundationKind::blocks:
        supportsUnderSkids(s, layers, members, BLOCK_LENGTH, BLOCK_WIDTH, BLOCK_HEIGHT,
                           {"concrete_block", "8x8x16 block", BLOCK_LENGTH, 1});
        return;
    case FoundationKind::piers:
        supportsUnderSkids(s, layers, members, PIER_SIDE, PIER_SIDE, PIER_DEPTH,
                           {"concrete_pier", "10in pier", PIER_DEPTH, 1});
        return;
    case FoundationKind::gravelPad:
        addBox(layer, -f.padOverhang, -f.padOverhang, -f.padDepth / 12, s.W + f.padOverhang,
               s.D + f.padOverhang, 0);
        return;
    case FoundationKind::slab:
        addBox(layer, s.skin, s.skin, 0, s.W - s.skin, s.D - s.skin, s.levels.floor);
        return;
    }
}

} // namespace tc
