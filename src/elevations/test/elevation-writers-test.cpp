// The three writers on the default shed's front wall: the DXF read back by dxflib, the SVG's
// structure and escaping, and the document pages kept on the paper.
#include "elevation-dxf.h"
#include "elevation-pages.h"
#include "elevation-svg.h"
#include "shed-walls.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace tc {
namespace {

// What a CAD program reading the file sees: the layers, the lines per layer, the texts and the
// drawing units.
struct DxfContents : DL_CreationAdapter {
    // A set, so a layer declared twice in the file counts once.
    std::set<std::string> layers;
    std::map<std::string, int> linesOnLayer;
    std::vector<std::string> texts;
    // Stays at -1 when the header has no $INSUNITS, so a missing setting cannot pass for the
    // expected 1, which is inches in DXF.
    int insunits = -1;
    void addLayer(const DL_LayerData& data) override { layers.insert(data.name); }
    // dxflib keeps the current entity's layer in the adapter's attributes, not in the line data,
    // so it has to be read during this callback.
    void addLine(const DL_LineData&) override { ++linesOnLayer[attributes.getLayer()]; }
    void addText(const DL_TextData& data) override { texts.push_back(data.text); }
    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS") insunits = value;
    }
};

// Steps on by one character after each match, so overlapping matches count too: "aa" occurs twice
// in "aaa". The result is text, to compare directly with std::to_string of a size.
std::string count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return std::to_string(n);
}

ElevationDrawing frontWall() {
    return framingElevation(DEFAULTS, ElevationView{"south", false});
}

// One wall alone, and every view of a template side by side in one file.
TEST(ElevationDxf, ReadsBackWithALayerPerKindAndEveryStroke) {
    // The number of drawings picks the writer below: a single one goes through writeElevationDxf,
    // several go together through writeElevationsDxf.
    const std::vector<std::pair<const char*, std::vector<ElevationDrawing>>> cases = {
        {"front wall", {frontWall()}},
        {"every view", framingElevations(mergeConfig(TEMPLATES[0].defaults))},
    };
    for (const auto& [name, drawings] : cases) {
        SCOPED_TRACE(name);
        // The process id keeps test processes running at the same time off each other's file; the
        // cases within one process take turns with the same name.
        const std::string path =
            (std::filesystem::temp_directory_path() / ("elevation-" + std::to_string(::getpid()) + ".dxf"))
                .string();
        // Both writers return an empty string on success and a message otherwise, so a failed
        // write shows its reason and ends the test before the read.
        ASSERT_EQ(drawings.size() == 1 ? writeElevationDxf(drawings[0], path)
                                       : writeElevationsDxf(drawings, path),
                  "");
        DxfContents read;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in(path, &read));
        std::remove(path.c_str());

        EXPECT_EQ(read.insunits, 1);
        // Each kind must have its layer declared, even one with no stroke in these drawings.
        for (ElevationKind kind : ELEVATION_KINDS)
            EXPECT_TRUE(read.layers.count(std::string(elevationKindName(kind))));
        // Summed over all the drawings, since they share one file. A kind gets an entry only once
        // it has a stroke, as linesOnLayer does, so comparing the whole maps also catches lines on
        // an unexpected layer.
        std::map<std::string, int> want;
        for (const ElevationDrawing& drawing : drawings) {
            for (const ElevationLine& l : strokesOf(drawing).lines)
                ++want[std::string(elevationKindName(l.kind))];
            EXPECT_NE(std::find(read.texts.begin(), read.texts.end(), drawing.title), read.texts.end());
            for (const ElevationOutline& o : drawing.outlines) {
                if (!o.label.empty()) {
                    EXPECT_NE(std::find(read.texts.begin(), read.texts.end(), o.label), read.texts.end())
                        << o.label;
                }
            }
        }
        EXPECT_EQ(read.linesOnLayer, want);
    }
}

TEST(ElevationDxf, ReportsAPathItCannotWrite) {
    EXPECT_EQ(writeElevationDxf(frontWall(), "/nonexistent/dir/x.dxf"),
              "cannot write /nonexistent/dir/x.dxf");
}

TEST(ElevationSvg, BalancedDocumentWithEveryStrokeAndEscapedTexts) {
    ElevationDrawing drawing = frontWall();
    drawing.title = "Tom & Jerry's <shed>";
    const std::string svg = elevationSvg(drawing);
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(count(svg, "<line "), std::to_string(strokesOf(drawing).lines.size()));
    // The trailing space keeps the match to opening tags that carry attributes; a group written as
    // a bare <g> would upset the balance below.
    EXPECT_EQ(count(svg, "<text "), count(svg, "</text>"));
    EXPECT_EQ(count(svg, "<g "), count(svg, "</g>"));
    EXPECT_NE(svg.find("Tom &amp; Jerry&#39;s &lt;shed&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<shed>"), std::string::npos);
    for (const ElevationLine& line : strokesOf(drawing).lines) {
        const ElevationKind kind = line.kind;
        EXPECT_NE(svg.find("class=\"" + std::string(elevationKindName(kind)) + "\""), std::string::npos)
            << elevationKindName(kind);
    }
}

// Whatever the design, every stroke and text anchor of every page stays inside the margins:
// dimension strings included, none runs off the paper.
TEST(ElevationPages, EveryViewStaysOnThePaper) {
    std::vector<ShedConfig> designs = {DEFAULTS};
    for (const auto& t : TEMPLATES) designs.push_back(mergeConfig(t.defaults));
    // A long, narrow design: its side walls are three times the length of its front.
    designs.push_back(mergeConfig({{"WIDTH", 8}, {"DEPTH", 24}, {"WALL_HEIGHT", 10}}));
    for (const ShedConfig& config : designs) {
        const std::vector<Page> pages = elevationPages(config);
        std::vector<std::string> titles;
        for (const Page& page : pages) {
            for (const PageOp& op : page.ops) {
                if (const auto* l = std::get_if<StrokeLine>(&op)) {
                    // Across the page a tenth of a unit is allowed beyond 36 and 576 for rounding;
                    // the vertical limits are exact.
                    for (double x : {l->x1, l->x2}) EXPECT_TRUE(x >= 35.9 && x <= 576.1) << x;
                    for (double y : {l->y1, l->y2}) EXPECT_TRUE(y >= 36 && y <= 720) << y;
                } else if (const auto* t = std::get_if<DrawText>(&op)) {
                    EXPECT_TRUE(t->x >= 35.9 && t->x <= 576.1 && t->y >= 36 && t->y <= 720) << t->text;
                    EXPECT_GE(t->size, 4.5) << t->text;
                    // Titles are recognised by their size alone, so another text set at 18 would
                    // join the list and fail the comparison below.
                    if (t->size == 18) titles.push_back(t->text);
                }
            }
        }
        std::vector<std::string> want = {"Front wall framing", "Back wall framing", "Left wall framing",
                                         "Right wall framing"};
        // The comma puts both gable titles under the one condition. Order matters: walls come
        // first, then gables, each title once.
        if (hasGables(config)) want.push_back("Front gable framing"), want.push_back("Back gable framing");
        EXPECT_EQ(titles, want);
    }
}

} // namespace
} // namespace tc
