/*
 * Exercises the colour popover through its public widgets: opening for a target, pressing presets,
 * dragging in the chooser and closing. A fixture supplies a shown window and records each colour
 * the popover hands out. The preset marks are read back as a list of flags, so a test can compare
 * the whole set at once and notice a stale mark as well as a missing one.
 */
#include "widgets/color-chooser.h"
#include "widgets/color-popover.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tc {
namespace {

struct ColourFixture : ::testing::Test {
    QWidget window;
    std::vector<std::pair<ColorTarget, std::string>> applied;
    ColorPopover* popover;

    ColourFixture() {
        popover = new ColorPopover(
            [this](ColorTarget t, const std::string& c) { applied.emplace_back(t, c); }, &window);
        window.resize(1000, 700);
        window.show();
    }

    // Reads the "marked" property of each preset in button order, so an index here is also an
    // index into the preset buttons.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (QPushButton* b : popover->presetButtons()) out.push_back(b->property("marked").toBool());
        return out;
    }
};

TEST_F(ColourFixture, opensCentredWithTheShownColourMarked) {
    popover->open(DEFAULTS, ColorTarget::Trim);
    EXPECT_EQ(popover->geometry().width(), 320);
    // With a width of 320 in a window of 1000, the popover spans 340 to 659. Its centre and the
    // window's both round down to 499.
    EXPECT_EQ(popover->geometry().center().x(), window.rect().center().x());
    // The height limit is 80 percent of the window, here 560.
    EXPECT_LE(popover->height(), 700 * 8 / 10);
    ASSERT_EQ(popover->presetButtons().size(), 12u);
    EXPECT_TRUE(marks()[0]) << "Pure White stands in for an unset trim colour";
    ASSERT_NE(popover->chooser(), nullptr);
    EXPECT_EQ(popover->chooser()->colour(), "#f5f5f0");
}

TEST_F(ColourFixture, anotherRowOpensAtFullSizeOverAnOpenPopover) {
    popover->open(DEFAULTS, ColorTarget::Trim);
    const int trimHeight = popover->height();
    popover->open(DEFAULTS, ColorTarget::Shingle);
    const int shingleHeight = popover->height();
    // Closing and opening again gives the height of a fresh popover. The one that was swapped in
    // must match it, keeping nothing of the trim layout's size.
    popover->dismiss();
    popover->open(DEFAULTS, ColorTarget::Shingle);
    EXPECT_EQ(shingleHeight, popover->height());
    EXPECT_GT(shingleHeight, 200);
    popover->open(DEFAULTS, ColorTarget::Trim);
    EXPECT_EQ(popover->height(), trimHeight);
}

TEST_F(ColourFixture, aPresetPressCallsTheSetterAndMarksInPlace) {
    popover->open(DEFAULTS, ColorTarget::Trim);
    // The pointers and the rectangle are kept to prove that the press changes marks only. A
    // rebuild would give other buttons, even if they looked the same.
    const std::vector<QPushButton*> before = popover->presetButtons();
    const QRect where = popover->geometry();
    QTest::mouseClick(before[8], Qt::LeftButton); // Black Magic
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (std::pair<ColorTarget, std::string>{ColorTarget::Trim, "#2a2a2a"}));
    EXPECT_EQ(popover->presetButtons(), before) << "not redrawn";
    EXPECT_EQ(popover->geometry(), where) << "not moved";
    std::vector<bool> expected(12, false);
    expected[8] = true;
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(popover->chooser()->colour(), "#2a2a2a");
}

TEST_F(ColourFixture, eachDragStepInTheChooserIsApplied) {
    popover->open(DEFAULTS, ColorTarget::Siding);
    ColorChooser* chooser = popover->chooser();
    const QRect field = chooser->fieldRect();
    QTest::mousePress(chooser, Qt::LeftButton, {}, field.topLeft() + QPoint(10, 10));
    QTest::mouseMove(chooser, field.center());
    QTest::mouseRelease(chooser, Qt::LeftButton, {}, field.center());
    // The press and the move apply one colour each. The release at the same point as the move adds
    // no third.
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].second, chooser->colour());
    EXPECT_EQ(marks(), std::vector<bool>(12, false)) << "a free colour is no preset";
    EXPECT_TRUE(popover->isVisible());
}

TEST_F(ColourFixture, shinglesComeOnlyInTheirPresets) {
    popover->open(DEFAULTS, ColorTarget::Shingle);
    EXPECT_EQ(popover->chooser(), nullptr);
    EXPECT_EQ(popover->presetButtons().size(), 12u);
    EXPECT_EQ(popover->target(), ColorTarget::Shingle);
}

TEST_F(ColourFixture, marksMatchIgnoringCaseAndNotAtAllForBadText) {
    ShedConfig design = DEFAULTS;
    // The design holds the colour in upper case, and the preset must still match. The chooser
    // reports it in lower case.
    design["SIDING_COLOR"] = "#2C3A4A";
    popover->open(design, ColorTarget::Siding);
    EXPECT_TRUE(marks()[7]) << "Naval";
    // Text that is no colour clears every mark, while the chooser keeps the last colour it could
    // read.
    popover->refreshMarks("not a colour");
    EXPECT_EQ(marks(), std::vector<bool>(12, false));
    EXPECT_EQ(popover->chooser()->colour(), "#2c3a4a") << "the chooser ignores bad text";
}

TEST_F(ColourFixture, theCloseButtonCloses) {
    popover->open(DEFAULTS, ColorTarget::Siding);
    QTest::mouseClick(popover->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(popover->isOpen());
    // Closing also forgets the target, so an empty target goes with a closed popover.
    EXPECT_FALSE(popover->target().has_value());
}

} // namespace
} // namespace tc
