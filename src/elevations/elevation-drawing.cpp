/*
 * Flattens a framing drawing into plain lines and texts with their bounds, so that the writers
 * share one layout. strokesOf sends outlines, then dimensions, through a StrokeSink that appends
 * to the result, adds the notes, and measures the bounds last, once every stroke exists. Dimension
 * offsets scale with the drawing's text height. Two lookups give a kind its name and colour, and
 * textWidthOf supplies the width estimate that both layout and bounds rest on.
 */
#include "elevation-drawing.h"

#include "contract-check.h"

#include <algorithm>

namespace tc {

namespace {

// Proportions of a dimension string, in text heights.
constexpr double EXT_GAP = 0.3;        // between a measured point and its extension line
constexpr double EXT_PAST = 0.5;       // extension lines run on past the dimension line
constexpr double TICK = 0.35;          // half the length of a slash tick
constexpr double TEXT_LIFT = 0.4;      // from the dimension line to a text's baseline
constexpr double TEXT_ROW = 1.4;       // a text moved off the line to clear its neighbour
constexpr double RUNNING_SCALE = 0.85; // a stud layout's many figures

struct StrokeSink {
    ElevationStrokes& out;
    void line(ElevationKind kind, ElevationPoint a, ElevationPoint b) { out.lines.push_back({kind, a, b}); }
    // (x, y) as drawn: for a vertical chain the roles of the coordinates swap.
    ElevationPoint at(bool horizontal, double along, double across) const {
        // A stop at 96 on a chain standing at -6 becomes (96, -6) when horizontal and (-6, 96)
        // when vertical.
        return horizontal ? ElevationPoint{along, across} : ElevationPoint{across, along};
    }
};

void addOutline(StrokeSink& sink, const ElevationOutline& o, double textHeight) {
    const std::size_t n = o.corners.size();
    // The modulo joins the last corner back to the first; an outline without corners never reaches
    // it.
    for (std::size_t i = 0; i < n; ++i) sink.line(o.kind, o.corners[i], o.corners[(i + 1) % n]);
    if (o.label.empty()) return;
    const ElevationPoint c = o.labelAt;
    const double h = textHeight * MARK_TEXT_SCALE;
    // The anchor is a baseline, so half the cap height is taken off to centre the mark on labelAt:
    // at a text height of 2, h is 1.7 and the baseline lies 0.85 below.
    sink.out.texts.push_back(
        {ElevationKind::marks, {c.x, c.y - h / 2}, o.label, h, ElevationAnchor::centre, true});
}

void addDimension(StrokeSink& sink, const ElevationDimension& d, double th) {
    // The loop over the texts reads stops[i + 1], so this count has to hold first. Three stops
    // need two texts; a single stop needs none and draws nothing.
    TC_CHECK(d.stops.empty() || d.texts.size() + 1 == d.stops.size(), // the drawing's maker broke it
             "a dimension with " + std::to_string(d.stops.size()) + " stops has " +
                 std::to_string(d.texts.size()) + " texts, not one per span");
    if (d.stops.size() < 2) return;
    const auto k = ElevationKind::dimensions;
    // With from 0, at -6 and a text height of 2, away is -1 and each extension line runs from -0.6
    // to -7. A line level with its points counts as lying on the positive side.
    const double away = d.at < d.from ? -1 : 1; // from the measured points toward the line
    for (double s : d.stops) {
        sink.line(k, sink.at(d.horizontal, s, d.from + away * EXT_GAP * th),
                  sink.at(d.horizontal, s, d.at + away * EXT_PAST * th));
        sink.line(k, sink.at(d.horizontal, s - TICK * th, d.at - TICK * th),
                  sink.at(d.horizontal, s + TICK * th, d.at + TICK * th));
    }
    sink.line(k, sink.at(d.horizontal, d.stops.front(), d.at), sink.at(d.horizontal, d.stops.back(), d.at));

    // Texts stand on the line, clear of the extension lines; one that would run into its
    // neighbour hangs below the line, or further below when that row is taken too.
    constexpr int ROWS = 3;
    // Each row remembers the extent of the last text put in it. The inverted start values let the
    // first text of a row fit anywhere.
    double rowLo[ROWS], rowHi[ROWS];
    std::fill(rowLo, rowLo + ROWS, 1e300), std::fill(rowHi, rowHi + ROWS, -1e300);
    const double textHeight = d.running ? RUNNING_SCALE * th : th;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        double along = (d.stops[i] + d.stops[i + 1]) / 2;
        if (d.horizontal) {
            const double w = textWidthOf(d.texts[i], textHeight);
            if (d.running) {
                // A running figure ends just short of its own stop, on the side of stop 0, so a
                // chain whose stops descend has its texts to the right of them.
                const double towardStart = d.stops[0] < d.stops[i + 1] ? -1 : 1;
                along = d.stops[i + 1] + towardStart * (w / 2 + EXT_GAP * th);
            }
            const double gap = th * 0.3;
            int row = 0;
            // Takes the first row where the text clears the previous one by the gap; the last row
            // is taken untested, which keeps the index within the arrays. At a text height of 2, a
            // text over 10 to 14 blocks its row for one starting at 14.5, but not at 15.
            while (row < ROWS - 1 && !(along + w / 2 < rowLo[row] - gap || along - w / 2 > rowHi[row] + gap))
                ++row;
            rowLo[row] = along - w / 2, rowHi[row] = along + w / 2;
            // At a text height of 2, row 0 has its baseline 0.8 above the line, rows 1 and 2 have
            // theirs 2.8 and 5.6 below it.
            const double y = row == 0 ? d.at + TEXT_LIFT * th : d.at - (TEXT_ROW * row) * th;
            sink.out.texts.push_back({k, {along, y}, d.texts[i], textHeight});
        } else {
            // A third of the way up, clear of the marks that sit at the middle of the members.
            along = d.stops[i] + (d.stops[i + 1] - d.stops[i]) / 3;
            const bool left = away < 0;
            // The text grows outward, away from the measured points; lowering the baseline by th /
            // 2 centres the capitals on the chosen height.
            sink.out.texts.push_back({k,
                                      {d.at + (left ? -TEXT_LIFT : TEXT_LIFT) * th, along - th / 2},
                                      d.texts[i],
                                      th,
                                      left ? ElevationAnchor::right : ElevationAnchor::left});
        }
    }
}

void include(ElevationStrokes& s, ElevationPoint p, bool& first) {
    // The first point replaces the default zeros; otherwise a drawing far from the origin would
    // have its bounds stretched to it.
    if (first) s.low = s.high = p, first = false;
    s.low = {std::min(s.low.x, p.x), std::min(s.low.y, p.y)};
    s.high = {std::max(s.high.x, p.x), std::max(s.high.y, p.y)};
}

} // namespace

