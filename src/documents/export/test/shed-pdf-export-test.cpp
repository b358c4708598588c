// The whole export under a real X display: fourteen views rendered offscreen, seventeen pages
// that qpdf and poppler read as laid out, reproducible bytes under SOURCE_DATE_EPOCH, and files
// that are written all or nothing.
#include "build-plan.h"
#include "build-steps.h"
#include "cutting-plan.h"
#include "gl-test-application.h"
#include "image-slots.h"
#include "json-text.h"
#include "pdf-tools.h"
#include "plan-capture-images.h"
#include "shed-pdf-export.h"
#include "shed-pieces.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tc {
namespace {

using test::PdfFile;

// Small views keep the software renderer quick; the layout does not depend on their size.
constexpr QSize VIEW{280, 180};

// One placement of an image on a page. Rows with the same object number share one stored JPEG,
// which is how the tests tell reuse from duplication.
struct PlacedImage {
    int width = 0, height = 0, object = 0;
    std::string encoding;
};

// The rows of pdfimages -list: page num type width height color comp bpc enc interp object ...
std::vector<PlacedImage> placedImages(const std::string& list) {
    std::vector<PlacedImage> images;
    std::istringstream lines(list);
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        if (row < 2) continue; // the heading and its rule
        std::istringstream fields(line);
        std::string page, num, type, colour, comp, bpc, interp;
        PlacedImage image;
        // The columns are read in order, and those the tests don't need land in throwaway strings.
        // The object number comes after the interp column, so that one has to be read as well.
        fields >> page >> num >> type >> image.width >> image.height >> colour >> comp >> bpc >>
            image.encoding >> interp >> image.object;
        images.push_back(image);
    }
    return images;
}

