// A framing elevation as a small neutral drawing: member outlines with their piece marks, rough
// openings and dimension strings, in inches, each item on a kind that becomes a layer (DXF), a
// class (SVG) or a colour (PDF). The writers never see the engine: they replay the strokes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// What an item of the drawing shows. The member kinds carry the engine's layer names.
enum class ElevationKind {
    plates,
    studs,
    king_studs,
    jack_studs,
    headers,
    cripples,
    sills,
    gable_studs,
    rafters,
    rough_openings,
    marks,
    dimensions,
    // The framing plans, seen from above.
    skids,
    rim_joists,
    floor_joists,
    gussets,
    rafter_ties,
    // What the shed stands on (blocks, piers, a gravel pad or a slab), the ramp's stringers and a
    // sliding door's track.
    foundation,
    ramp_stringers,
    door_track,
};

inline constexpr std::array<ElevationKind, 20> ELEVATION_KINDS = {
    ElevationKind::foundation,  ElevationKind::ramp_stringers, ElevationKind::door_track,
    ElevationKind::skids,       ElevationKind::rim_joists,     ElevationKind::floor_joists,
    ElevationKind::plates,      ElevationKind::studs,          ElevationKind::king_studs,
    ElevationKind::jack_studs,  ElevationKind::headers,        ElevationKind::cripples,
    ElevationKind::sills,       ElevationKind::gable_studs,    ElevationKind::rafters,
    ElevationKind::rafter_ties, ElevationKind::gussets,        ElevationKind::rough_openings,
    ElevationKind::marks,       ElevationKind::dimensions,
};

// "plates", "studs" ... "gable_studs", "rafters", "rough_openings", "marks", "dimensions".
std::string_view elevationKindName(ElevationKind kind);

// Inches; x runs left to right as the wall is seen from outside, y up from the underside of the
// lowest piece drawn.
struct ElevationPoint {
    double x = 0, y = 0;
};

struct ElevationLine {
    ElevationKind kind;
    ElevationPoint a, b;
};

// A closed outline: a member (a rectangle, or a trapezoid for a piece with a bevelled end) with
// its piece mark centred on `labelAt`, or a rough opening (its label is a note of its own).
struct ElevationOutline {
    ElevationKind kind;
    std::vector<ElevationPoint> corners;
    std::string label;
    ElevationPoint labelAt;
};

enum class ElevationAnchor { left, centre, right };

// One line of text; `at` is its baseline anchor, `height` its cap height in inches. A boxed text
// sits on a white patch so that it reads over the strokes beneath (a mark on a stud).
struct ElevationText {
    ElevationKind kind;
    ElevationPoint at;
    std::string text;
    double height;
    ElevationAnchor anchor = ElevationAnchor::centre;
    bool boxed = false;
};

// A chain of dimensions along one line: horizontal chains measure x and stand at y = `at`,
// vertical chains measure y and stand at x = `at`. `stops` are the measured positions in order;
// `texts[i]`, one fewer than the stops, labels the span from stop i to stop i + 1 (a chain) or, for a running
// chain, the distance of stop i + 1 from stop 0, written beside that stop on the side of stop 0.
struct ElevationDimension {
    bool horizontal = true;
    bool running = false;
    double at = 0;
    std::vector<double> stops;
    std::vector<std::string> texts;
    double from = 0; // the measured points' other coordinate, where the extension lines start
};

// Marks are set smaller than the dimension texts, at this share of the drawing's text height.
inline constexpr double MARK_TEXT_SCALE = 0.85;

// One line of the marks table: a mark of this view with its stock and how many the view holds.
struct ElevationMark {
    std::string mark, size, length, cut;
    int count = 0;
};

struct ElevationDrawing {
    std::string title;     // "Front wall framing"
    std::string subtitle;  // which wall, its length, how it is seen
    double textHeight = 2; // inches: dimension texts; marks are set smaller
    std::vector<ElevationOutline> outlines;
    std::vector<ElevationDimension> dimensions;
    std::vector<ElevationText> notes;
    std::vector<ElevationMark> marks;
};

// The drawing as plain strokes and texts: outlines become their edges, dimensions their extension
// lines, dimension lines, ticks and texts. Every writer draws exactly these.
struct ElevationStrokes {
    std::vector<ElevationLine> lines;
    std::vector<ElevationText> texts;
    ElevationPoint low, high; // bounds of lines and (estimated) texts; both 0 for an empty drawing
};

ElevationStrokes strokesOf(const ElevationDrawing& drawing);

// The colour a kind is drawn in on paper and on screen (the DXF has its own palette).
struct ElevationColour {
    unsigned char r, g, b;
};
ElevationColour elevationColourOf(ElevationKind kind);

// Estimated width of a text in inches: Helvetica's figures are 0.556 em; the cap height is
// about 0.72 em.
double textWidthOf(std::string_view text, double capHeight);

} // namespace tc