std::string_view elevationKindName(ElevationKind kind) {
    switch (kind) {
    case ElevationKind::plates:
        return "plates";
    case ElevationKind::studs:
        return "studs";
    case ElevationKind::king_studs:
        return "king_studs";
    case ElevationKind::jack_studs:
        return "jack_studs";
    case ElevationKind::headers:
        return "headers";
    case ElevationKind::cripples:
        return "cripples";
    case ElevationKind::sills:
        return "sills";
    case ElevationKind::gable_studs:
        return "gable_studs";
    case ElevationKind::rafters:
        return "rafters";
    case ElevationKind::rough_openings:
        return "rough_openings";
    case ElevationKind::marks:
        return "marks";
    case ElevationKind::dimensions:
        return "dimensions";
    case ElevationKind::skids:
        return "skids";
    case ElevationKind::rim_joists:
        return "rim_joists";
    case ElevationKind::floor_joists:
        return "floor_joists";
    case ElevationKind::gussets:
        return "gussets";
    case ElevationKind::rafter_ties:
        return "rafter_ties";
    case ElevationKind::foundation:
        return "foundation";
    case ElevationKind::ramp_stringers:
        return "ramp_stringers";
    case ElevationKind::door_track:
        return "door_track";
    }
    // Reached only by a value that is none of the enumerators.
    return "dimensions";
}

ElevationColour elevationColourOf(ElevationKind kind) {
    switch (kind) {
    case ElevationKind::plates:
        return {120, 72, 24};
    case ElevationKind::studs:
    case ElevationKind::gable_studs:
        return {40, 40, 50};
    case ElevationKind::king_studs:
    case ElevationKind::jack_studs:
        return {30, 90, 170};
    case ElevationKind::headers:
    case ElevationKind::sills:
        return {170, 40, 40};
    case ElevationKind::cripples:
        return {110, 60, 150};
    case ElevationKind::rafters:
        return {150, 110, 40};
    case ElevationKind::rough_openings:
        return {20, 140, 70};
    case ElevationKind::marks:
        return {20, 20, 20};
    case ElevationKind::dimensions:
        return {90, 100, 110};
    case ElevationKind::skids:
        return {60, 110, 60};
    case ElevationKind::rim_joists:
        return {120, 72, 24};
    case ElevationKind::floor_joists:
        return {40, 40, 50};
    case ElevationKind::gussets:
        return {30, 90, 170};
    case ElevationKind::rafter_ties:
        return {170, 40, 40};
    case ElevationKind::foundation:
        return {130, 130, 125}; // concrete and gravel grey
    case ElevationKind::ramp_stringers:
        return {60, 110, 60};
    case ElevationKind::door_track:
        return {30, 30, 30};
    }
    return {0, 0, 0};
}

double textWidthOf(std::string_view text, double capHeight) {
    // Dividing by 0.72 turns the cap height into the em size. The size counts bytes, so a
    // character of several UTF-8 bytes counts several times. Five ASCII characters at cap height 2
    // come to about 7.7 inches.
    return static_cast<double>(text.size()) * 0.556 * capHeight / 0.72;
}

ElevationStrokes strokesOf(const ElevationDrawing& drawing) {
    ElevationStrokes out;
    StrokeSink sink{out};
    const double th = drawing.textHeight;
    for (const ElevationOutline& o : drawing.outlines) addOutline(sink, o, th);
    for (const ElevationDimension& d : drawing.dimensions) addDimension(sink, d, th);
    // Notes join before the bounds are taken, so that they count toward them.
    out.texts.insert(out.texts.end(), drawing.notes.begin(), drawing.notes.end());

    bool first = true;
    for (const ElevationLine& l : out.lines) include(out, l.a, first), include(out, l.b, first);
    for (const ElevationText& t : out.texts) {
        const double w = textWidthOf(t.text, t.height);
        const double x0 = t.anchor == ElevationAnchor::left    ? t.at.x
                          : t.anchor == ElevationAnchor::right ? t.at.x - w
                                                               : t.at.x - w / 2;
        include(out, {x0, t.at.y - 0.3 * t.height}, first);
        include(out, {x0 + w, t.at.y + t.height}, first);
    }
    return out;
}

} // namespace tc
