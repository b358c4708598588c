/*
 * Lists the doors and windows of a design wall by wall, in the order front, back, right, left. For
 * each wall openingsPage prints a heading with the wall's size, then scans the whole door list and
 * the whole window list for entries on that wall. One y coordinate and one `full` flag are shared
 * by all the walls, and the page ends at the first line that does not fit.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

#include "json-text.h"

#include <cmath>

namespace tc {

namespace {

// Below this line the page leaves room for the footer: what would start lower is left out.
constexpr double OPENINGS_BOTTOM = 712;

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

// Gives, for example, • Door — 60" × 72" (double), 50% from start.
std::string doorLine(const DoorSpec& door) {
    std::string line = "• Door — ";
    line.append(inches(door.width));
    line.append(" × ");
    line.append(inches(door.height));
    line.append(" (");
    line.append(door.type);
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

} // namespace

PlanPage openingsPage(const ShedConfig& design, const PlanValues& v) {
    PlanPage page{"Openings by Wall", "Doors and windows", {}};
    PageWriter w(page.body);
    double y = 80;
    bool full = false;
    // The next line at y, unless the page is full from there on.
    auto room = [&] { return !(full = full || y > OPENINGS_BOTTOM); };
    for (const WallHeading& wall :
         {WallHeading{"south", "Front", true}, WallHeading{"north", "Back", true},
          WallHeading{"east", "Right", false}, WallHeading{"west", "Left", false}}) {
        if (!room()) break;
        std::string heading = wall.label;
        heading.append(" Wall — ");
        heading.append(plainNumberText(wall.alongWidth ? v.width : v.depth));
        heading.append("' × ");
        heading.append(plainNumberText(v.wallHeight));
        heading.push_back('\'');
        w.text(std::move(heading), 36, y, FontFace::bold, 11, PLAN_BODY);
        y += 14;

        bool any = false;
        for (const Json& entry : listAt(design, "DOORS")) {
            const DoorSpec door = readDoor(entry);
            // An opening whose wall is none of the four names matches no round of the loop and is
            // not printed.
            if (door.wall != wall.wall) continue;
            // Set before the room check, so a wall counts as having openings even if the first one
            // no longer fits.
            any = true;
            // Leaves only the door loop; the flag then stops the window loop and the outer loop as
            // well.
            if (!room()) break;
            w.text(doorLine(door), 48, y, FontFace::regular, 9, PLAN_BODY);
            y += 12;
        }
        for (const Json& entry : listAt(design, "WINDOWS")) {
            const WindowSpec window = readWindow(entry);
            if (window.wall != wall.wall) continue;
            any = true;
            if (!room()) break;
            w.text(windowLine(window), 48, y, FontFace::regular, 9, PLAN_BODY);
            y += 12;
        }
        // Must come before the check of `any`, so that a full page gets no further line.
        if (full) break;
        if (!any) {
            w.text("No openings.", 48, y, FontFace::regular, 9, PLAN_MUTED);
            y += 14;
        }
        // A wall with one door at 94 puts the next heading at 114: 12 for the line and 8 for the
        // gap.
        y += 8;
    }
    return page;
}

} // namespace tc