// Gives each test a fresh renderer and an environment without SOURCE_DATE_EPOCH. Tests that need
// the plan's texture seed replace the renderer with their own.
class ShedPdfExport : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test's body, so nothing below runs without a display.
        if (!ensureGlTestApplication()) GTEST_SKIP() << "needs an X display";
        ::unsetenv("SOURCE_DATE_EPOCH");
        renderer = std::make_unique<OffscreenRenderer>();
        ASSERT_EQ(renderer->error(), "");
    }
    // The variable belongs to the whole process: left set, it would fix the date in later tests
    // too.
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
    // Builds a plan that is expected to succeed without a warning. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a failure the caller gets whatever
    // bytes there are.
    std::string build(const ShedConfig& design, const ViewState& view = {}) {
        BuildPlanPdf pdf = buildShedPdf(*renderer, design, view, VIEW);
        EXPECT_EQ(pdf.error, "");
        EXPECT_EQ(pdf.warning, "");
        return pdf.bytes;
    }
    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(ShedPdfExport, EveryTemplateGivesSeventeenLetterPagesWithTheirTitlesAndFooters) {
    for (const DesignTemplate& t : TEMPLATES) {
        SCOPED_TRACE(std::string(t.id));
        const ShedConfig design = mergeConfig(t.defaults);
        PdfFile file(build(design));
        EXPECT_TRUE(file.passesQpdfCheck());
        const std::string info = file.info();
        EXPECT_NE(info.find("Pages:           17"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
        const std::string text = file.text();
        // Titles from across the document, then each phase's title and each footer. The footers
        // also prove that the total printed on every page is 17.
        std::vector<std::string> wanted = {"TAVISH CORROW",      "Framing Elevations", "Floor Framing Notes",
                                           "Connection Details", "Openings by Wall",   "Materials List",
                                           "Free-tier estimate", "Project Specs"};
        for (const BuildPhase& phase : BUILD_PHASES)
            wanted.emplace_back(phaseTitle(phase, readPlanValues(design)));
        for (int page = 1; page <= 17; ++page) wanted.push_back("Page " + std::to_string(page) + " of 17");
        for (const std::string& want : wanted) EXPECT_NE(text.find(want), std::string::npos) << want;
        // Fourteen views placed 23 times, each image drawn at its box's aspect (within 1 %), as large
        // as the view allows, one JPEG object per box shape of a view.
        const std::vector<PlacedImage> placed = placedImages(file.imageList());
        // Has to be an ASSERT, as does the size comparison further down: the loop indexes both
        // lists with one counter.
        ASSERT_EQ(placed.size(), 23u);
        std::vector<DrawImage> boxes;
        // Composes the same plan again to learn the boxes. The measure returns 0 for every text,
        // which may shift texts but is taken to leave the image boxes and their order alone, so
        // that box i belongs to row i of the image list.
        for (const Page& page :
             composeBuildPlan(design, std::nullopt, "", [](std::string_view, FontFace, double) {
                 return 0.0;
             }).pages)
            for (const PageOp& op : page.ops)
                if (const DrawImage* image = std::get_if<DrawImage>(&op)) boxes.push_back(*image);
        ASSERT_EQ(boxes.size(), placed.size());
        std::set<int> objects;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(boxes[i].key);
            // Whole pixels cannot match every aspect exactly: half a pixel on a side of 100 is
            // already 0.5 %, hence the 1 % margin.
            const double drawn = double(placed[i].width) / placed[i].height,
                         box = boxes[i].width / boxes[i].height;
            EXPECT_NEAR(drawn / box, 1, 0.01);
            // The scale is the smaller of the two ratios, so one side always reaches the view's
            // edge: 280 x 168 does so in width.
            EXPECT_TRUE(placed[i].width == VIEW.width() || placed[i].height == VIEW.height());
            EXPECT_EQ(placed[i].encoding, "jpeg");
            objects.insert(placed[i].object);
        }
        // Placements with the same key and box shape must share an object, and a second shape of
        // the same view must have its own. The number of distinct objects therefore equals the
        // number of slots, not the 23 placements.
        EXPECT_EQ(
            objects.size(),
            imageSlotsOf(composeBuildPlan(design, std::nullopt, "", [](std::string_view, FontFace, double) {
                return 0.0;
            })).size());
    }
}

// What a builder reads on pages 3 to 6 and 9 to 17 counts and sizes the framing as the design's
// cut list does, nothing names a part the model does not frame, and page 8 buys every size the
// cut list cuts.
TEST_F(ShedPdfExport, ThePrintedFiguresAreTheCutListsForEveryTemplateAndASingleSlope) {
    std::vector<std::pair<std::string, ShedConfig>> designs;
    for (const DesignTemplate& t : TEMPLATES) designs.emplace_back(t.id, mergeConfig(t.defaults));
    // A single slope is added by hand because its roof takes a branch of its own in the
    // expectations below.
    designs.emplace_back(
        "single slope 10 x 12",
        mergeConfig({{"ROOF_TYPE", "shed"}, {"WIDTH", 10}, {"DEPTH", 12}, {"ROOF_PITCH", 3}}));
    for (const auto& [name, design] : designs) {
        SCOPED_TRACE(name);
        // The expected numbers are computed from the cut list, not written out, so a change to the
        // framing rules moves both sides and only a disagreement between pages and cut list fails.
        const CutList list = cutListOf(generateShedPieces(design));
        // Adds up the pieces of all marks in a layer: marks of 4 and 6 pieces give "10". It
        // returns text because the result is mostly joined into phrases.
        auto count = [&](Layer layer) {
            int n = 0;
            for (const CutPiece& p : list.pieces) n += p.layer == layer ? p.count : 0;
            return std::to_string(n);
        };
        // The layer must have at least one piece, since the search result is dereferenced
        // unchecked. Ask only for layers that the design's roof type frames. The reference points
        // into `list`.
        auto first = [&](Layer layer) -> const CutPiece& {
            return *std::find_if(list.pieces.begin(), list.pieces.end(),
                                 [&](const CutPiece& p) { return p.layer == layer; });
        };
        const bool singleSlope = design["ROOF_TYPE"] == "shed";
        // Phrases that hold for every roof type. The "Cut ... studs" line takes the count of the
        // first stud mark alone, because that phrase names one length; the skid and joist lines
        // take the layer's total.
        std::vector<std::string> wanted = {
            count(Layer::skids) + "x pressure-treated " + first(Layer::skids).size + " skids, " +
                inchesText(first(Layer::skids).lengthIn) + "\"",
            count(Layer::floor_joists) + "x " + first(Layer::floor_joists).size + " floor joists, " +
                inchesText(first(Layer::floor_joists).lengthIn) + "\"",
            "Studs: " + first(Layer::studs).size + " @ ",
            inchesText(first(Layer::studs).lengthIn) + "\" precut length",
            "Cut " + std::to_string(first(Layer::studs).count) + " studs to " +
                inchesText(first(Layer::studs).lengthIn),
        };
        const bool gambrel = design["ROOF_TYPE"] == "gambrel";
        if (gambrel) {
            // Trusses of a lower and an upper rafter a side: the first rafter mark is the lower one.
            const CutPiece& lower = first(Layer::rafters);
            // Each truss has two lower rafters, so 14 of them mean 7 trusses. The layer's total
            // would be wrong here, as it includes the upper rafters.
            wanted.push_back(std::to_string(lower.count / 2) + " site-built trusses");
            wanted.push_back("Lower rafters: " + std::to_string(lower.count) + "x " +
                             inchesText(lower.lengthIn));
            wanted.push_back("gussets (" + count(Layer::gussets) + " in all)");
            wanted.push_back("Gable studs: " + count(Layer::gable_studs) + "x");
        } else {
            // For gable and single-slope roofs the first rafter mark gives the printed length.
            wanted.push_back("cut " + inchesText(first(Layer::rafters).lengthIn) + "\"");
        }
        if (singleSlope) {
            wanted.push_back(count(Layer::rafters) + "x " + first(Layer::rafters).size + " rafters");
        } else if (!gambrel) {
            // Gable rafters come in pairs, so 18 rafters print as 9. The count is text and has to
            // be turned back into a number first.
            wanted.push_back(std::to_string(std::stoi(count(Layer::rafters)) / 2) + " rafter pairs needed");
            wanted.push_back(count(Layer::gussets) + "x " + first(Layer::gussets).mark);
            wanted.push_back("Gable studs: " + count(Layer::gable_studs) + "x");
        }
        // pagesText joins the lines with spaces, so a phrase that wraps on the page is still
        // found. Page 8 is left out here and checked separately below.
        PdfFile file(build(design));
        const std::string text = file.pagesText(3, 6) + file.pagesText(9, 17);
        for (const std::string& want : wanted) EXPECT_NE(text.find(want), std::string::npos) << want;
        // Wording for parts that the model does not frame, which must be absent whatever the roof
        // type.
        for (const char* unframed :
             {"bird's-mouth seats", "bird's-mouth cut over", "Ridge board:", "ridge board (", "Collar ties",
              "collar ties", "California corner", "Block at midspan"})
            EXPECT_EQ(text.find(unframed), std::string::npos) << unframed;
        // A single slope has no ridge and no opposing rafters, so the gable's instructions must
        // not leak into its pages.
        if (singleSlope) {
            for (const char* gable : {"rafter pairs", "Gable studs", "gussets", "Cap the ridge"})
                EXPECT_EQ(text.find(gable), std::string::npos) << gable;
        }
        // Each board the cutting plan uses must appear as a size with its stock length, as in "2x8
        // lumber (12' boards)". Boards of the same kind simply repeat the search.
        const std::string materials = file.pagesText(8, 8);
        for (const Board& board : planCuts(list).boards)
            EXPECT_NE(materials.find(std::string(board.size) + " lumber (" + plainNumberText(board.stockFt) +
                                     "' boards)"),
                      std::string::npos)
                << board.size << " " << board.stockFt;
    }
}

// The expected figures follow from the template's 12 x 16 ft plan and 8/12 roof: 12 * 16 = 192
// ft², and atan(8/12) = 33.7°. The multiplication sign, dash, bullet, degree and superscript also
// show that the text survives its conversion to WinAnsi.
TEST_F(ShedPdfExport, TheWorkshopsPagesPrintItsFiguresAndSpecialCharacters) {
    const std::string text = PdfFile(build(mergeConfig(findTemplate("workshop")->defaults))).text();
    for (const char* want :
         {"12' × 16' × 9' framing plan", "192 ft²", "• Door — 60\" × 72\" (double), 50% from start",
          "Left Wall — 16' × 9'", "• Roof pitch: 8/12 (33.7°)", "12x16 Shed — Build Plan"})
        EXPECT_NE(text.find(want), std::string::npos) << want;
}

TEST_F(ShedPdfExport, SourceDateEpochFixesTheDateAndGivesIdenticalBytes) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const ShedConfig design = mergeConfig(nullptr);
    // Two renderers with the plan's texture seed, as two runs of the program have: the views
    // repeat exactly, so everything else in the file must too: no time, no identifier that changes.
    renderer = std::make_unique<OffscreenRenderer>(PLAN_TEXTURE_SEED);
    const std::string first = build(design);
    renderer = std::make_unique<OffscreenRenderer>(PLAN_TEXTURE_SEED);
    const std::string second = build(design);
    // Two empty results would compare equal, so success is established before the comparison.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two exports of one design differ";
    // That moment is 22:13:20 UTC on 14 November 2023, already the 15th in zones two or more hours
    // ahead. Using UTC keeps the expected date independent of the machine's zone, while the format
    // still follows its locale.
    const QString date = QLocale::system().toString(
        QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc()).date(), QLocale::ShortFormat);
    EXPECT_NE(PdfFile(first).text().find("Generated " + date.toStdString()), std::string::npos);

    ::setenv("SOURCE_DATE_EPOCH", "soon", 1);
    // Calls buildShedPdf directly, because build() expects no warning. An unusable value must
    // still give a document, with the variable named in the warning.
    const BuildPlanPdf ignored = buildShedPdf(*renderer, design, ViewState{}, VIEW);
    EXPECT_EQ(ignored.error, "");
    EXPECT_NE(ignored.warning.find("SOURCE_DATE_EPOCH"), std::string::npos);
}

