/*
 * Checks the inspector's panel by flattening it to text, so that a changed label, order, bracket
 * or active mark shows up as a text difference. The fixture holds one small design, its rebuild
 * facts and the position references; a test builds a selection record, may change the design or
 * the references, and asks for the panel again. The text leaves out what a press does, so the last
 * test reads the actions of the pieces directly.
 */
#include "inspector-panel.h"

#include "designs.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

using test::door;
using test::shed;
using test::window;

// The panel as text, one line per row: plain text as it is, [value], (toggle) with * when active,
// {chip} likewise, <reference>, ~hint~, and "-- heading --" for a divider; then the buttons.
std::string describe(const InspectorPanel& panel) {
    std::string out = panel.title + "\n";
    for (const PanelRow& row : panel.rows) {
        if (row.divider) {
            out += "-- " + row.label + " --\n";
            continue;
        }
        out += row.label + ":";
        for (const PanelPiece& piece : row.pieces) {
            // Only toggles and chips print the mark, so an active flag on a piece of another style
            // would not show in the text.
            const std::string mark = piece.active ? "*" : "";
            // A space goes before a bracketed piece and before the first piece after the label's
            // colon. Later plain text joins on directly: "[5]" followed by "/12" gives "[5]/12".
            // Text that ends in a space, such as " × ", gets no second one before the next value.
            if (out.back() != ' ' && (piece.style != PieceStyle::text || out.back() == ':')) out += " ";
            switch (piece.style) {
            case PieceStyle::text:
                out += piece.text;
                break;
            case PieceStyle::value:
                out += "[" + piece.text + "]";
                break;
            case PieceStyle::toggle:
                out += "(" + piece.text + ")" + mark;
                break;
            case PieceStyle::chip:
                out += "{" + piece.text + "}" + mark;
                break;
            case PieceStyle::reference:
                out += "<" + piece.text + ">";
                break;
            case PieceStyle::hint:
                out += "~" + piece.text + "~";
                break;
            }
        }
        out += "\n";
    }
    for (const std::string& button : panel.actionButtons) out += "button " + button + "\n";
    if (panel.deleteButton) out += "button Delete\n";
    return out;
}

struct Inspector : ::testing::Test {
    // The south wall is 120 in. long and the east wall 192 in., so the door centres at 60 in. and
    // the windows at 96 and 153.6 in.; the last is shown rounded as 154.
    ShedConfig design = shed(10, 16, Json::array({door("south", 36, 50)}),
                             Json::array({window("east", 18, 50), window("east", 20, 80, {{"height", 30}})}));
    // Taken once from the starting design: tests that change `design` afterwards still pass these
    // facts.
    RebuildFacts facts = rebuildFactsOf(generateShed(design));
    PositionReferences references;

    std::string panelOf(const SelectionRecord& record) {
        return describe(inspectorPanel(record, design, facts, references));
    }
    SelectionRecord windowRecord(int index) {
        return openingRecord(design, {OpeningType::window, index}, "east", WallWording::display);
    }
};

TEST_F(Inspector, ShedElementsShowTheirParameters) {
    EXPECT_EQ(panelOf(floorRecord(design)), "Floor\nWidth: 10 ft\nDepth: 16 ft\nArea: 160 sq ft\n");
    // The west wall runs along the depth, hence 16' and not the 10' of the width.
    EXPECT_EQ(panelOf(wallRecord(design, "west")), "Left Wall\nDimensions: [16'] × [7.5']\nbutton + Single "
                                                   "Door\nbutton + Double Door\nbutton + Window\n");
    design["OVERHANG_EAVE"] = 0;
    design.erase("OVERHANG_RAKE");
    EXPECT_EQ(panelOf(roofRecord()), "Roof\nType: Gable\nPitch: [5]/12\nOverhangs: eave [0'] · rake [0.5']\n")
        << "a zero eave overhang shows 0, an unset rake its 0.5";
    // The peak is half the width times the pitch: 5 ft × 5/12 = 2.08 ft, shown as 2.1'.
    EXPECT_EQ(panelOf(gableRecord(design, "north", false)),
              "Back Gable\nWidth: [10']\nPeak Height: 2.1' above eave\nPitch: [5]/12\n"
              "button + Add Door\nbutton + Add Window\n");
}

