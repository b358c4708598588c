/*
 * Holds the colour choices for siding, shingles and trim and works out what a colour picker shows
 * for a design. A target leads to its row in one table, which gives the design key, the presets
 * and the label rules. The stored colour is checked, matched against the presets and turned into a
 * label or a popover model. A chosen colour goes back through the controller's setters, so it gets
 * an undo step and a rebuild like other edits.
 */
#include "color-presets.h"

#include "app.h"

#include <algorithm>
#include <cctype>

namespace tc {

// The first entry of each preset list doubles as the colour shown when the design holds no usable
// one, so reordering a list can change that fallback.
const std::array<ColorPreset, 12> SIDING_PRESETS = {{
    {"Accessible Beige", "SW 7036", "#c4b59c"},
    {"Agreeable Gray", "SW 7029", "#c4bdaf"},
    {"Repose Gray", "SW 7015", "#bdb6a8"},
    {"Dover White", "SW 6385", "#ece4cf"},
    {"Snowbound", "SW 7004", "#ece9e0"},
    {"Sea Salt", "SW 6204", "#bccdc1"},
    {"Sage", "SW 2860", "#a3a78a"},
    {"Naval", "SW 6244", "#2c3a4a"},
    {"Iron Ore", "SW 7069", "#3e3f3d"},
    {"Tricorn Black", "SW 6258", "#1f1f20"},
    {"Rookwood Red", "SW 2802", "#6c2f24"},
    {"Rookwood Brown", "SW 2806", "#5a4133"},
}};

const std::array<ColorPreset, 12> SHINGLE_PRESETS = {{
    {"Charcoal", "Timberline HDZ", "#2a2a2a"},
    {"Weathered Wood", "Timberline HDZ", "#5a4838"},
    {"Pewter Gray", "Timberline HDZ", "#6a6a68"},
    {"Driftwood", "Timberline HDZ", "#7a6e5d"},
    {"Estate Gray", "Timberline HDZ", "#4a4a48"},
    {"Hickory", "Timberline HDZ", "#4a3828"},
    {"Mission Brown", "Timberline HDZ", "#3a2818"},
    {"Slate", "Timberline HDZ", "#3a3a48"},
    {"Hunter Green", "Timberline HDZ", "#2a3a28"},
    {"Patriot Red", "Timberline HDZ", "#5a2a1a"},
    {"Barkwood", "Timberline HDZ", "#3a2820"},
    {"Shakewood", "Timberline HDZ", "#a89878"},
}};

const std::array<ColorPreset, 12> TRIM_PRESETS = {{
    {"Pure White", "SW 7005", "#f5f5f0"},
    {"Extra White", "SW 7006", "#f4f5f0"},
    {"Alabaster", "SW 7008", "#ede6d4"},
    {"Snowbound", "SW 7004", "#ece9e0"},
    {"Greek Villa", "SW 7551", "#ebe5d4"},
    {"Westhighland", "SW 7566", "#e5dec6"},
    {"Repose Gray", "SW 7015", "#bdb6a8"},
    {"Mindful Gray", "SW 7016", "#a39e94"},
    {"Black Magic", "SW 6991", "#2a2a2a"},
    {"Tricorn Black", "SW 6258", "#1f1f20"},
    {"Naval", "SW 6244", "#2c3a4a"},
    {"Iron Ore", "SW 7069", "#3e3f3d"},
}};

namespace {

// Rows must stand in the order of the ColorTarget values, because the code converts between row
// index and enum value by a plain cast in both directions.
const std::array<ColorTargetInfo, 3> TARGETS = {{
    {"siding", "Siding Color", "SIDING_COLOR", SIDING_PRESETS, true, true},
    {"shingle", "Shingle Color", "SHINGLE_COLOR", SHINGLE_PRESETS, false, false},
    {"trim", "Trim Color", "TRIM_COLOR", TRIM_PRESETS, true, true},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length compare unequal. The unsigned char parameters matter because
    // std::tolower is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

const ColorTargetInfo& colorTargetInfo(ColorTarget target) {
    return TARGETS[static_cast<std::size_t>(target)];
}

std::optional<ColorTarget> colorTargetNamed(std::string_view name) {
    for (std::size_t i = 0; i < TARGETS.size(); ++i)
        if (TARGETS[i].name == name) return static_cast<ColorTarget>(i);
    return std::nullopt;
}

// Accepts the long form alone: "#c4b59c" passes, while "#fff" and "c4b59c" do not. Upper and lower
// case digits both count.
bool isHexColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string shownColour(const ShedConfig& config, ColorTarget target) {
    const ColorTargetInfo& info = colorTargetInfo(target);
    std::string colour = textOr(config, info.configKey, "");
    // The fallback is for display and is not written to the design.
    return isHexColour(colour) ? colour : std::string(info.presets.front().colour);
}

// Gives the position of the first match, ignoring case: "#BDB6A8" for trim gives 6. The position
// is also the one colourLabel uses to look up the name.
std::optional<std::size_t> matchingPreset(ColorTarget target, std::string_view colour) {
    auto presets = colorTargetInfo(target).presets;
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (equalIgnoringCase(presets[i].colour, colour)) return i;
    return std::nullopt;
}

std::string colourLabel(ColorTarget target, std::string_view colour) {
    const ColorTargetInfo& info = colorTargetInfo(target);
    std::optional<std::size_t> i = matchingPreset(target, colour);
    if (!i) return "Custom";
    const ColorPreset& preset = info.presets[*i];
    std::string label(preset.name);
    // Siding and trim labels carry the code, as in "Sage (SW 2860)"; a shingle label is the name
    // alone, as in "Slate".
    if (info.labelWithCode) label += " (" + std::string(preset.code) + ")";
    return label;
}

ColorPopoverModel colorPopoverModel(const ShedConfig& config, ColorTarget target) {
    const ColorTargetInfo& info = colorTargetInfo(target);
    std::string current = shownColour(config, target);
    // Matches the shown colour, not the stored text, so a design with an unreadable colour has the
    // first preset marked.
    std::optional<std::size_t> marked = matchingPreset(target, current);
    return {target, info.title, info.presets, info.freeChooser, std::move(current), marked};
}

// The setters compare text exactly, unlike matchingPreset, so the same colour in another letter
// case still counts as an edit.
void applyColour(AppController& app, ColorTarget target, const std::string& colour) {
    switch (target) {
    case ColorTarget::Siding:
        return app.setSidingColor(colour);
    case ColorTarget::Shingle:
        return app.setShingleColor(colour);
    case ColorTarget::Trim:
        return app.setTrimColor(colour);
    }
}

} // namespace tc
