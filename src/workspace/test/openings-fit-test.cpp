/*
 * Checks which doors and windows no longer fit after a design changes size, how they are named in
 * the question to the user, and how they are removed. A table of patches over the default design
 * covers the limits, and a separate test takes one design through finding, wording and removal.
 * The misfit list links these steps: the same list feeds the dialog text and the removal.
 */
#include "openings-fit.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The patch is merged over the defaults, so openings it does not mention stay in the design.
// Labels are compared in order.
struct FitCase {
    const char* what;
    Json patch;
    std::vector<std::string> labels;
};

class OpeningsFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(OpeningsFit, listsEveryMisfitWithItsLabel) {
    std::vector<std::string> labels;
    for (const auto& m : findOpeningMisfits(mergeConfig(GetParam().patch))) labels.push_back(m.label);
    EXPECT_EQ(labels, GetParam().labels) << GetParam().what;
}

// With 4 in kept free at both ends, a 60 in door needs 68 in: a 68 in wall just passes and a 60 in
// wall fails.
Json doubleDoor = Json::array(
    {{{"wall", "south"}, {"type", "double"}, {"width", 60}, {"height", 72}, {"x_center_pct", 50}}});
// Its top is at 92 + 10 = 102 in, above the 90 in wall, so the roof slope must make room. At pitch
// 2 a centred ridge over the 10 ft wall rises only 60 × 2 / 12 = 10 in, to 100 in.
Json gableWindow =
    Json::array({{{"wall", "south"}, {"width", 18}, {"height", 10}, {"sill_height", 92}, {"gable", true}}});

// The 6.5 ft wall is 78 in, less 6 in leaves 72 in, too low for a 76 in door. In the 6 ft case the
// default door is listed too, because the patch replaces only the windows; doors come before
// windows.
INSTANTIATE_TEST_SUITE_P(
    Table, OpeningsFit,
    ::testing::Values(
        FitCase{"defaults fit", Json::object(), {}},
        FitCase{"60 in door on a 5 ft wall leaves no 4 in ends",
                {{"WIDTH", 5}, {"DOORS", doubleDoor}},
                {"60\" door on south wall"}},
        FitCase{"60 in door on a 68 in wall just fits", {{"WIDTH", 68.0 / 12}, {"DOORS", doubleDoor}}, {}},
        FitCase{"door taller than the wall less 6 in",
                {{"WALL_HEIGHT", 6.5}, {"DOORS", Json::array({{{"height", 76}}})}},
                {"36\" door on south wall"}},
        FitCase{"window sill plus height too high",
                {{"WALL_HEIGHT", 6}, {"WINDOWS", Json::array({{{"wall", "west"}, {"height", 24}}})}},
                {"36\" door on south wall", "18\"×24\" window on west wall"}},
        FitCase{"gable window fits under the roof at pitch 5",
                {{"WALL_HEIGHT", 7.5}, {"WINDOWS", gableWindow}},
                {}},
        FitCase{"gable window misfits at pitch 2",
                {{"ROOF_PITCH", 2}, {"WINDOWS", gableWindow}},
                {"18\"×10\" window on south wall (gable)"}},
        FitCase{"raising the pitch never makes a wall opening misfit", {{"ROOF_PITCH", 12}}, {}}));

TEST(OpeningsFit, removesListedOpeningsAndWritesTheQuestion) {
    // The wall is 48 in. A 36 in door would fit in the middle, but centred at 10 % (4.8 in) or 95
    // % (45.6 in) it runs past an end. The 42 in window needs 50 in with its end margins.
    ShedConfig design = mergeConfig(
        {{"WIDTH", 4},
         {"DOORS", Json::array({{{"x_center_pct", 10}}, {{"width", 24}}, {{"x_center_pct", 95}}})},
         {"WINDOWS", Json::array({{{"wall", "north"}, {"width", 42}}})}});
    auto misfits = findOpeningMisfits(design);
    ASSERT_EQ(misfits.size(), 3u);
    EXPECT_EQ(
        misfitDialogBody(misfits),
        "These openings don't fit after resizing:\n• 36\" door on south wall\n• 36\" door on south wall\n"
        "• 42\"×22\" window on north wall");
    // The first and third doors go and the second stays, so removing one must not shift the place
    // recorded for the other.
    removeOpenings(design, misfits);
    ASSERT_EQ(design["DOORS"].size(), 1u);
    EXPECT_EQ(design["DOORS"][0]["width"], 24);
    EXPECT_TRUE(design["WINDOWS"].empty());
}

} // namespace
} // namespace tc
