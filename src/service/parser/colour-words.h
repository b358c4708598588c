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
    // A plain colour word's own colour ("#3c6e3c" for green), where its shades are measured
    // from; empty for a preset's name.
    std::string_view tableColour{};
};

// A colour chosen for a target: the design's colour text and the name the sentence gives it.
struct ColourChoice {
    std::string colour; // "#" and six lower-case hex digits
    std::string name;   // a preset's name, or the words asked for ("dark green")
};

// Every colour word, plain words first, then the preset names of the three targets (a preset
// name shared by targets, such as "Snowbound", is one entry naming both presets).
const std::vector<ColourWord>& colourWords();

// The preset `word` chooses for `target`. Siding and trim take any colour (their pickers have a
// free chooser), so a word with no preset of its own there borrows the other target's preset;
// shingles come only in their presets, so nothing when the word has no shingle preset.
const ColorPreset* presetFor(const ColourWord& word, ColorTarget target);

// The colour `word` in a shade (-1 dark or deep, +1 light or pale; 0 the word's own preset) for
// `target`, chosen by meaning: of the presets of the target, or for targets with a free chooser
// of every target, those of the word's hue and about its strength (or as grey as it, for greys)
// that are dark (light) enough, the one nearest the word's colour. A free target without such a preset takes
// the word's table colour in that shade. Nothing when the target has no colour of that meaning (shingles come
// only in their presets).
std::optional<ColourChoice> colourFor(const ColourWord& word, ColorTarget target, int shade);

// The target a colour goes to when the request names none: the first of siding, shingle, trim
// that has a preset of that colour.
ColorTarget defaultTarget(const ColourWord& word);

} // namespace tc
