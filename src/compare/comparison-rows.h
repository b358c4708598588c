// A comparison as rows of three texts (what, A's value, B's value) under section titles: what
// the text table and the compare panel show.
#pragma once

#include "design-comparison.h"

namespace tc {

struct ComparisonRow {
    std::string what, a, b;
    bool operator==(const ComparisonRow&) const = default;
};

struct ComparisonSection {
    std::string title; // "Parameters", "Openings", "Takeoff", "Cut list", "Totals"
    std::vector<ComparisonRow> rows;
};

// The sections that have rows, in that order. Values missing on one side read "—"; money reads
// "$1738.86", lengths as a framer writes them ("92 5/8\"").
std::vector<ComparisonSection> comparisonSections(const DesignComparison& comparison);

// An aligned plain-text table under the headers "What", `headerA` and `headerB`, a section title
// above each group of rows; for identical designs the line "No differences: the designs are the same."
std::string comparisonTable(const DesignComparison& comparison, const std::string& headerA,
                            const std::string& headerB);

} // namespace tc
