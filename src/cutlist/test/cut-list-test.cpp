// The cut list against the model and against a framer's own layout arithmetic.
#include "cut-list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace tc {
namespace {

int countOf(const CutList& list, Layer layer) {
    int n = 0;
    for (const CutPiece& p : list.pieces)
        if (p.layer == layer) n += p.count;
    return n;
}

const CutPiece* markOf(const CutList& list, const std::string& mark) {
    for (const CutPiece& p : list.pieces)
        if (p.mark == mark) return &p;
    return nullptr;
}

std::vector<std::pair<std::string, ShedConfig>> designs() {
    std::vector<std::pair<std::string, ShedConfig>> out = {{"defaults", DEFAULTS}};
    for (const auto& t : TEMPLATES) out.emplace_back(std::string(t.id), mergeConfig(t.defaults));
    return out;
}

// Every placed piece is in the list exactly once (a header as its two plies), at a whole number of
// sixteenths, from a size the catalog sells, under a mark no other group has.
TEST(CutList, ListsEveryPlacedPieceOnce) {
    for (const auto& [name, config] : designs()) {
        SCOPED_TRACE(name);
        const std::vector<ShedPiece> pieces = generateShedPieces(config);
        const CutList list = cutListOf(pieces);
        std::map<Layer, int> placed;
        for (const ShedPiece& p : pieces) placed[p.layer] += p.layer == Layer::headers ? 2 : 1;
        for (Layer layer : CUT_LAYERS)
            EXPECT_EQ(countOf(list, layer), placed[layer]) << layerInfo(layer).name;
        std::set<std::string> marks;
        for (const CutPiece& p : list.pieces) {
            EXPECT_TRUE(marks.insert(p.mark).second) << p.mark;
            EXPECT_TRUE(p.priced) << p.mark << " " << p.size;
            EXPECT_GT(p.lengthIn, 0) << p.mark;
            EXPECT_EQ(p.lengthIn * 16, std::round(p.lengthIn * 16)) << p.mark;
            EXPECT_FALSE(p.where.empty()) << p.mark;
            // An end is square or cut at a real angle, never a bevel of nothing.
            EXPECT_EQ(p.cut.find(" 0.0°"), std::string::npos) << p.mark << " " << p.cut;
        }
        // The table by size shows every mark once, under its own size.
        std::set<std::string> grouped;
        for (const SizeGroup& group : piecesBySize(list))
            for (const CutPiece* p : group.pieces) {
                EXPECT_EQ(p->size, group.size) << p->mark;
                EXPECT_TRUE(grouped.insert(p->mark).second) << p->mark;
            }
        EXPECT_EQ(grouped, marks);
    }
}

// A common rafter runs from the ridge line to the tail: (half the width + eave overhang) times
// the slope factor sqrt(12² + pitch²) / 12, plumb cut at both ends at atan(pitch / 12).
TEST(CutList, CommonRafterIsRunTimesSlopeFactor) {
    struct Case {
        double width, pitch, overhang;
        const char* size;
        const char* cut;
    };
    for (const Case& c :
         {Case{10, 5, 1, "2x6", "plumb cuts 22.6°"}, Case{8, 12, 0.5, "2x6", "plumb cuts 45.0°"},
          Case{12, 4, 1.5, "2x8", "plumb cuts 18.4°"}}) {
        SCOPED_TRACE(c.width);
        const CutList list = cutListOf(generateShedPieces(mergeConfig({{"WIDTH", c.width},
                                                                       {"ROOF_PITCH", c.pitch},
                                                                       {"OVERHANG_EAVE", c.overhang},
                                                                       {"RAFTER_SIZE", c.size}})));
        const CutPiece* r1 = markOf(list, "R1");
        ASSERT_NE(r1, nullptr);
        const double run = (c.width / 2 + c.overhang) * 12;
        EXPECT_EQ(r1->lengthIn, toSixteenths(run * std::hypot(12, c.pitch) / 12));
        EXPECT_EQ(r1->size, c.size);
        EXPECT_EQ(r1->cut, c.cut);
        EXPECT_EQ(r1->count, countOf(list, Layer::rafters)); // every rafter of an even gable alike
    }
}

// Walls without openings, laid out as a framer does: per wall a stud every spacing from the start
// and one at the end, ceil((length - 1.5) / spacing) + 1; the long walls run between the siding
// (3/4 in T1-11 each end), the end walls between the long walls' framing (4 1/4 in each end). Three
// plates per wall. Studs are wall height less the three plates. Rafter pairs: the two gable pairs,
// their doubles, the two rake rafters' pairs and one every spacing between the gables.
TEST(CutList, PlainWallsCountAsAFramerLaysThemOut) {
    struct Case {
        double width, depth, height, studSpacing, rafterSpacing;
    };
    for (const Case& c : {Case{10, 16, 7.5, 16, 16}, Case{8, 10, 8, 24, 24}, Case{12, 14, 7, 16, 24}}) {
        SCOPED_TRACE(c.width);
        const CutList list = cutListOf(generateShedPieces(mergeConfig({{"WIDTH", c.width},
                                                                       {"DEPTH", c.depth},
                                                                       {"WALL_HEIGHT", c.height},
                                                                       {"STUD_SPACING", c.studSpacing},
                                                                       {"RAFTER_SPACING", c.rafterSpacing},
                                                                       {"DOORS", Json::array()}})));
        auto studsOn = [&](double lengthIn) { return std::ceil((lengthIn - 1.5) / c.studSpacing) + 1; };
        const double studs = 2 * studsOn(c.width * 12 - 1.5) + 2 * studsOn(c.depth * 12 - 8.5);
        EXPECT_EQ(countOf(list, Layer::studs), studs);
        EXPECT_EQ(countOf(list, Layer::plates), 12);
        ASSERT_NE(markOf(list, "S1"), nullptr);
        EXPECT_EQ(markOf(list, "S1")->lengthIn, c.height * 12 - 4.5);
        EXPECT_EQ(markOf(list, "S1")->cut, "square");
        const double betweenGables = c.depth * 12 - 3; // from the south pair's face to the north pair's
        const double interior = std::ceil(betweenGables / c.rafterSpacing) - 1;
        EXPECT_EQ(countOf(list, Layer::rafters), 2 * (6 + interior));
    }
}

TEST(CutList, InchesReadAsAFramerWritesThem) {
    struct Case {
        double inches;
        const char* text;
    };
    for (const Case& c : {Case{92.625, "92 5/8"}, Case{85.5, "85 1/2"}, Case{7.3125, "7 5/16"},
                          Case{36, "36"}, Case{0.03, "0"}, Case{11.97, "12"}})
        EXPECT_EQ(inchesText(c.inches), c.text) << c.inches;
}

} // namespace
} // namespace tc