TEST_F(ShedPdfExport, WholeShedViewsFollowTheUsersGroupsTheOthersTheirOwn) {
    const ShedConfig design = mergeConfig(nullptr);
    // The shots are rendered here without going through the export, so the test has to set the
    // model itself.
    renderer->setModel(generateShed(design), design);
    ViewState hidden;
    hidden.groups = {}; // every group off
    // One box per view, the shape of the cover's.
    PlanDocument boxes;
    boxes.pages.emplace_back();
    for (std::string_view key : PLAN_CAPTURE_KEYS)
        boxes.pages[0].ops.emplace_back(DrawImage{std::string(key), 0, 0, 540, 324});
    const FramingResult framed = generateShed(design);
    // Only the user's view differs between the two sets; boxes, framing and pixel size stay the
    // same, so a difference in the images can come only from the groups.
    auto shots = [&](const ViewState& user) {
        return planShots(boxes, planCaptures(readPlanValues(design), user), framed, design, VIEW);
    };
    const auto shown = renderPlanCaptures(*renderer, shots(ViewState{}));
    const auto bare = renderPlanCaptures(*renderer, shots(hidden));
    ASSERT_EQ(shown.error, "");
    ASSERT_EQ(bare.error, "");
    // Every key has one box, so each view gives exactly one image name.
    ASSERT_EQ(shown.images.size(), 14u);
    // Image names carry the box's shape after the key, as in "iso@540x324". at() throws for a
    // missing name, which fails the test instead of comparing empty strings.
    auto image = [](const CaptureImages& set, const char* key) {
        return set.images.at(std::string(key) + "@540x324");
    };
    for (const char* key : {"iso", "front", "back", "left", "right"})
        EXPECT_NE(image(shown, key), image(bare, key)) << key;
    // Equal bytes show two things: these views ignore the user's groups, and one renderer repeats
    // a view exactly when asked again.
    for (const char* key :
         {"floorTop", "floorIso", "wallsIso", "wallsTop", "roofIso", "roofTop", "corner", "eave", "ridge"})
        EXPECT_EQ(image(shown, key), image(bare, key)) << key;
    // The width limits this box: 280 / 540 is less than 180 / 324, and 324 * 280 / 540 = 168.
    const QImage iso = QImage::fromData(QByteArray::fromStdString(image(shown, "iso")), "JPEG");
    EXPECT_EQ(iso.size(), QSize(280, 168)) << "the box's shape, as wide as the view";
}

