// What differs between two designs: the parameters and openings as the program shows them, and
// what the differences do to the takeoff, the cut list and the totals. Design A is the reference
// (a saved design), B the one compared with it (the live design).
#pragma once

#include "shed-templates.h"

#include <optional>
#include <string>
#include <vector>

namespace tc {

// A parameter whose shown value differs, e.g. {"Size", "10' × 16'", "12' × 16'"}. A value is empty
// on a side whose design has no such parameter (a gambrel's pitches beside a gable).
struct ParameterChange {
    std::string name;
    std::string a, b;
};

enum class OpeningChangeKind { added, removed, moved, resized, changed };

// A door or window that is in only one design, or that stands elsewhere or at another size.
// A description is empty on the side the opening is missing from.
struct OpeningChange {
    OpeningChangeKind kind;
    std::string opening; // "door" or "window"
    std::string wall;    // the wall in B, or in A for a removed opening
    std::string a, b;    // "36\" × 72\" single left at 50%", "42\" × 72\" sliding right at 50%",
                         // "18\" × 22\" sill 40\" at 50%"
};

// A takeoff line whose count or cost differs; a line missing on one side counts 0 at $0 there.
struct TakeoffChange {
    std::string section; // "lumber", "sheets", "roofing", "trim", "hardware"
    std::string item;    // the line label
    double countA, countB;
    double costA, costB; // dollars; lumber the catalog does not sell costs 0
};

// A cut-list mark whose count or length differs, or that only one design has.
struct CutListChange {
    std::string mark;
    std::string size;
    std::optional<int> countA, countB; // nothing where the mark is missing
    std::optional<double> lengthInA, lengthInB;
};

// One total that differs.
struct TotalChange {
    std::string key; // "estimate_total", "cut_list_total", "board_count", "waste_pct"
    double a, b;
};

struct DesignComparison {
    std::vector<ParameterChange> parameters;
    std::vector<OpeningChange> openings;
    std::vector<TakeoffChange> takeoff;
    std::vector<CutListChange> cutList;
    std::vector<TotalChange> totals;

    bool empty() const {
        return parameters.empty() && openings.empty() && takeoff.empty() && cutList.empty() && totals.empty();
    }
};

// Compares two design records; each is merged with mergeConfig first, so a partial or older
// record compares as the program would load it. Costs are compared to the cent and lengths to
// the 1/16 in the cut list keeps. Total like the engine: any records give a comparison.
DesignComparison compareDesigns(const ShedConfig& a, const ShedConfig& b);

// "added", "removed", "moved", "resized", "changed".
std::string_view openingChangeName(OpeningChangeKind kind);

} // namespace tc
