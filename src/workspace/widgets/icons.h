// The line-art icons of the workspace, drawn with QPainter so they take any theme colour and
// stay sharp on dense displays.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace tc {

enum class Glyph {
    Undo,
    Redo,
    Layers,
    Help,
    Sliders,
    Sparkles,
    Select,
    Bug,
    Gear,
    Pin,
    ChevronLeft,
    ChevronDown,
    Designs,   // a folder: the saved designs
    Plus,
    House,     // the envelope view
    StudFrame, // the framing view
    FrameShed, // a house between four corner marks: fit the camera to the model
};

// The glyph in `colour`, `size` logical pixels square, drawn at twice that resolution.
QPixmap glyphPixmap(Glyph glyph, const QColor& colour, int size);
QIcon glyphIcon(Glyph glyph, const QColor& colour, int size = 20);

} // namespace tc
