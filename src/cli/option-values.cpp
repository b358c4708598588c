/*
 * Turns option text into typed values, keeping no state between calls. Comma lists of numbers go
 * through numberList, which answers bad text with an empty optional that parseNumber and
 * parseCamera turn into a UsageError. Sizes and indexes are read directly as int, while names are
 * compared or looked up.
 */
#include "option-values.h"

#include "shed-walls.h"
#include "work-budget.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tc::cli {

std::optional<std::vector<double>> numberList(const std::string& text, std::size_t count) {
    std::vector<double> values;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        double value = 0;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // An item must be used up to its last character, so "3ft" fails, as does the empty item in
        // "1,,2". from_chars also accepts "nan" and "inf", which only the isfinite test stops.
        if (error != std::errc() || end != item.data() + item.size() || !std::isfinite(value))
            return std::nullopt;
        values.push_back(value);
    }
    // getline drops a trailing empty item, so "1,2," must be caught here.
    if (values.size() != count || text.empty() || text.back() == ',') return std::nullopt;
    return values;
}

double parseNumber(const std::string& option, const std::string& text) {
    std::optional<std::vector<double>> value = numberList(text, 1);
    if (!value) throw UsageError(option + " needs a number, not " + text);
    return value->front();
}

ViewSize parseViewSize(const std::string& text) {
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto [afterW, errW] = std::from_chars(text.data(), end, w);
    // The end test must precede the dereference. For "1400x900", w becomes 1400 and afterW points
    // at the x, so the height is read from "900"; "12by10" stops at the b and is refused.
    bool ok = errW == std::errc() && afterW != end && *afterW == 'x';
    if (ok) {
        auto [afterH, errH] = std::from_chars(afterW + 1, end, h);
        ok = errH == std::errc() && afterH == end;
    }
    if (!ok || w < 1 || h < 1 || w > MAX_VIEW_SIDE || h > MAX_VIEW_SIDE)
        throw UsageError("--size needs WIDTHxHEIGHT in pixels, 1 to " + std::to_string(MAX_VIEW_SIDE) +
                         ", not " + text);
    // The sides' own limits still allow 8192 x 8192 = 67,108,864 pixels, so the area has its own
    // check.
    if (static_cast<long long>(w) * h > MAX_IMAGE_PIXELS)
        throw UsageError("--size " + text + " is " + std::to_string(static_cast<long long>(w) * h) +
                         " pixels, more than the " + std::to_string(MAX_IMAGE_PIXELS) +
                         " of the work budget");
    return {w, h};
}

CameraPose parseCamera(const std::string& text) {
    std::optional<std::vector<double>> v = numberList(text, 6);
    if (!v) throw UsageError("--cam needs six numbers x,y,z,tx,ty,tz in feet, not " + text);
    return {{(*v)[0], (*v)[1], (*v)[2]}, {(*v)[3], (*v)[4], (*v)[5]}};
}

GroupSwitches parseGroups(const std::string& text) {
    GroupSwitches switches{};
    if (text == "none") return switches;
    std::istringstream in(text);
    std::string group;
    // Groups start switched off, so the listed ones alone end up on, and a repeated name changes
    // nothing. "none" counts only as the whole text; within a list it is looked up like any other
    // name.
    while (std::getline(in, group, ',')) {
        std::optional<std::size_t> index = layerGroupIndex(group);
        if (!index) throw UsageError("unknown layer group " + group + " in --groups");
        switches[*index] = true;
    }
    return switches;
}

ViewMode parseView(const std::string& text) {
    if (text.empty() || text == "envelope") return ViewMode::envelope;
    if (text == "framing") return ViewMode::framing;
    throw UsageError("--view must be envelope or framing, not " + text);
}

std::string parseWall(const std::string& text) {
    if (!isWallName(text)) throw UsageError("--wall must be south, north, west or east, not " + text);
    return text;
}

OpeningType parseOpeningType(const std::string& text) {
    std::optional<OpeningType> type = openingTypeNamed(text);
    if (!type) throw UsageError("--type must be door or window, not " + text);
    return *type;
}

int parseIndex(const std::string& text) {
    int index = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // A number too large for int sets error, and "2.5" leaves end at the point, so both are
    // refused. There is no upper bound here: callers must check the index against their own list.
    if (error != std::errc() || end != text.data() + text.size() || index < 0)
        throw UsageError("--index needs a whole number from 0, not " + text);
    return index;
}

} // namespace tc::cli
