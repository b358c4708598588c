#include "specs-summary.h"

#include "json-text.h"
#include "site-options.h"
#include "units.h"

#include <cctype>

namespace tc {

const std::array<std::pair<std::string_view, std::string_view>, 5> SIDING_DISPLAY_NAMES = {{
    {"t1-11", "T1-11 Wood"},
    {"lp_smartside", "LP SmartSide"},
    {"cedar", "Cedar"},
    {"vinyl", "Vinyl"},
    {"metal", "Metal"},
}};

namespace {

// The signature's inputs besides the unit system; doors and windows are not shown.
constexpr std::array<std::string_view, 19> SIGNATURE_KEYS = {
    "WIDTH",         "DEPTH",          "WALL_HEIGHT",   "ROOF_PITCH", "OVERHANG_EAVE",
    "OVERHANG_RAKE", "RIDGE_POSITION", "STUD_SPACING",  "NAME",       "SIDING",
    "ROOF_TYPE",     "SIDING_COLOR",   "SHINGLE_COLOR", "TRIM_COLOR", "LOWER_PITCH",
    "UPPER_PITCH",   "GAMBREL_BREAK",  "FOUNDATION",    "RAMP"};

SpecsPart text(std::string s) {
    return {std::move(s), {}};
}

SpecsRow row(std::string label, std::vector<SpecsPart> parts) {
    return {std::move(label), std::move(parts), std::nullopt, {}};
}

std::string capitalised(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // which bytes outside ASCII can have.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

SpecsRow colourRow(const ShedConfig& config, ColorTarget target) {
    std::string swatch = shownColour(config, target);
    return {std::string(colorTargetInfo(target).title), {text(colourLabel(target, swatch))}, target, swatch};
}

// The roof row: the roof type and its pitch, or for a gambrel its two pitches and its break, each
// shown as the engine frames it.
SpecsRow roofRow(const ShedConfig& config) {
    const std::string type = textOr(config, "ROOF_TYPE", "gable");
    if (type != "gambrel")
        return row("Roof", {text(capitalised(type)), text(" · "), editablePart(config, "ROOF_PITCH")});
    const GambrelSpec g = readGambrel(config);
    const ShedConfig framed = {
        {"LOWER_PITCH", g.lowerPitch}, {"UPPER_PITCH", g.upperPitch}, {"GAMBREL_BREAK", g.breakFraction}};
    return row("Roof", {text("Gambrel · "), editablePart(framed, "LOWER_PITCH"), text(" lower · "),
                        editablePart(framed, "UPPER_PITCH"), text(" upper · break "),
                        editablePart(framed, "GAMBREL_BREAK")});
}

// What the shed stands on, shown only when the design names a foundation other than skids.
std::optional<SpecsRow> foundationRow(const ShedConfig& config) {
    const FoundationKind kind = readFoundation(config).kind;
    if (kind == FoundationKind::skids) return std::nullopt;
    return row("Foundation", {text(foundationTitle(kind))});
}

// The ramp, when there is one: its width, run and wall.
std::optional<SpecsRow> rampRow(const ShedConfig& config) {
    const auto ramp = readRamp(config);
    if (!ramp) return std::nullopt;
    return row("Ramp", {text(jsNumberText(ramp->width) + "\" × " + jsNumberText(ramp->length) + "ft, " +
                             ramp->wall)});
}

} // namespace

std::string sidingDisplayName(const ShedConfig& config) {
    std::string siding = textOr(config, "SIDING", "T1-11");
    // The ids are lower case and matched exactly: "t1-11" gives "T1-11 Wood", while the fallback
    // "T1-11" matches none and is returned unchanged.
    for (const auto& [id, name] : SIDING_DISPLAY_NAMES)
        if (id == siding) return std::string(name);
    return siding;
}

std::string SpecsRow::valueText() const {
    std::string out;
    for (const SpecsPart& part : parts) out += part.text;
    return out;
}

SpecsPart editablePart(const ShedConfig& config, std::string_view key) {
    const ParamMeta* meta = findParamMeta(key);
    if (!meta) return text("—");
    // The key points into PARAM_META, so the part outlives any caller's text.
    return {editableValueText(key, numberOr(config, key, meta->min)), meta->key};
}

std::vector<SpecsRow> specsRows(const ShedConfig& config, std::string_view units) {
    UnitRows unitRows = specsUnitRows(config, units);
    auto box = [&](std::string_view key) { return editablePart(config, key); };
    std::vector<SpecsRow> rows;
    rows.push_back(
        row("Dimensions", {box("WIDTH"), text(" × "), box("DEPTH"), text(" × "), box("WALL_HEIGHT")}));
    rows.push_back(row(unitRows.areaLabel, {text(unitRows.areaValue)}));
    rows.push_back(roofRow(config));
    rows.push_back(
        row("Overhangs", {text("eave "), box("OVERHANG_EAVE"), text(" · rake "), box("OVERHANG_RAKE")}));
    rows.push_back(row("Stud Spacing", {text(unitRows.studSpacingValue)}));
    rows.push_back(row("Siding", {text(sidingDisplayName(config))}));
    for (ColorTarget target : {ColorTarget::Siding, ColorTarget::Shingle, ColorTarget::Trim})
        rows.push_back(colourRow(config, target));
    // Rows of parts only some designs have come last, so the rest keep their places.
    for (auto extra : {foundationRow(config), rampRow(config)})
        if (extra) rows.push_back(std::move(*extra));
    return rows;
}

std::string specsSignature(const ShedConfig& config, std::string_view units) {
    Json inputs = Json::array();
    for (std::string_view key : SIGNATURE_KEYS) {
        std::string k(key);
        // A missing key is written as null, as JSON.stringify writes an undefined list item.
        inputs.push_back(config.is_object() && config.contains(k) ? config.at(k) : Json(nullptr));
    }
    // Switching units changes the text even when the design stays the same.
    inputs.push_back(units);
    return toJsonText(inputs);
}

bool SpecsRefresh::due(const ShedConfig& config, std::string_view units, bool sliderPopoverOpen) {
    // Returns before drawn_ is touched, so a change made during the drag still counts as new
    // afterwards.
    if (sliderPopoverOpen) return false;
    std::string signature = specsSignature(config, units);
    // An empty drawn_ equals no text, so the first call with no popover open asks for a redraw.
    if (drawn_ == signature) return false;
    drawn_ = std::move(signature);
    return true;
}

} // namespace tc
