/*
 * Checks a slider popover from the outside: where it lands beside its anchor, what it reports
 * while its slider moves, and what closes it. Each test gets a fresh window from PopoverFixture,
 * opens the popover from a design key with openParam or from a hand-made spec with open, and reads
 * geometry, label or callbacks back. The callbacks go in as a pair: the first hears the moves, the
 * second the committed value.
 */
#include "widgets/slider-popover.h"

#include "json-text.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace tc {
namespace {

struct PopoverFixture : ::testing::Test {
    QWidget window;
    // The window owns the popover as its child. It must be declared before this member, whose
    // initializer takes its address.
    SliderPopover* popover = new SliderPopover(&window);

    PopoverFixture() {
        // The expected positions in the placement table are worked out for this size. The window
        // is shown because a child never counts as visible under a hidden parent.
        window.resize(1000, 700);
        window.show();
    }

    QPushButton* boxAt(QRect where) {
        auto* box = new QPushButton("10ft", &window);
        box->setGeometry(where);
        markAsValueBox(box);
        // A child added to a window that is already shown stays hidden until it is shown itself.
        box->show();
        return box;
    }
};

struct PlacementCase {
    const char* name;
    QRect box;
    bool above;
    int left;
};

struct Placement : PopoverFixture, ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, standsNextToItsBoxInsideTheWindow) {
    const PlacementCase& c = GetParam();
    popover->openParam(DEFAULTS, "WIDTH", boxAt(c.box), {});
    const QRect r = popover->geometry();
    EXPECT_EQ(r.width(), 260);
    EXPECT_EQ(r.left(), c.left);
    // QRect::bottom() is the last row inside, so the edge is one further. For "middle" the box
    // covers rows 100 to 119 and the popover starts at 119 + 1 + 6 = 126; for "nearBottom" it ends
    // 6 pixels above row 660.
    if (c.above)
        EXPECT_EQ(r.bottom() + 1, c.box.top() - 6);
    else
        EXPECT_EQ(r.top(), c.box.bottom() + 1 + 6);
}

// A box at 660 ends at 680 and leaves 20 pixels below it, so the popover goes above. A box at 950
// would push the right edge to 1210, so the left edge is pulled back to 1000 - 260 - 8 = 732.
INSTANTIATE_TEST_SUITE_P(Boxes, Placement,
                         ::testing::Values(PlacementCase{"middle", {200, 100, 50, 20}, false, 200},
                                           PlacementCase{"nearBottom", {200, 660, 50, 20}, true, 200},
                                           PlacementCase{
                                               "nearRight", {950, 100, 40, 20}, false, 1000 - 260 - 8},
                                           PlacementCase{"nearBottomRight", {950, 660, 40, 20}, true, 732}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopoverFixture, showsTheParameterAndReportsEveryMove) {
    std::vector<double> inputs, commits;
    popover->openParam(DEFAULTS, "WALL_HEIGHT", boxAt({10, 10, 40, 20}),
                       {[&](double n) { inputs.push_back(n); }, [&](double n) { commits.push_back(n); }});
    EXPECT_EQ(popover->valueLabel()->text(), "7.5ft");
    QSlider* slider = popover->slider();
    // Holding the handle down stands in for a drag: both moves report as inputs, while the commit
    // waits for the release.
    slider->setSliderDown(true);
    slider->setValue(slider->value() + 1);
    slider->setValue(slider->value() + 1);
    EXPECT_EQ(commits.size(), 0u);
    slider->setSliderDown(false);
    ASSERT_EQ(inputs.size(), 2u);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], inputs[1]);
    EXPECT_GT(inputs[1], inputs[0]);
    EXPECT_EQ(popover->valueLabel()->text().toStdString(), jsNumberText(inputs[1]) + "ft");
}

TEST_F(PopoverFixture, anAdHocStepOfATenthGivesRoundNumbers) {
    std::vector<double> inputs;
    SliderSpec spec{
        .id = "door-width", .label = "Width", .unit = "in", .min = 0, .max = 1, .step = 0.1, .value = 0.2};
    popover->open(spec, nullptr, {[&](double n) { inputs.push_back(n); }, {}});
    // The slider counts steps from the minimum, so position 3 means 0.3. Plain 3 * 0.1 gives
    // 0.30000000000000004 in doubles, which the exact comparison below would reject.
    popover->slider()->setValue(3);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0], 0.3);
    EXPECT_EQ(popover->valueLabel()->text(), "0.3in");
}

TEST_F(PopoverFixture, unusableMetadataGivesAStillSlider) {
    // The step count (1 - 5) / 0 is minus infinity and the value is no number, so neither converts
    // to a slider position. The popover still opens, with a range of the single position 0.
    SliderSpec spec{.id = "odd", .label = "Odd", .unit = "", .min = 5, .max = 1, .step = 0, .value = NAN};
    popover->open(spec, nullptr, {});
    EXPECT_TRUE(popover->isOpen());
    EXPECT_EQ(popover->slider()->maximum(), 0);
}

TEST_F(PopoverFixture, aKeyWithoutSliderMetadataOpensNothing) {
    popover->openParam(DEFAULTS, "SIDING", boxAt({10, 10, 40, 20}), {});
    EXPECT_FALSE(popover->isOpen());
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(PopoverFixture, closesOnAPressOutsideButNotOnAValueBoxOrInside) {
    QPushButton* box = boxAt({10, 10, 40, 20});
    auto* elsewhere = new QWidget(&window);
    elsewhere->setGeometry(500, 500, 100, 100);
    elsewhere->show();
    popover->openParam(DEFAULTS, "WIDTH", box, {});
    QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(popover->isOpen());
    // If the press alone closed the popover, a box's own click would find it closed and open it
    // again. This box has no click handler, so the popover just stays open.
    QTest::mousePress(box, Qt::LeftButton);
    QTest::mouseRelease(box, Qt::LeftButton);
    EXPECT_TRUE(popover->isOpen()) << "a value box's own press decides";
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_FALSE(popover->isOpen());
    EXPECT_FALSE(popover->isVisible());
}

} // namespace
} // namespace tc
