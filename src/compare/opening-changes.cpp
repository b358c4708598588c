#include "opening-changes.h"

#include "json-text.h"

namespace tc {

namespace {

std::string inches(double value) {
    return plainNumberText(value) + "\"";
}

// An opening as shown, with the engine's fallbacks applied, split into what a change can touch.
struct ShownOpening {
    // Kept apart from text(), which leaves the wall out; pairing and the reported change read it
    // from here.
    std::string wall;
    std::string size;     // width × height
    std::string place;    // centre along the wall, and the sill where it has one
    std::string features; // door type and swing, window sashes and panes, gable placement

    bool operator==(const ShownOpening&) const = default;
    std::string text() const { return size + (features.empty() ? "" : " " + features) + " " + place; }
};

// The kind of a door as the engine frames it, with the side a single leaf swings or a sliding
// leaf runs to: "single left", "double", "sliding right".
std::string doorKind(const Json& door) {
    const DoorSpec d = readDoor(door);
    if (d.isDouble()) return "double";
    if (d.isSliding()) return std::string("sliding ") + (d.slidesRight() ? "right" : "left");
    return std::string("single ") + (d.swing == "right" ? "right" : "left");
}

ShownOpening shownDoor(const Json& door) {
    const bool gable = isExactly(door, "gable", true);
    ShownOpening shown{textOr(door, "wall", "south"),
                       inches(nonZeroOr(door, "width", 36)) + " × " + inches(nonZeroOr(door, "height", 72)),
                       "at " + plainNumberText(nonZeroOr(door, "x_center_pct", 50)) + "%", doorKind(door)};
    if (gable) {
        // A gable door's default sill depends on the wall height, so a given one is shown as given.
        const std::optional<double> sill = numberAt(door, "sill_height");
        shown.place = (sill ? "sill " + inches(*sill) + " " : "") + shown.place;
        shown.features += " gable";
    }
    return shown;
}

ShownOpening shownWindow(const Json& window) {
    std::string features = isExactly(window, "operable", false) ? "fixed" : "";
    const double cols = nonZeroOr(window, "grid_cols", 1), rows = nonZeroOr(window, "grid_rows", 1);
    // A 1 by 1 grid adds no text, while 2 columns and 1 row read "2×1 panes".
    if (cols != 1 || rows != 1)
        features +=
            (features.empty() ? "" : " ") + plainNumberText(cols) + "×" + plainNumberText(rows) + " panes";
    if (isExactly(window, "gable", true)) features += (features.empty() ? "" : " ") + std::string("gable");
    return {textOr(window, "wall", "east"),
            inches(nonZeroOr(window, "width", 18)) + " × " + inches(nonZeroOr(window, "height", 22)),
            "sill " + inches(nonZeroOr(window, "sill_height", 48)) + " at " +
                plainNumberText(nonZeroOr(window, "x_center_pct", 50)) + "%",
            features};
}

void addChanges(const Json& listA, const Json& listB, ShownOpening (*shown)(const Json&), const char* opening,
                std::vector<OpeningChange>& changes) {
    std::vector<ShownOpening> a, b;
    for (const Json& entry : listA) a.push_back(shown(entry));
    for (const Json& entry : listB) b.push_back(shown(entry));
    std::vector<bool> usedA(a.size()), usedB(b.size());
    // Equal openings must be struck out before any pairing, or an edited opening could take the
    // unchanged partner of another. Marking both sides and breaking lets each opening match once,
    // so of two identical windows in A against one in B, one stays over.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (!usedB[j] && a[i] == b[j]) {
                usedA[i] = usedB[j] = true;
                break;
            }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (usedA[i]) continue;
        std::size_t j = 0;
        while (j < b.size() && (usedB[j] || b[j].wall != a[i].wall)) ++j;
        if (j == b.size()) {
            changes.push_back({OpeningChangeKind::removed, opening, a[i].wall, a[i].text(), ""});
            continue;
        }
        usedB[j] = true;
        // Features count in both tests, so a new swing or pane grid makes the pair changed even at
        // the same size and place. Both cannot hold at once, as the first pass would have matched
        // such a pair.
        const bool sameSize = a[i].size == b[j].size && a[i].features == b[j].features;
        const bool samePlace = a[i].place == b[j].place && a[i].features == b[j].features;
        const OpeningChangeKind kind = sameSize    ? OpeningChangeKind::moved
                                       : samePlace ? OpeningChangeKind::resized
                                                   : OpeningChangeKind::changed;
        changes.push_back({kind, opening, b[j].wall, a[i].text(), b[j].text()});
    }
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!usedB[j]) changes.push_back({OpeningChangeKind::added, opening, b[j].wall, "", b[j].text()});
}

} // namespace

std::vector<OpeningChange> openingChanges(const ShedConfig& a, const ShedConfig& b) {
    std::vector<OpeningChange> changes;
    addChanges(listAt(a, "DOORS"), listAt(b, "DOORS"), shownDoor, "door", changes);
    addChanges(listAt(a, "WINDOWS"), listAt(b, "WINDOWS"), shownWindow, "window", changes);
    return changes;
}

} // namespace tc
