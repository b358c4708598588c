/*
 * Builds one table of colour words with a preset for each target, and picks from it the colour for
 * a word, a target and a shade. The table joins the plain words to the presets of the colour
 * pickers and is made on first use. Without a shade the word's own preset answers, else its table
 * colour. With a shade, colours are compared by hue, saturation and lightness, and one is computed
 * when no preset fits and the target allows it.
 */
#include "colour-words.h"
#include "request-words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

namespace tc {

namespace {

// Plain colour words and the preset each stands for, per target; empty: none of that colour.
struct PlainColour {
    std::string_view word;
    std::string_view siding;
    std::string_view shingle;
    std::string_view trim;
    std::string_view table; // the colour itself, for its shades; empty: no shades ("wood")
};

// Each preset name must match its target's list exactly; presetNamed gives null for a name it
// cannot find, and the word then has no preset there.
constexpr PlainColour PLAIN_COLOURS[] = {
    {"red", "Rookwood Red", "Patriot Red", "", "#a83228"},
    {"white", "Snowbound", "", "Pure White", "#f5f5f0"},
    {"off white", "Dover White", "", "Alabaster", ""},
    {"cream", "Dover White", "", "Alabaster", "#efe6c8"},
    {"black", "Tricorn Black", "Charcoal", "Tricorn Black", ""},
    {"gray", "Agreeable Gray", "Pewter Gray", "Repose Gray", "#808080"},
    {"grey", "Agreeable Gray", "Pewter Gray", "Repose Gray", "#808080"},
    {"dark gray", "Iron Ore", "Estate Gray", "Iron Ore", ""},
    {"dark grey", "Iron Ore", "Estate Gray", "Iron Ore", ""},
    {"light gray", "Repose Gray", "", "Repose Gray", ""},
    {"light grey", "Repose Gray", "", "Repose Gray", ""},
    {"charcoal", "Iron Ore", "Charcoal", "Iron Ore", ""},
    {"beige", "Accessible Beige", "Driftwood", "Westhighland", "#c4b59c"},
    {"tan", "Accessible Beige", "Shakewood", "Westhighland", "#b4946a"},
    {"blue", "Naval", "Slate", "Naval", "#2f4f8f"},
    {"navy", "Naval", "", "Naval", ""},
    {"green", "Sage", "Hunter Green", "", "#3c6e3c"},
    {"brown", "Rookwood Brown", "Mission Brown", "", "#6b4a2f"},
    {"yellow", "", "", "", "#d9b84a"},
    {"orange", "", "", "", "#d2732a"},
    {"purple", "", "", "", "#6a4a8a"},
    {"wood", "", "Weathered Wood", "", ""},
};

// A colour as hue (degrees), saturation and lightness (0 to 1).
struct Hsl {
    double h, s, l;
};

// Takes "#rrggbb": the channels start at characters 1, 3 and 5, and std::stoi throws on text that
// does not begin with a hex digit.
Hsl hslOf(std::string_view hex) {
    auto channel = [&](std::size_t at) {
        return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0;
    };
    const double r = channel(1), g = channel(3), b = channel(5);
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double l = (max + min) / 2, d = max - min;
    if (d == 0) return {0, 0, l};
    const double s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    // When red is largest and blue exceeds green the first term is negative; adding 6 before the
    // fmod brings it back into range, so -0.5 becomes 5.5, which is 330 degrees.
    double h = max == r ? std::fmod((g - b) / d + 6, 6) : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
    return {h * 60, s, l};
}

// The way back from hslOf: f at 0, 8 and 4 gives red, green and blue, and the buffer holds "#",
// six digits and the closing zero.
std::string hexOf(const Hsl& c) {
    auto f = [&](double n) {
        const double k = std::fmod(n + c.h / 30, 12);
        const double a = c.s * std::min(c.l, 1 - c.l);
        return c.l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(f(0) * 255)),
                  int(std::lround(f(8) * 255)), int(std::lround(f(4) * 255)));
    return text;
}

// Below this saturation a colour reads as grey; hues within this many degrees read as one colour.
constexpr double GREY_SATURATION = 0.12;
constexpr double SAME_HUE_DEGREES = 20;
// How dark a "dark" colour is at most, and how light a "light" one at least; a shade made from the
// table colour takes the middle of that range.
constexpr double DARK_AT_MOST = 0.35, LIGHT_AT_LEAST = 0.6;
constexpr double MADE_DARK = 0.22, MADE_LIGHT = 0.8;

// Also the divisor in distanceFrom, so a difference at this limit counts as 1.
constexpr double SAME_SATURATION = 0.3;

// How far `c` is from the colour asked for, 0 for the same hue and saturation; nothing when it
// reads as another colour (another hue, much greyer or much stronger, or grey against a hue).
std::optional<double> distanceFrom(const Hsl& asked, const Hsl& c) {
    const bool grey = asked.s < GREY_SATURATION;
    // Two greys are compared by the candidate's saturation alone, so the most neutral one is
    // nearest; a grey and a hue never match.
    if (grey || c.s < GREY_SATURATION)
        return grey && c.s < GREY_SATURATION ? std::optional<double>(c.s) : std::nullopt;
    const double apart = std::fabs(asked.h - c.h);
    // Hue is a circle: 350 and 10 degrees are 20 apart, not 340.
    const double hue = std::min(apart, 360 - apart), saturation = std::fabs(asked.s - c.s);
    if (hue > SAME_HUE_DEGREES || saturation > SAME_SATURATION) return std::nullopt;
    // Each part runs from 0 to 1, so hue and saturation weigh the same: 10 degrees and 0.15 apart
    // give 0.5 + 0.5 = 1.
    return hue / SAME_HUE_DEGREES + saturation / SAME_SATURATION;
}

const ColorPreset* presetNamed(std::span<const ColorPreset> presets, std::string_view name) {
    for (const ColorPreset& p : presets)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<ColourWord> makeColourWords() {
    std::vector<ColourWord> words;
    for (const PlainColour& plain : PLAIN_COLOURS) {
        ColourWord w{std::string(plain.word), {}, plain.table};
        const std::string_view names[3] = {plain.siding, plain.shingle, plain.trim};
        // The index serves both `names` and the cast to ColorTarget, so the order siding, shingle,
        // trim must be that of the enum.
        for (std::size_t t = 0; t < 3; ++t)
            if (!names[t].empty())
                w.presets[t] = presetNamed(colorTargetInfo(static_cast<ColorTarget>(t)).presets, names[t]);
        words.push_back(std::move(w));
    }
    // A preset name over a plain word of the same spelling ("charcoal") for its own target.
    for (std::size_t t = 0; t < 3; ++t)
        for (const ColorPreset& preset : colorTargetInfo(static_cast<ColorTarget>(t)).presets) {
            std::string name = lowered(preset.name);
            ColourWord* found = nullptr;
            for (ColourWord& w : words)
                if (w.words == name) found = &w;
            // emplace_back may move the vector's entries, so `found` is looked up anew for each
            // preset and not kept. A new entry has no table colour and therefore no shades.
            if (!found) found = &words.emplace_back(ColourWord{name, {}});
            // Only this target's slot changes: "charcoal" keeps its siding and trim presets when
            // the shingle named Charcoal is entered.
            found->presets[t] = &preset;
        }
    return words;
}

} // namespace

const std::vector<ColourWord>& colourWords() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<ColourWord> words = makeColourWords();
    return words;
}