TEST_F(Inspector, WindowsShowTypeSizeSillPositionGridAndSizes) {
    // The helper writes neither a type flag nor a grid, so the active Double Hung toggle and the 1
    // × 1 grid are what the panel shows for missing keys.
    EXPECT_EQ(panelOf(windowRecord(0)), "Window (Right wall)\n"
                                        "Type: (Double Hung)* (Fixed)\n"
                                        "Dimensions: [18\"] × [23\"]\n"
                                        "Sill Height: [48\"]\n"
                                        "Position: [96\"] <Left ▾>\n"
                                        "Grid: [1] × [1] ~per sash~\n"
                                        "-- Standard Sizes --\n"
                                        "Double Hung: {12×18} {14×21} {18×23}* {18×27} {24×36}\n"
                                        "Fixed: {23×10} {29×10} {35×10} {12×12}\n"
                                        "button Delete\n");
    const std::string other = panelOf(windowRecord(1));
    EXPECT_EQ(other.find("*}"), std::string::npos) << "a 20 × 30 in. window has no active chip";
    EXPECT_NE(other.find("Position: [154\"] <Left ▾>"), std::string::npos) << other;
}

TEST_F(Inspector, PositionFollowsTheReferenceInForce) {
    references = chooseReference(design, {OpeningType::window, 1}, references, ReferenceChoice::fromRight);
    // From the right end the same centre is 192 - 153.6 = 38.4 in., shown as 38.
    EXPECT_NE(panelOf(windowRecord(1)).find("Position: [38\"] <Right ▾>"), std::string::npos);
    references.window = WindowReference::door;
    references.doorIndex = 0; // a door on another wall: measured from the left
    EXPECT_NE(panelOf(windowRecord(1)).find("Position: [154\"] <Left ▾>"), std::string::npos);
}

TEST_F(Inspector, DoorsShowTypeSwingSizeAndPosition) {
    const SelectionRecord record =
        openingRecord(design, {OpeningType::door, 0}, "south", WallWording::compass);
    EXPECT_EQ(panelOf(record), "Door (south wall)\n"
                               "Type: (Single)* (Double)\n"
                               "Swing: (Left)* (Right)\n"
                               "Dimensions: [36\"] × [72\"]\n"
                               "Position: [60\"] <Left ▾>\n"
                               "button Delete\n");
    design["DOORS"][0]["type"] = "double";
    design["DOORS"][0]["gable"] = true;
    references.door = DoorReference::center;
    // The record made before the edits still serves, since the panel takes type and sizes from the
    // design. Measured from the wall's middle, the centre at 60 of 120 in. reads 0.
    EXPECT_EQ(panelOf(record), "Door (south wall)\n"
                               "Type: (Single) (Double)*\n"
                               "Dimensions: [36\"] × [72\"]\n"
                               "Bottom Edge: [96\"]\n"
                               "Position: [0\"] <Center ▾>\n"
                               "button Delete\n")
        << "a double door has no swing; a gable door without a sill shows 96 in.";
}

TEST_F(Inspector, AnOpeningGoneKeepsOnlyItsTitleAndDelete) {
    const SelectionRecord record = windowRecord(1);
    // The record outlives its entry: index 1 now lies past the end of the list, and the wall in
    // the title can come only from the record.
    design["WINDOWS"].erase(1);
    EXPECT_EQ(panelOf(record), "Window (Right wall)\nbutton Delete\n");
}

TEST_F(Inspector, ClickablePartsNameTheirOperation) {
    const InspectorPanel panel = inspectorPanel(windowRecord(0), design, facts, references);
    // Rows are addressed by position, in the order of the full window text above: 0 type, 1
    // dimensions, 2 sill, 3 position. A row inserted ahead of these shifts the indices.
    const PanelRow& dimensions = panel.rows[1];
    EXPECT_EQ(dimensions.pieces[0].action,
              PanelAction(EditOpeningField{{OpeningType::window, 0}, OpeningField::width}));
    EXPECT_EQ(panel.rows[0].pieces[1].action, PanelAction(SetWindowType{0, false}));
    EXPECT_EQ(panel.rows[3].pieces[1].action, PanelAction(OpenReferenceMenu{{OpeningType::window, 0}}));
    // The last row holds the fixed sizes, and its first chip is 23×10.
    EXPECT_EQ(panel.rows.back().pieces[0].action, PanelAction(SetWindowPreset{0, 23, 10}));
    const InspectorPanel wall = inspectorPanel(wallRecord(design, "south"), design, facts, references);
    // Piece 1 is the " × " between the two values, so piece 2 is the height.
    EXPECT_EQ(wall.rows[0].pieces[2].action, PanelAction(EditShedParam{"WALL_HEIGHT"}));
}

} // namespace
} // namespace tc
