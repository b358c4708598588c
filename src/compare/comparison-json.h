// A comparison as JSON, the command-line tool's contract: stable snake_case keys, values as
// numbers where they are numbers and as the program's texts where they are shown values.
#pragma once

#include "config-readers.h"
#include "design-comparison.h"

namespace tc {

// {"parameters": [{name, a, b}], "openings": [{change, opening, wall, a, b}],
//  "takeoff": [{section, item, count_a, count_b, cost_a, cost_b}],
//  "cut_list": [{mark, size, count_a, count_b, length_in_a, length_in_b}],
//  "totals": {estimate_total | cut_list_total | board_count | waste_pct: {a, b, difference}}}.
// Every member is present and empty for identical designs; a side missing a cut-list mark or an
// opening or a parameter has null (cut list) or "" (opening, parameter) there. `difference` is b - a.
Json comparisonJson(const DesignComparison& comparison);

} // namespace tc