const ColorPreset* presetFor(const ColourWord& word, ColorTarget target) {
    const auto t = static_cast<std::size_t>(target);
    // For shingles the word's own slot is the answer even when it is null; the borrowing below is
    // for siding and trim.
    if (word.presets[t] || target == ColorTarget::Shingle) return word.presets[t];
    const ColorTarget other = target == ColorTarget::Siding ? ColorTarget::Trim : ColorTarget::Siding;
    return word.presets[static_cast<std::size_t>(other)];
}

std::optional<ColourChoice> colourFor(const ColourWord& word, ColorTarget target, int shade) {
    const ColorTargetInfo& info = colorTargetInfo(target);
    if (shade == 0) {
        if (const ColorPreset* preset = presetFor(word, target))
            return ColourChoice{std::string(preset->colour), std::string(preset->name)};
        // Reached when neither siding nor trim has a preset for the word; the choice then carries
        // the word itself as its name.
        if (info.freeChooser && !word.tableColour.empty())
            return ColourChoice{std::string(word.tableColour), word.words};
        return std::nullopt;
    }
    // Words without a table colour, such as "navy" or a preset's name, have no point to measure a
    // shade from.
    if (word.tableColour.empty()) return std::nullopt;
    const Hsl asked = hslOf(word.tableColour);
    const ColorPreset* best = nullptr;
    double bestDistance = 0;
    auto consider = [&](std::span<const ColorPreset> presets) {
        for (const ColorPreset& p : presets) {
            const Hsl c = hslOf(p.colour);
            const std::optional<double> distance = distanceFrom(asked, c);
            // Being dark or light enough is a condition, not part of the distance, so a close
            // match of middling lightness is still passed over.
            if (!distance || (shade < 0 ? c.l > DARK_AT_MOST : c.l < LIGHT_AT_LEAST)) continue;
            // The strict comparison keeps the earlier preset when two are equally near.
            if (!best || *distance < bestDistance) best = &p, bestDistance = *distance;
        }
    };
    consider(info.presets);
    // Presets of other targets are tried only when the target's own list gave none, so an own
    // preset wins even over a nearer one elsewhere.
    if (!best && info.freeChooser)
        for (ColorTarget other : {ColorTarget::Siding, ColorTarget::Shingle, ColorTarget::Trim})
            consider(colorTargetInfo(other).presets);
    if (best) return ColourChoice{std::string(best->colour), std::string(best->name)};
    if (!info.freeChooser) return std::nullopt;
    // Hue and saturation stay and only the lightness is replaced: green "#3c6e3c" has lightness
    // 0.33, and at 0.22 it becomes "#284928", named "dark green".
    Hsl made = asked;
    made.l = shade < 0 ? MADE_DARK : MADE_LIGHT;
    return ColourChoice{hexOf(made), std::string(shade < 0 ? "dark " : "light ") + word.words};
}

ColorTarget defaultTarget(const ColourWord& word) {
    for (ColorTarget t : {ColorTarget::Siding, ColorTarget::Shingle, ColorTarget::Trim})
        if (word.presets[static_cast<std::size_t>(t)]) return t;
    // A word without a preset in any slot goes to the siding.
    return ColorTarget::Siding;
}

} // namespace tc
