/*
 * Builds and styles the workspace's widgets by tagging them with dynamic properties that one
 * shared stylesheet selects on. The sheet is loaded from the resources on first use and kept;
 * applyTheme sets it on an overlay, whose child widgets inherit it. The role, button and marked
 * setters each write a property and then repolish, since a property change alone leaves the old
 * look in place. The make functions create a widget under the given parent and pass it through
 * these setters or set its look directly.
 */
#include "theme.h"

#include "color-presets.h"

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>

// Resources of a static library are registered by hand; the macro must stand outside any
// namespace.
static void registerThemeResource() {
    Q_INIT_RESOURCE(theme);
}

namespace tc {

namespace {

const char* buttonStyleName(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary:
        return "primary";
    case ButtonStyle::Outline:
        return "outline";
    case ButtonStyle::Icon:
        return "icon";
    case ButtonStyle::Flat:
        return "flat";
    case ButtonStyle::Choice:
        return "choice";
    case ButtonStyle::Segment:
        return "segment";
    case ButtonStyle::Boxed:
        return "boxed";
    case ButtonStyle::Chip:
        return "chip";
    case ButtonStyle::Danger:
        return "danger";
    case ButtonStyle::Rail:
        return "rail";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new style lacks a name here.
    return "";
}

// The stylesheet only reads dynamic properties when a widget is polished.
void repolish(QWidget* widget) {
    // Unpolish drops the old look before polish matches the rules against the current property
    // values, so callers set the property first.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

const QString& themeStyleSheet() {
    // The initializer runs once, on the first call. A failed open is kept too: the sheet then
    // stays empty for the rest of the run.
    static const QString sheet = [] {
        // Has to precede the open, as the ":/" path resolves only once the resource is registered.
        registerThemeResource();
        QFile file(":/workspace/styles.qss");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return sheet;
}

void applyTheme(QWidget* overlay) {
    overlay->setStyleSheet(themeStyleSheet());
}

void setRole(QWidget* widget, const char* role) {
    widget->setProperty("tcRole", role);
    // Without this a widget subclass paints no stylesheet background.
    widget->setAttribute(Qt::WA_StyledBackground);
    repolish(widget);
}

void styleButton(QAbstractButton* button, ButtonStyle style) {
    button->setProperty("tcStyle", buttonStyleName(style));
    button->setCursor(Qt::PointingHandCursor);
    // Tab still reaches the button, but a click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    repolish(button);
}

QPushButton* makeButton(const QString& text, ButtonStyle style, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    styleButton(button, style);
    return button;
}

void setMarked(QWidget* widget, bool marked) {
    // An unset property also reads as false, so isValid tells "never set" from "set to false". The
    // first setMarked(widget, false) therefore still stores the value and repolishes; a second one
    // returns here.
    if (widget->property("marked").toBool() == marked && widget->property("marked").isValid()) return;
    widget->setProperty("marked", marked);
    repolish(widget);
}

QLabel* makeLabel(const QString& text, const char* role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The view makes == compare characters; on the raw pointers it would compare addresses. The
    // role must not be null.
    const std::string_view r = role;
    if (r == "heading" || r == "section" || r == "rowLabel") {
        QFont font = label->font();
        font.setCapitalization(QFont::AllUppercase);
        // Absolute spacing is in pixels: 2 between a heading's letters, 1.2 for the other two
        // roles.
        font.setLetterSpacing(QFont::AbsoluteSpacing, r == "heading" ? 2.0 : 1.2);
        label->setFont(font);
    }
    setRole(label, role);
    return label;
}

QTableWidget* makeTable(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Measured from the table's font at this moment: a font 16 pixels high gives rows of 24.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setStyleSheet(
        "QTableWidget { background: transparent; color: white; gridline-color: #334; }"
        "QHeaderView::section { background: #1a2636; color: #c0c8d4; border: none; padding: 4px; }");
    return table;
}

QLabel* makeSwatch(std::string_view colour, int size, QWidget* parent) {
    QLabel* swatch = makeLabel({}, "swatch", parent);
    swatch->setFixedSize(size, size);
    setSwatchColour(swatch, colour);
    return swatch;
}

void setSwatchColour(QLabel* swatch, std::string_view colour) {
    // Only a checked colour text reaches the stylesheet, so no design value can inject rules.
    swatch->setStyleSheet(isHexColour(colour) ? QStringLiteral("background: %1;").arg(qs(colour))
                                              : QString());
}

int heightAt(const QWidget* widget, int width) {
    // A plain size hint ignores the width, so it serves only widgets whose height does not depend
    // on it.
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

QScrollArea* makeScrollArea(QWidget* body, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    body->setObjectName("scrollBody");
    // The area takes ownership of the body, and setWidget switches the body's background filling
    // on, so turning it off below has to come afterwards.
    area->setWidget(body);
    // Lets the body follow the viewport's width, which matters with the horizontal bar switched
    // off.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    return area;
}

} // namespace tc
