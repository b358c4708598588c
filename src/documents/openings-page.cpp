#include "plan-page-frame.h"
#include "plan-pages.h"

#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

// Below this line the page leaves room for the footer: what would start lower is left out.
constexpr double OPENINGS_BOTTOM = 712;
// The complete list continues on a new page below this.
constexpr double OPENINGS_LIST_BOTTOM = 740;

std::string inches(double value) {
    std::string text = plainNumberText(value);
    text.push_back('"');
    return text;
}

// A position as the editors show it: whole percent, halves up.
std::string positionText(double pct) {
    // Adding 0.5 before floor rounds halves up: 49.5 gives 50 and 49.4 gives 49.
    std::string text = plainNumberText(std::floor(pct + 0.5));
    text.append("% from start");
    return text;
}

std::string doorLine(const DoorSpec& door) {
    std::string line = "• Door — ";
    line.append(inches(door.width));
    line.append(" × ");
    line.append(inches(door.height));
    line.append(" (");
    line.append(door.type);
    // A sliding leaf is not hung in the opening: it runs on a track outside the wall.
    if (door.isSliding())
        line.append(", slides " + std::string(door.slidesRight() ? "right" : "left") +
                    " on a track outside the wall");
    line.append("), ");
    line.append(positionText(door.xCenterPct));
    if (door.gable) line.append(" [gable]");
    return line;
}

std::string windowLine(const WindowSpec& window) {
    std::string line = "• Window — ";
    line.append(inches(window.width));
    line.append(" × ");
    line.append(inches(window.height));
    line.append(", sill ");
    line.append(inches(window.sillHeight));
    line.append(", ");
    line.append(positionText(window.xCenterPct));
    if (window.gable) line.append(" [gable]");
    return line;
}

// Ties the wall name stored in the design to the name printed on the page.
struct WallHeading {
    const char* wall;
    const char* label;
    bool alongWidth; // south and north walls run the width, east and west the depth
};

// "3 openings are not listed here for lack of room; the complete build plan lists every opening."
std::string notListedText(std::size_t count) {
    std::string text = std::to_string(count);
    text.append(count == 1 ? " opening is" : " openings are");
    text.append(" not listed here for lack of room; the complete build plan lists every opening.");
    return text;
}

std::vector<std::string> openingLinesOf(const ShedConfig& design, std::string_view wall) {
    std::vector<std::string> lines;
    for (const Json& entry : listAt(design, "DOORS"))
        if (const DoorSpec door = readDoor(entry); door.wall == wall) lines.push_back(doorLine(door));
    for (const Json& entry : listAt(design, "WINDOWS"))
        if (const WindowSpec window = readWindow(entry); window.wall == wall)
            lines.push_back(windowLine(window));
    return lines;
}

constexpr WallHeading WALL_HEADINGS[] = {
    {"south", "Front", true}, {"north", "Back", true}, {"east", "Right", false}, {"west", "Left", false}};

std::string headingOf(const WallHeading& wall, const PlanValues& v) {
    std::string heading = wall.label;
    heading.append(" Wall — ");
    heading.append(plainNumberText(wall.alongWidth ? v.width : v.depth));
    heading.append("' × ");
    heading.append(plainNumberText(v.wallHeight));
    heading.push_back('\'');
    return heading;
}

} // namespace

PlanPage openingsPage(const ShedConfig& design, const PlanValues& v) {
    PlanPage page{"Openings by Wall", "Doors and windows", {}};
    PageWriter w(page.body);
    double y = 80;
    std::size_t notListed = 0;
    bool full = false;
    for (const WallHeading& wall : WALL_HEADINGS) {
        const std::vector<std::string> lines = openingLinesOf(design, wall.wall);
        // Once a line would start below the limit, the page is full: what is left is counted.
        full = full || y > OPENINGS_BOTTOM;
        if (full) {
            notListed += lines.size();
            continue;
        }
        w.text(headingOf(wall, v), 36, y, FontFace::bold, 11, PLAN_BODY);
        y += 14;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (y > OPENINGS_BOTTOM) {
                full = true;
                notListed += lines.size() - i;
                break;
            }
            w.text(lines[i], 48, y, FontFace::regular, 9, PLAN_BODY);
            y += 12;
        }
        if (full) continue;
        if (lines.empty()) {
            w.text("No openings.", 48, y, FontFace::regular, 9, PLAN_MUTED);
            y += 14;
        }
        y += 8;
    }
    // Nothing is dropped silently. The line goes where the next one would have, above the footer.
    if (notListed > 0) w.text(notListedText(notListed), 48, y, FontFace::regular, 9, PLAN_MUTED);
    return page;
}

std::vector<PlanPage> openingsListPages(const ShedConfig& design, const PlanValues& v) {
    std::vector<PlanPage> pages;
    double y = 0;
    auto line = [&](std::string text, double x, FontFace face, double size, PageColour colour,
                    double advance) {
        if (pages.empty() || y > OPENINGS_LIST_BOTTOM) {
            pages.push_back({"Openings (all)", "Every door and window by wall", {}});
            y = 80;
        }
        PageWriter(pages.back().body).text(std::move(text), x, y, face, size, colour);
        y += advance;
    };
    for (const WallHeading& wall : WALL_HEADINGS) {
        const std::vector<std::string> lines = openingLinesOf(design, wall.wall);
        line(headingOf(wall, v), 36, FontFace::bold, 11, PLAN_BODY, 14);
        for (const std::string& text : lines) line(text, 48, FontFace::regular, 9, PLAN_BODY, 12);
        if (lines.empty()) line("No openings.", 48, FontFace::regular, 9, PLAN_MUTED, 14);
        y += 8;
    }
    return pages;
}

} // namespace tc
