#include "action-group.h"

#include "icons.h"
#include "theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPushButton>

namespace tc {

namespace {

QPushButton* iconButton(Glyph glyph, const QString& tooltip, std::function<void()> action, QWidget* parent) {
    QPushButton* button = makeButton({}, ButtonStyle::Icon, parent);
    button->setFixedSize(36, 36);
    button->setIcon(glyphIcon(glyph, theme::TEXT));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tooltip);
    QObject::connect(button, &QPushButton::clicked, parent, [action = std::move(action)] {
        if (action) action();
    });
    return button;
}

void setDimmed(QWidget* widget, bool dimmed) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(dimmed ? UNAVAILABLE_OPACITY : 1.0);
}

} // namespace

ActionGroup::ActionGroup(Actions actions, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    undo_ = iconButton(Glyph::Undo, "Undo", std::move(actions.undo), this);
    redo_ = iconButton(Glyph::Redo, "Redo", std::move(actions.redo), this);
    layers_ = iconButton(Glyph::Layers, "Layers", std::move(actions.layers), this);
    controls_ = iconButton(Glyph::Help, "Controls", std::move(actions.controls), this);
    buildPlan_ = makeButton("Get Build Plan", ButtonStyle::Primary, this);
    buildPlan_->setFixedHeight(36);
    connect(buildPlan_, &QPushButton::clicked, this, [action = std::move(actions.buildPlan)] {
        if (action) action();
    });
    for (QPushButton* button : {undo_, redo_, layers_, controls_, buildPlan_}) row->addWidget(button);
    setUndoAvailable(false);
    setRedoAvailable(false);
}

void ActionGroup::setUndoAvailable(bool available) {
    setDimmed(undo_, !available);
}

void ActionGroup::setRedoAvailable(bool available) {
    setDimmed(redo_, !available);
}

double drawnOpacity(const QWidget* widget) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace tc
