/*
 * Tests the specs summary together with a real slider popover. A press on a value box runs
 * openParam, which opens the popover on the fixture's design. Tests then change that design and
 * call refresh by hand, passing whether the popover is open; the result says whether the rows were
 * redrawn. A redraw may replace the boxes, so they are looked up again by key afterwards.
 */
#include "widgets/slider-popover.h"
#include "widgets/specs-summary.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace tc {
namespace {

// The summary wired to a slider popover the way the window wires them.
struct SummaryFixture : ::testing::Test {
    QWidget window;
    SliderPopover* popover = new SliderPopover(&window);
    SpecsSummary* summary;
    // The callbacks read this member through the captured fixture, so a press sees the design as
    // it stands at that moment.
    ShedConfig design = DEFAULTS;
    // Stays empty until a colour row is pressed.
    std::optional<ColorTarget> colourOpened;

    SummaryFixture() {
        summary =
            new SpecsSummary({.openParam = [this](std::string_view key,
                                                  QWidget* box) { popover->openParam(design, key, box, {}); },
                              .openColor = [this](ColorTarget t) { colourOpened = t; }},
                             &window);
        summary->setGeometry(0, 0, 320, 400);
        window.resize(1000, 700);
        window.show();
        // Draws the rows for the first time. Without it there would be no boxes to press, and the
        // first refresh in a test would count as a change.
        summary->refresh(design, "ft", popover->isOpen());
    }

    // The key must have a value box: valueBox gives null for a row of plain text such as
    // STUD_SPACING.
    void press(std::string_view key) { QTest::mouseClick(summary->valueBox(key), Qt::LeftButton); }
};

TEST_F(SummaryFixture, theDefaultDesignReads) {
    using Rows = std::vector<std::pair<QString, QString>>;
    // The order matters too, since other tests pick rows by index: 0 for the dimensions, 1 for the
    // area, 6 and 8 for the siding and trim colours. The area is 10 × 16 = 160.
    EXPECT_EQ(summary->shownRows(), (Rows{
                                        {"Dimensions", "10ft × 16ft × 7.5ft"},
                                        {"Square Footage", "160 ft²"},
                                        {"Roof", "Gable · 5/12"},
                                        {"Overhangs", "eave 1ft · rake 0.5ft"},
                                        {"Stud Spacing", "16\" O.C."},
                                        {"Siding", "T1-11"},
                                        {"Siding Color", "Accessible Beige (SW 7036)"},
                                        {"Shingle Color", "Charcoal"},
                                        {"Trim Color", "Pure White (SW 7005)"},
                                    }));
    for (const char* key : {"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_PITCH", "OVERHANG_EAVE", "OVERHANG_RAKE"})
        EXPECT_NE(summary->valueBox(key), nullptr) << key;
    EXPECT_EQ(summary->valueBox("STUD_SPACING"), nullptr);
}

TEST_F(SummaryFixture, redrawnBoxesTakePressesAtOnce) {
    // A new design redraws the rows; a press queued behind the rebuild must find live boxes,
    // not rows waiting for the event loop to show them.
    design["WIDTH"] = 12;
    ASSERT_TRUE(summary->refresh(design, "ft", popover->isOpen()));
    QPushButton* width = summary->valueBox("WIDTH");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isVisible());
    // childAt skips hidden widgets, so a box that is laid out but not yet shown would give
    // whatever lies behind it.
    EXPECT_EQ(window.childAt(width->mapTo(&window, QPoint(3, 3))), width);
}

TEST_F(SummaryFixture, theSameBoxTwiceOpensThenClosesAndAnotherSwaps) {
    press("WIDTH");
    ASSERT_TRUE(popover->isOpen());
    EXPECT_EQ(popover->openId(), "WIDTH");
    // One press moves the open popover to the other box; it doesn't take one press to close and
    // another to open.
    press("DEPTH");
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->openId(), "DEPTH");
    press("DEPTH");
    EXPECT_FALSE(popover->isOpen());
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(SummaryFixture, staysFrozenWhileASliderPopoverIsOpen) {
    press("WIDTH");
    QPushButton* box = summary->valueBox("WIDTH");
    design["WIDTH"] = 12;
    // The third argument is true here, so the refresh is refused although the width has changed.
    EXPECT_FALSE(summary->refresh(design, "ft", popover->isOpen()));
    EXPECT_EQ(summary->valueBox("WIDTH"), box) << "the boxes under the pointer stay";
    EXPECT_EQ(summary->shownRows()[0].second, "10ft × 16ft × 7.5ft");
    popover->dismiss();
    // The refused refresh must not count the new design as drawn, or this call would see no change
    // and leave 10ft standing.
    EXPECT_TRUE(summary->refresh(design, "ft", popover->isOpen()));
    EXPECT_EQ(summary->shownRows()[0].second, "12ft × 16ft × 7.5ft");
}

TEST_F(SummaryFixture, redrawsOnlyWhenWhatItShowsChanged) {
    // The fixture has already drawn this design in feet, so there is nothing to redraw.
    EXPECT_FALSE(summary->refresh(design, "ft", false));
    design["DOORS"] = Json::array();
    EXPECT_FALSE(summary->refresh(design, "ft", false)) << "openings are not in the summary";
    // The unit alone is a reason to redraw. 160 ft² × 0.0929 is 14.86, shown as 14.9 m², and the
    // row's title changes along with it.
    EXPECT_TRUE(summary->refresh(design, "m", false));
    EXPECT_EQ(summary->shownRows()[1], (std::pair<QString, QString>{"Area", "14.9 m²"}));
}

TEST_F(SummaryFixture, aColourRowOpensItsPopover) {
    QTest::mouseClick(summary->colorRow(ColorTarget::Trim), Qt::LeftButton);
    // An empty optional equals no target, so this also fails if the row opened nothing.
    EXPECT_EQ(colourOpened, ColorTarget::Trim);
}

TEST_F(SummaryFixture, wrongTypesAndBadColoursStillDraw) {
    // Each value is unusable in its own way: a text for a number, a colour name instead of a hex
    // text, and a number for a colour. The width falls back to 4ft and the colours to the
    // defaults, while the depth and wall height keep their values.
    design["WIDTH"] = "wide";
    design["SIDING_COLOR"] = "beige";
    design["TRIM_COLOR"] = 7;
    ASSERT_TRUE(summary->refresh(design, "ft", false));
    EXPECT_EQ(summary->shownRows()[0].second, "4ft × 16ft × 7.5ft") << "the slider minimum stands in";
    EXPECT_EQ(summary->shownRows()[6].second, "Accessible Beige (SW 7036)");
    EXPECT_EQ(summary->shownRows()[8].second, "Pure White (SW 7005)");
}

} // namespace
} // namespace tc
