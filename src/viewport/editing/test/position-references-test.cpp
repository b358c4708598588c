/*
 * Checks the conversion between an opening's stored centre, a percentage of its wall, and the
 * distance shown from a chosen reference. PositionReferences holds one choice for windows and one
 * for doors, and the origin, value, range and reverse conversion agree only when they are given
 * the same one. referenceMenu lists the choices for an opening, chooseReference returns the
 * references that follow from one, and snappedPct gives the centre for snapping. A choice that no
 * longer applies falls back to the left wall end.
 */
#include "position-references.h"

#include "designs.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// Most cases look at test::doorBetweenTwoWindows: door 1 (54 to 90 in.) between windows 2 and 0
// on the 144 in. south wall, window 1 in the south gable, door 0 on the east wall.

constexpr OpeningRef WINDOW_0{OpeningType::window, 0};
constexpr OpeningRef DOOR_1{OpeningType::door, 1};

// The default index 1 is the only door on the south wall of the shared design; the cases pass 0 or
// 5 to name a door that window 0 cannot be measured from.
PositionReferences fromDoor(DoorSide side, int index = 1) {
    return {WindowReference::door, side, index, DoorReference::left};
}

// Only the window's reference is changed, so the rest keeps its defaults and whole values can be
// compared with ==.
PositionReferences windowFrom(WindowReference reference) {
    PositionReferences references;
    references.window = reference;
    return references;
}

PositionReferences doorFrom(DoorReference reference) {
    PositionReferences references;
    references.door = reference;
    return references;
}

struct ReferenceCase {
    const char* what;
    OpeningRef opening;
    PositionReferences references;
    const char* control;
    double value;
    PositionRange range;
    double picked, pickedCentre; // a picker value and the centre it stands for
};

TEST(PositionReferences, ValuesRangesAndPickerValuesShareOneReference) {
    const ShedConfig design = test::doorBetweenTwoWindows();
    // From the right, distances count down from 144 in., so the ends of a range swap: centres of
    // 107 to 127 in. become 17 to 37. Before the door, window 0 would read 72 - 108 = -36, which
    // is held at 0 along with its whole range, yet a picked 10 still means 72 - 10 = 62 in. From
    // the wall's centre, values keep their sign: door 1 may go from 53 - 72 = -19 to 73 - 72 = 1.
    const ReferenceCase cases[] = {
        {"window from the left", WINDOW_0, {}, "Left", 108, {107, 127, 108}, 120, 120},
        {"window from the right",
         WINDOW_0,
         windowFrom(WindowReference::right),
         "Right",
         36,
         {17, 37, 36},
         20,
         124},
        {"window after the door",
         WINDOW_0,
         fromDoor(DoorSide::after),
         "Door (after)",
         36,
         {35, 55, 36},
         40,
         112},
        {"window before the door: never negative",
         WINDOW_0,
         fromDoor(DoorSide::before),
         "Door (before)",
         0,
         {0, 0, 0},
         10,
         62},
        {"door from the left", DOOR_1, {}, "Left", 72, {53, 73, 72}, 60, 60},
        {"door from the right", DOOR_1, doorFrom(DoorReference::right), "Right", 72, {71, 91, 72}, 80, 64},
        {"door from the centre, negative to its left",
         DOOR_1,
         doorFrom(DoorReference::center),
         "Center",
         0,
         {-19, 1, 0},
         -10,
         62},
        {"a window's door reference counts only for a door beside it",
         WINDOW_0,
         fromDoor(DoorSide::after, 0),
         "Left",
         108,
         {107, 127, 108},
         120,
         120},
        {"a door that is gone",
         WINDOW_0,
         fromDoor(DoorSide::before, 5),
         "Left",
         108,
         {107, 127, 108},
         120,
         120},
    };
    for (const auto& c : cases) {
        const PositionOrigin origin = positionOrigin(design, c.opening, c.references);
        EXPECT_EQ(originControlText(origin), c.control) << c.what;
        EXPECT_EQ(positionValue(design, c.opening, c.references), c.value) << c.what;
        std::optional<PositionRange> range = positionRange(design, c.opening, c.references);
        ASSERT_TRUE(range) << c.what;
        EXPECT_EQ(range->min, c.range.min) << c.what;
        EXPECT_EQ(range->max, c.range.max) << c.what;
        // The range starts at the value positionValue shows for the same reference, so an opened
        // picker agrees with the displayed number.
        EXPECT_EQ(range->start, c.range.start) << c.what;
        std::optional<double> pct = pctOfPosition(design, c.opening, c.references, c.picked);
        ASSERT_TRUE(pct) << c.what;
        EXPECT_NEAR(*pct, c.pickedCentre / 1.44, 1e-9) << c.what;
    }
}

