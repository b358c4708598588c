// Named paint and shingle colours, and the model of the colour popover for each colour target.
#pragma once

#include "shed-templates.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tc {

class AppController;

struct ColorPreset {
    std::string_view name;
    std::string_view code;   // paint code ("SW 7036") or shingle line ("Timberline HDZ")
    std::string_view colour; // "#" and six lower-case hex digits
};

// In order of presentation. The first of each list is the colour shown while the design has none.
extern const std::array<ColorPreset, 12> SIDING_PRESETS;
extern const std::array<ColorPreset, 12> SHINGLE_PRESETS;
extern const std::array<ColorPreset, 12> TRIM_PRESETS;

enum class ColorTarget { Siding, Shingle, Trim };

// Everything fixed about one colour target.
struct ColorTargetInfo {
    std::string_view name;      // "siding", "shingle", "trim"
    std::string_view title;     // the popover's header and the summary row's label
    std::string_view configKey; // SIDING_COLOR, SHINGLE_COLOR, TRIM_COLOR
    std::span<const ColorPreset> presets;
    bool freeChooser;   // the "Custom color" chooser; shingles come only in their presets
    bool labelWithCode; // "Pure White (SW 7005)" rather than just the name
};

const ColorTargetInfo& colorTargetInfo(ColorTarget target);

// The target named "siding", "shingle" or "trim"; nothing for any other text.
std::optional<ColorTarget> colorTargetNamed(std::string_view name);

// True for "#" followed by exactly six hex digits, in either case.
bool isHexColour(std::string_view text);

// The colour shown for a target: the design's colour when it is a valid colour text, otherwise
// (unset, wrong type, malformed) the target's first preset.
std::string shownColour(const ShedConfig& config, ColorTarget target);

// Index of the preset whose colour equals `colour` ignoring letter case, or nothing.
std::optional<std::size_t> matchingPreset(ColorTarget target, std::string_view colour);

// The text beside a colour swatch: the preset's name (with its code for paints), or "Custom".
std::string colourLabel(ColorTarget target, std::string_view colour);

// What the colour popover shows when it opens for a target.
struct ColorPopoverModel {
    ColorTarget target;
    std::string_view title;
    std::span<const ColorPreset> presets;
    bool freeChooser;
    std::string current;               // the chooser's colour
    std::optional<std::size_t> marked; // the preset drawn as chosen
};

ColorPopoverModel colorPopoverModel(const ShedConfig& config, ColorTarget target);

// A choice in the popover, passed to the controller's setter of the target.
void applyColour(AppController& app, ColorTarget target, const std::string& colour);

} // namespace tc
