/*
 * Lays out the Customize column once, in the constructor, and wraps it in a scroll area inside the
 * sidebar's frame. Each callback in the actions is moved into the picker or button that fires it,
 * so no copy of the actions is kept here. Later calls only set the geometry, restyle the structure
 * badge or swap the widget in the name bar slot.
 */
#include "customize-sidebar.h"

#include "icons.h"
#include "panel-state.h"
#include "roof-picker.h"
#include "siding-picker.h"
#include "template-grid.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tc {

namespace {

// "Click any [boxed value] to adjust it.": the middle words look like the values they describe.
QWidget* makeHint(QWidget* parent) {
    auto* hint = new QWidget(parent);
    auto* line = new QHBoxLayout(hint);
    // With no margins or spacing the three labels read as one sentence; the gaps between the words
    // are the spaces inside the strings.
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(makeLabel("Click any ", "dimmed", hint));
    line->addWidget(makeLabel("boxed value", "boxedHint", hint));
    line->addWidget(makeLabel(" to adjust it.", "dimmed", hint));
    line->addStretch();
    return hint;
}

} // namespace

CustomizeSidebar::CustomizeSidebar(Actions actions, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    setRole(this, "sidebar");
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(14, 12, 14, 20);
    column->setSpacing(14);

    topRow_ = new QHBoxLayout;
    nameBar_ = new QWidget(body); // a placeholder until the name bar exists
    topRow_->addWidget(nameBar_, 1);
    collapse_ = makeButton({}, ButtonStyle::Flat, body);
    collapse_->setIcon(glyphIcon(Glyph::ChevronLeft, theme::DIMMED, 18));
    collapse_->setIconSize(QSize(18, 18));
    collapse_->setFixedSize(30, 30);
    collapse_->setToolTip("Collapse");
    // The callback moves into the lambda, so actions.collapse must not be used after this. An
    // empty one makes the press do nothing.
    connect(collapse_, &QPushButton::clicked, this, [collapse = std::move(actions.collapse)] {
        if (collapse) collapse();
    });
    topRow_->addWidget(collapse_);
    column->addLayout(topRow_);

    column->addWidget(makeHint(body));
    specs_ = new SpecsSummary(std::move(actions.specs), body);
    column->addWidget(specs_);
    templates_ = new TemplateGrid(std::move(actions.selectTemplate), body);
    column->addWidget(templates_);
    siding_ = new SidingPicker(std::move(actions.chooseSiding), body);
    column->addWidget(siding_);
    roof_ = new RoofPicker(std::move(actions.chooseRoofType), body);
    column->addWidget(roof_);

    QLabel* pitch =
        makeLabel("Priced materials, cut list, framing diagrams, and elevations.", "dimmed", body);
    pitch->setWordWrap(true);
    column->addWidget(pitch);
    buildPlan_ = makeButton("Build Plans PDF", ButtonStyle::Primary, body);
    connect(buildPlan_, &QPushButton::clicked, this, [buildPlan = std::move(actions.buildPlan)] {
        if (buildPlan) buildPlan();
    });
    column->addWidget(buildPlan_);
    structure_ = makeButton("Structure", ButtonStyle::Outline, body);
    structure_->setToolTip("Will it stand? Each framing member against the snow and floor loads");
    connect(structure_, &QPushButton::clicked, this, [show = std::move(actions.showStructure)] {
        if (show) show();
    });
    column->addWidget(structure_);
    // Takes up the spare height, so in a tall window the widgets stay packed at the top.
    column->addStretch();

    frame->addWidget(makeScrollArea(body, this));
}

void CustomizeSidebar::place(QSize window) {
    setGeometry(0, 0, sidebarWidth(window.width()), window.height());
}

void CustomizeSidebar::showStructureBadge(const QString& text, const QColor& colour) {
    structure_->setText(text);
    // One arg() fills both %1: pure red gives "color: #ff0000; border: 1px solid #ff0000;". name()
    // leaves out any transparency.
    structure_->setStyleSheet(QString("color: %1; border: 1px solid %1;").arg(colour.name()));
}

void CustomizeSidebar::setNameBar(QWidget* nameBar) {
    // Swap first, then delete: the layout finds the slot by the old widget. That widget is
    // destroyed here, so `nameBar` must be a different one.
    topRow_->replaceWidget(nameBar_, nameBar);
    delete nameBar_;
    nameBar_ = nameBar;
}

} // namespace tc
