/*
 * Builds the drawing as one SVG document in a string, in inches at full size. elevationSvg takes
 * the strokes and their bounds, sizes the sheet around them with a margin and a title band, and
 * maps points through the x and y lambdas. Items are then gathered into groups by kind, lines
 * before texts, and a group with nothing in it is left out.
 */
#include "elevation-svg.h"

#include "markup-text.h"

#include <cstdio>

namespace tc {

namespace {

// Numbers in the document: three decimals are a thousandth of an inch.
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

std::string colourText(ElevationColour c) {
    // Room for exactly the hash sign, six hex digits and the terminator; {120, 72, 24} gives
    // #784818.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

const char* anchorText(ElevationAnchor a) {
    return a == ElevationAnchor::left ? "start" : a == ElevationAnchor::right ? "end" : "middle";
}

} // namespace

std::string elevationSvg(const ElevationDrawing& drawing) {
    const ElevationStrokes s = strokesOf(drawing);
    const double th = drawing.textHeight, margin = 2 * th;
    const double titleBand = 4 * th;
    const double width = s.high.x - s.low.x + 2 * margin;
    const double height = s.high.y - s.low.y + 2 * margin + titleBand;
    // Drawing y runs up; the document's runs down from the top of the title band.
    auto x = [&](double v) { return num(v - s.low.x + margin); };
    // At a text height of 2 the upper bound lands at 12, just under the title band, and the lower
    // one 4 above the bottom edge.
    auto y = [&](double v) { return num(s.high.y - v + margin + titleBand); };

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox repeats width and height without the unit, so one user unit is one inch.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "in\" height=\"" +
           num(height) + "in\" viewBox=\"0 0 " + num(width) + " " + num(height) + "\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // The title and subtitle baselines fall at 3.4 and 5 text heights, both above the drawing,
    // which starts at 6.
    out += "<text x=\"" + num(margin) + "\" y=\"" + num(margin + 1.4 * th) +
           "\" fill=\"#282832\" stroke=\"none\" font-family=\"Helvetica, Arial, sans-serif\" "
           "font-weight=\"bold\" font-size=\"" +
           num(2 * th) + "\">" + markupEscaped(drawing.title) + "</text>\n";
    out += "<text x=\"" + num(margin) + "\" y=\"" + num(margin + 3 * th) +
           "\" fill=\"#78828c\" stroke=\"none\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"" +
           num(th) + "\">" + markupEscaped(drawing.subtitle) + "</text>\n";
    // Every line first, then every text, so a text's white patch covers whatever runs beneath.
    for (bool texts : {false, true})
        for (ElevationKind kind : ELEVATION_KINDS) {
            const std::string colour = colourText(elevationColourOf(kind));
            std::string group;
            for (const ElevationLine& l : s.lines)
                if (!texts && l.kind == kind)
                    group += "<line x1=\"" + x(l.a.x) + "\" y1=\"" + y(l.a.y) + "\" x2=\"" + x(l.b.x) +
                             "\" y2=\"" + y(l.b.y) + "\"/>\n";
            for (const ElevationText& t : s.texts) {
                if (!texts || t.kind != kind) continue;
                if (t.boxed) {
                    // The patch reaches 0.2 of the text's height past it on either side, and from
                    // 1.25 above the baseline to 0.35 below. It is centred on the anchor, so it
                    // suits centred texts, as addOutline makes them.
                    const double w = textWidthOf(t.text, t.height) + 0.4 * t.height;
                    group += "<rect x=\"" + x(t.at.x - w / 2) + "\" y=\"" + y(t.at.y + 1.25 * t.height) +
                             "\" width=\"" + num(w) + "\" height=\"" + num(1.6 * t.height) +
                             "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
                }
                // The font size is the em, hence the cap height over 0.72, as in textWidthOf.
                // Stroke is set to none because the text would otherwise inherit the group's.
                group += "<text x=\"" + x(t.at.x) + "\" y=\"" + y(t.at.y) + "\" font-size=\"" +
                         num(t.height / 0.72) + "\" text-anchor=\"" + anchorText(t.anchor) +
                         "\" stroke=\"none\" fill=\"" + colour + "\">" + markupEscaped(t.text) + "</text>\n";
            }
            if (group.empty()) continue;
            out += "<g class=\"" + std::string(elevationKindName(kind)) + "\" stroke=\"" + colour +
                   "\" stroke-width=\"" + num(th * 0.06) +
                   "\" font-family=\"Helvetica, Arial, sans-serif\">\n" + group + "</g>\n";
        }
    out += "</svg>\n";
    return out;
}

} // namespace tc
