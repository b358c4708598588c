// The workspace theme: its colours, its stylesheet, and the helpers that give widgets their look
// through the stylesheet's dynamic properties (tcRole for surfaces and text, tcStyle for buttons,
// marked for the chosen entry of a list).
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <string_view>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;

namespace tc {

namespace theme {
inline constexpr QColor ACCENT{0x38, 0xee, 0x7c};
inline constexpr QColor WARNING{0xff, 0xb2, 0x4a};
inline constexpr QColor DANGER{0xff, 0x55, 0x66};
inline constexpr QColor TEXT{0xff, 0xff, 0xff};
inline constexpr QColor DIMMED{0xc0, 0xc8, 0xd4};
inline constexpr QColor WINDOW{0x0a, 0x10, 0x18};
inline constexpr QColor FRAMING{0xc4, 0x91, 0x5a}; // the framing view's icon, the colour of studs
} // namespace theme

// The whole stylesheet, read once from this target's resources.
const QString& themeStyleSheet();

// Gives an overlay that stands straight in the window the theme; the widgets inside inherit it.
// The theme is not set on the window itself, so the platform's message boxes keep their look.
void applyTheme(QWidget* overlay);

// A stylesheet role: "panel", "dialog", "heading", "section", "rowLabel", "value", ...
void setRole(QWidget* widget, const char* role);

enum class ButtonStyle {
    Primary, // filled with the accent
    Outline,
    Icon,    // a button standing on its own over the 3D view
    Flat,    // close buttons, chevrons, pins
    Choice,  // an entry of a list (preset, card, menu item), drawn marked when chosen
    Segment, // a part of a segmented control
    Boxed,   // an editable value: a dashed accent box that turns solid under the pointer
    Chip,    // a small preset beside others (a standard size), filled with the accent when marked
    Danger,  // a destructive action: red outline
    Rail,    // a rail button, icon above its label
};

// Gives a button one of the theme's looks and a pointing-hand cursor.
void styleButton(QAbstractButton* button, ButtonStyle style);
QPushButton* makeButton(const QString& text, ButtonStyle style, QWidget* parent = nullptr);

// Draws a widget as the marked (chosen) entry of its list, or not.
void setMarked(QWidget* widget, bool marked);

// A label in a stylesheet role. Headings, section titles and row labels are drawn in upper case
// with wide letter spacing; their text stays as given.
QLabel* makeLabel(const QString& text, const char* role, QWidget* parent = nullptr);

// A table of `headers.size()` columns in the dialogs' look: light text on the dialog's dark
// frame, headings on a darker band, no row numbers, rows a line of text high.
QTableWidget* makeTable(const QStringList& headers, QWidget* parent);

// A square colour swatch of `size` pixels; a text that is not "#rrggbb" shows an empty swatch.
QLabel* makeSwatch(std::string_view colour, int size, QWidget* parent = nullptr);
void setSwatchColour(QLabel* swatch, std::string_view colour);

// A scroll area around `body` that scrolls vertically only and lets the panel behind show.
QScrollArea* makeScrollArea(QWidget* body, QWidget* parent);

// The height a widget asks for at `width`: word-wrapped text grows taller in a narrower box.
int heightAt(const QWidget* widget, int width);

// A label's text from UTF-8.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tc
