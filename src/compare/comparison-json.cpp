/*
 * Turns a finished comparison into one JSON object. Each list of changes is copied in its own
 * loop, in the order the comparison holds it, and then moved into the result. The totals become an
 * object looked up by key instead of a list. Nothing is compared here; the only value computed is
 * the difference of a total.
 */
#include "comparison-json.h"

#include <cmath>

namespace tc {

namespace {

// Null keeps a mark that one design lacks apart from a real count or length of 0. Both branches
// are wrapped in Json because the conditional needs one common type.
template <typename T> Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

Json comparisonJson(const DesignComparison& c) {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    Json parameters = Json::array();
    for (const ParameterChange& p : c.parameters)
        parameters.push_back({{"name", p.name}, {"a", p.a}, {"b", p.b}});
    Json openings = Json::array();
    for (const OpeningChange& o : c.openings)
        openings.push_back({{"change", openingChangeName(o.kind)},
                            {"opening", o.opening},
                            {"wall", o.wall},
                            {"a", o.a},
                            {"b", o.b}});
    Json takeoff = Json::array();
    for (const TakeoffChange& t : c.takeoff)
        takeoff.push_back({{"section", t.section},
                           {"item", t.item},
                           {"count_a", t.countA},
                           {"count_b", t.countB},
                           {"cost_a", t.costA},
                           {"cost_b", t.costB}});
    Json cutList = Json::array();
    for (const CutListChange& p : c.cutList)
        cutList.push_back({{"mark", p.mark},
                           {"size", p.size},
                           {"count_a", orNull(p.countA)},
                           {"count_b", orNull(p.countB)},
                           {"length_in_a", orNull(p.lengthInA)},
                           {"length_in_b", orNull(p.lengthInB)}});
    Json totals = Json::object();
    // Rounding to two decimals removes binary noise from the subtraction: a = 0.1 and b = 0.3 give
    // 0.19999999999999998, which becomes 0.2.
    for (const TotalChange& t : c.totals)
        totals[t.key] = {{"a", t.a}, {"b", t.b}, {"difference", std::round((t.b - t.a) * 100) / 100}};
    return {{"parameters", std::move(parameters)},
            {"openings", std::move(openings)},
            {"takeoff", std::move(takeoff)},
            {"cut_list", std::move(cutList)},
            {"totals", std::move(totals)}};
}

} // namespace tc