TEST_F(ShedPdfExport, AFileIsWrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string good = dir.filePath("10x16_shed_build_plan.pdf").toStdString();
    const BuildPlanResult written = exportShedPdf(*renderer, mergeConfig(nullptr), ViewState{}, VIEW, good);
    EXPECT_TRUE(written.ok()) << written.error;
    // Reads the file back from disk, so the check covers what was written and not only the bytes
    // in memory.
    EXPECT_TRUE(PdfFile([&] {
                    std::ifstream in(good, std::ios::binary);
                    return std::string(std::istreambuf_iterator<char>(in), {});
                }())
                    .passesQpdfCheck());

    // The parent folders do not exist, so the PDF is built successfully and only the writing
    // fails. The message must carry the path and the system's reason.
    const std::string missing = dir.filePath("no/such/folder/plan.pdf").toStdString();
    const BuildPlanResult failed = exportShedPdf(*renderer, mergeConfig(nullptr), ViewState{}, VIEW, missing);
    EXPECT_EQ(failed.error, "cannot write " + missing + ": No such file or directory");
    EXPECT_EQ(failed.warning, "");
    // The one entry is the good plan: the failed write left neither a temporary file nor a new
    // folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1);

    // An empty view size must fail during the build, even though the path is a writable one.
    const BuildPlanResult empty =
        exportShedPdf(*renderer, mergeConfig(nullptr), ViewState{}, QSize(0, 0), good);
    EXPECT_FALSE(empty.ok());
}

