/*
 * Builds one vocabulary of colour words, each with a preset pointer per target, and answers which
 * preset a word means there. Plain words go in first, then the presets' own names are merged over
 * them. The table is made on first use and shared afterwards. Its pointers lead into the preset
 * lists of colorTargetInfo, so those must stay in place as long as the table is used.
 */
#include "colour-words.h"

#include <span>

namespace tc {

namespace {

// Plain colour words and the preset each stands for, per target; empty: none of that colour.
struct PlainColour {
    std::string_view word;
    // These names must match a preset's name exactly, case included; one that matches nothing
    // leaves a null pointer, just as an empty one does.
    std::string_view siding;
    std::string_view shingle;
    std::string_view trim;
};

constexpr PlainColour PLAIN_COLOURS[] = {
    {"red", "Rookwood Red", "Patriot Red", ""},
    {"white", "Snowbound", "", "Pure White"},
    {"off white", "Dover White", "", "Alabaster"},
    {"cream", "Dover White", "", "Alabaster"},
    {"black", "Tricorn Black", "Charcoal", "Tricorn Black"},
    {"gray", "Agreeable Gray", "Pewter Gray", "Repose Gray"},
    {"grey", "Agreeable Gray", "Pewter Gray", "Repose Gray"},
    {"dark gray", "Iron Ore", "Estate Gray", "Iron Ore"},
    {"dark grey", "Iron Ore", "Estate Gray", "Iron Ore"},
    {"light gray", "Repose Gray", "", "Repose Gray"},
    {"light grey", "Repose Gray", "", "Repose Gray"},
    {"charcoal", "Iron Ore", "Charcoal", "Iron Ore"},
    {"beige", "Accessible Beige", "Driftwood", "Westhighland"},
    {"tan", "Accessible Beige", "Shakewood", "Westhighland"},
    {"blue", "Naval", "Slate", "Naval"},
    {"navy", "Naval", "", "Naval"},
    {"green", "Sage", "Hunter Green", ""},
    {"brown", "Rookwood Brown", "Mission Brown", ""},
    {"wood", "", "Weathered Wood", ""},
};

const ColorPreset* presetNamed(std::span<const ColorPreset> presets, std::string_view name) {
    for (const ColorPreset& p : presets)
        if (p.name == name) return &p;
    return nullptr;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<ColourWord> makeColourWords() {
    std::vector<ColourWord> words;
    for (const PlainColour& plain : PLAIN_COLOURS) {
        ColourWord w{std::string(plain.word), {}};
        // The order must follow ColorTarget's values, because the index is cast to a target below.
        const std::string_view names[3] = {plain.siding, plain.shingle, plain.trim};
        for (std::size_t t = 0; t < 3; ++t)
            if (!names[t].empty())
                w.presets[t] = presetNamed(colorTargetInfo(static_cast<ColorTarget>(t)).presets, names[t]);
        words.push_back(std::move(w));
    }
    // A preset name over a plain word of the same spelling ("charcoal") for its own target.
    for (std::size_t t = 0; t < 3; ++t)
        for (const ColorPreset& preset : colorTargetInfo(static_cast<ColorTarget>(t)).presets) {
            // With a shingle preset "Charcoal", the plain word "charcoal" gets that pointer for
            // shingles and keeps Iron Ore for siding and trim. A name found under two targets
            // shares one entry.
            std::string name = lowered(preset.name);
            ColourWord* found = nullptr;
            for (ColourWord& w : words)
                if (w.words == name) found = &w;
            // Growing the vector can move its entries, so the pointer is looked up afresh for each
            // preset.
            if (!found) found = &words.emplace_back(ColourWord{name, {}});
            found->presets[t] = &preset;
        }
    return words;
}

} // namespace

const std::vector<ColourWord>& colourWords() {
    static const std::vector<ColourWord> words = makeColourWords();
    return words;
}

// Siding and trim borrow from each other: "green" has no trim colour, so trim takes the siding's
// Sage. Shingles never borrow, so "navy" gives nullptr for them.
const ColorPreset* presetFor(const ColourWord& word, ColorTarget target) {
    const auto t = static_cast<std::size_t>(target);
    if (word.presets[t] || target == ColorTarget::Shingle) return word.presets[t];
    const ColorTarget other = target == ColorTarget::Siding ? ColorTarget::Trim : ColorTarget::Siding;
    return word.presets[static_cast<std::size_t>(other)];
}

// The first target with a preset wins: "wood" has just a shingle colour and so means the roof,
// while "red" means the siding.
ColorTarget defaultTarget(const ColourWord& word) {
    for (ColorTarget t : {ColorTarget::Siding, ColorTarget::Shingle, ColorTarget::Trim})
        if (word.presets[static_cast<std::size_t>(t)]) return t;
    return ColorTarget::Siding;
}

} // namespace tc
