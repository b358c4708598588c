// The complete plan's Structure page: the loads it assumed, a line per member group (the headers
// of many openings as one, the most loaded), the fixes of what fails, and the closing reminder.
#include "fake-measure.h"
#include "page-inspection.h"
#include "structure-page.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::FAKE_MEASURE;

// Whether some text of the page holds `part` (wrapped lines hold parts of a sentence).
bool holdsText(const Page& page, std::string_view part) {
    for (const DrawText& t : test::textsOf(page))
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(StructurePage, LoadsGroupsFixesAndTheReminder) {
    struct Case {
        ShedConfig design;
        double snowPsf;
        std::vector<std::string> texts, absent;
    } const CASES[] = {
        {mergeConfig(nullptr),
         30,
         {"Floor joists", "Header over door 1 (south wall)", "Rafter tails", "Pass"},
         {"Fail", "To pass"}},
        {mergeConfig(nullptr),
         70,
         {"Ground snow 70 psf", "Fail", "To pass", "Skids: Set the skid supports 5 ft apart."},
         {}},
        {mergeConfig({{"template", "x"}, {"WINDOWS", {{{"wall", "east"}}, {{"wall", "west"}}}}}),
         30,
         {"Headers (most loaded of 3)"},
         {"Header over door 1"}},
    };
    for (const Case& c : CASES) {
        StructureLoads loads;
        loads.groundSnowPsf = c.snowPsf;
        const PlanPage page = structurePage(c.design, loads, FAKE_MEASURE);
        EXPECT_EQ(page.title, "Structure");
        for (const std::string& text : c.texts) EXPECT_TRUE(holdsText(page.body, text)) << text;
        for (const std::string& text : c.absent) EXPECT_FALSE(holdsText(page.body, text)) << text;
        EXPECT_TRUE(holdsText(page.body, "Guidance only: local codes govern."))
            << "the last line, whatever the design";
    }
}

} // namespace
} // namespace tc