TEST_F(ShedPdfExport, TheServicesDocumentsCarryPricesWithOrWithoutViews) {
    const ShedConfig design = mergeConfig(findTemplate("workshop")->defaults);
    // The fixture's renderer draws the views, so this first document must come without a warning.
    const BuildPlanPdf drawn = buildPricedPlanPdf(renderer.get(), design, VIEW);
    ASSERT_EQ(drawn.error, "");
    EXPECT_EQ(drawn.warning, "");
    PdfFile plan(drawn.bytes);
    EXPECT_TRUE(plan.passesQpdfCheck());
    // The seventeen pages, the priced takeoff, the cut list's pages and the six framing elevations.
    const std::string info = plan.info();
    const std::size_t pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    // The 6 is the length of "Pages:", and stoi skips the blanks that pad the column.
    const int pages = std::stoi(info.substr(pagesAt + 6));
    // A lower bound, because the cut list's length depends on the design: 17 pages and the priced
    // takeoff make 18, then at least 3 for the cut list and 6 drawings, 27 in all.
    EXPECT_GE(pages, 18 + 3 + 6);
    // The last footer shows that the numbering runs through the added pages and agrees with the
    // file's own page count.
    const std::string last = "Page " + std::to_string(pages) + " of " + std::to_string(pages);
    for (const std::string& want :
         {std::string("Priced Materials"), std::string("Estimated total"), std::string("Cutting Plan"),
          std::string("Priced Cut List"), std::string("Front wall framing"),
          std::string("Floor framing plan"), std::string("Roof framing plan"), std::string("Openings (all)"),
          last, std::string("12x16 Shed — Build Plan")})
        EXPECT_NE(plan.text().find(want), std::string::npos) << want;
    // The same 23 as in the plain plan: the added framing drawings are vectors and place no
    // images.
    EXPECT_EQ(placedImages(plan.imageList()).size(), 23u);

    // Without a renderer the document is still made; the lost views show only in the warning and
    // in the empty image list.
    const BuildPlanPdf blind = buildPricedPlanPdf(nullptr, design, VIEW);
    ASSERT_EQ(blind.error, "");
    EXPECT_NE(blind.warning.find("no OpenGL"), std::string::npos);
    EXPECT_TRUE(placedImages(PdfFile(blind.bytes).imageList()).empty()) << "grey boxes instead";

    // The generated framing stands in for a client's member list, and no renderer is involved.
    const BuildPlanPdf materials = buildMaterialsPdf(generateShed(design).members, design);
    ASSERT_EQ(materials.error, "");
    PdfFile list(materials.bytes);
    EXPECT_TRUE(list.passesQpdfCheck());
    for (const char* want :
         {"12x16 Shed — Materials", "Page 1 of 1", "2x8 lumber (12' boards)", "Estimated total"})
        EXPECT_NE(list.text().find(want), std::string::npos) << want;
}

} // namespace
} // namespace tc
