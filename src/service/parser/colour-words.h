// Colours the assistant knows by name: the preset names of the colour pickers, and plain colour
// words ("red", "white", "charcoal") standing for one preset of each colour target.
#pragma once

#include "color-presets.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

struct ColourWord {
    std::string words; // lower-case, single spaces: "rookwood red", "red"
    // For each ColorTarget (siding, shingle, trim): the preset it stands for, if any.
    std::array<const ColorPreset*, 3> presets{};
};

// Every colour word, plain words first, then the preset names of the three targets (a preset
// name shared by targets, such as "Snowbound", is one entry naming both presets).
const std::vector<ColourWord>& colourWords();

// The preset `word` chooses for `target`. Siding and trim take any colour (their pickers have a
// free chooser), so a word with no preset of its own there borrows the other target's preset;
// shingles come only in their presets, so nothing when the word has no shingle preset.
const ColorPreset* presetFor(const ColourWord& word, ColorTarget target);

// The target a colour goes to when the request names none: the first of siding, shingle, trim
// that has a preset of that colour.
ColorTarget defaultTarget(const ColourWord& word);

} // namespace tc