TEST(PositionReferences, HalvesRoundUpAsTheyDoInTheBrowser) {
    // A door on a 150 in. wall centred at 67.5 in: 7.5 in. left of the centre shows -7, and 67.5
    // from the left shows 68.
    const ShedConfig design = shed(10, 12.5, Json::array({door("west", 36, 45)}));
    // The west wall runs along the 12.5 ft depth, and 45 % of 150 in. is 67.5. Rounding halves
    // away from zero, as std::round does, would turn -7.5 into -8 and fail here.
    const OpeningRef doorRef{OpeningType::door, 0};
    EXPECT_EQ(positionValue(design, doorRef, doorFrom(DoorReference::center)), -7);
    EXPECT_EQ(positionValue(design, doorRef, {}), 68);
}

TEST(PositionReferences, SnapCentresInTheSpaceTheNeighboursLeave) {
    const ShedConfig design = test::doorBetweenTwoWindows();
    EXPECT_NEAR(*snappedPct(design, DOOR_1), 63 / 1.44, 1e-9) << "between 53 and 73 in., not the wall's 72";
    // Window 0 may be centred from 107 to 127 in., and the middle of that is 117.
    EXPECT_NEAR(*snappedPct(design, WINDOW_0), 117 / 1.44, 1e-9);
    EXPECT_FALSE(snappedPct(design, {OpeningType::door, 4}));
}

// Flattens each item to one string, with " *" for the active reference and " -" for a disabled
// item, so a failed comparison shows the whole menu in order.
std::vector<std::string> labels(const std::vector<ReferenceMenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(item.label + (item.active ? " *" : "") + (item.disabled ? " -" : ""));
    return out;
}

TEST(ReferenceMenu, OffersTheReferencesOfItsKind) {
    const ShedConfig design = test::doorBetweenTwoWindows();
    using Labels = std::vector<std::string>;
    EXPECT_EQ(labels(referenceMenu(design, WINDOW_0, fromDoor(DoorSide::before))),
              (Labels{"Center in wall (snap)", "From Left", "From Right", "After Door", "Before Door *"}));
    // Door items stay in a window's menu when there is no door to measure from, but are disabled
    // and say so. A door's menu has no such items at all.
    EXPECT_EQ(labels(referenceMenu(design, {OpeningType::window, 1}, {})),
              (Labels{"Center in wall (snap)", "From Left *", "From Right", "After Door (no door) -",
                      "Before Door (no door) -"}))
        << "the wall's door is not in the gable";
    EXPECT_EQ(labels(referenceMenu(design, DOOR_1, doorFrom(DoorReference::center))),
              (Labels{"Center in wall (snap)", "From Left", "From Right", "From Center *"}));
}

TEST(ReferenceMenu, ChoicesSetTheReferenceOfTheSelectedKind) {
    const ShedConfig design = test::doorBetweenTwoWindows();
    const PositionReferences start;
    // Door 0 stands on the east wall, so the door found for window 0 is door 1, the default index
    // of fromDoor.
    EXPECT_EQ(chooseReference(design, WINDOW_0, start, ReferenceChoice::beforeDoor),
              fromDoor(DoorSide::before))
        << "the lowest-indexed door on the window's wall";
    EXPECT_EQ(chooseReference(design, WINDOW_0, start, ReferenceChoice::fromRight).window,
              WindowReference::right);
    // Snapping is not kept as a reference: the choice puts the window back to measuring from the
    // left.
    EXPECT_EQ(chooseReference(design, WINDOW_0, fromDoor(DoorSide::after), ReferenceChoice::snap).window,
              WindowReference::left);
    EXPECT_EQ(chooseReference(design, {OpeningType::window, 1}, start, ReferenceChoice::afterDoor), start)
        << "no door beside a gable window";
    EXPECT_EQ(chooseReference(design, DOOR_1, start, ReferenceChoice::fromCenter).door,
              DoorReference::center);
    const PositionReferences centred = doorFrom(DoorReference::center);
    // Snapping resets a door's reference in the same way, here from the centre to the left.
    EXPECT_EQ(chooseReference(design, DOOR_1, centred, ReferenceChoice::snap), start);
    EXPECT_EQ(chooseReference(design, DOOR_1, start, ReferenceChoice::afterDoor), start)
        << "doors have no door items";
}

} // namespace
} // namespace tc
