#include "action-group.h"

#include "icons.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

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

constexpr const char* OPACITY = "tcOpacity";

// The floating build plan button's texts, at rest and while a request is out.
constexpr const char* BUILD_PLAN_TEXT = "Get Build Plan";
constexpr const char* GENERATING_TEXT = "Generating...";

// The icon itself is drawn faded: an opacity effect over the 3D view left the button undrawn
// after a resize until the pointer passed over it.
void showAvailable(QPushButton* button, Glyph glyph, bool available) {
    const double opacity = available ? 1.0 : UNAVAILABLE_OPACITY;
    if (button->property(OPACITY).toDouble() == opacity) return;
    // Faded as a whole: strokes drawn in a translucent colour would darken where they overlap.
    const QPixmap glyphImage = glyphPixmap(glyph, theme::TEXT, button->iconSize().width());
    QPixmap faded(glyphImage.size());
    faded.setDevicePixelRatio(glyphImage.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, glyphImage);
    painter.end();
    button->setIcon(QIcon(faded));
    button->setProperty(OPACITY, opacity);
}

} // namespace

ActionGroup::ActionGroup(Actions actions, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    undo_ = iconButton(Glyph::Undo, "Undo", std::move(actions.undo), this);
    redo_ = iconButton(Glyph::Redo, "Redo", std::move(actions.redo), this);
    frameShed_ = iconButton(Glyph::FrameShed, "Frame the shed (F)", std::move(actions.frameShed), this);
    layers_ = iconButton(Glyph::Layers, "Layers", std::move(actions.layers), this);
    controls_ = iconButton(Glyph::Help, "Controls", std::move(actions.controls), this);
    buildPlan_ = makeButton(BUILD_PLAN_TEXT, ButtonStyle::Primary, this);
    // One width for both of its texts: the group keeps its size and place through a request, and
    // neither text is ever clipped.
    int widest = 0;
    buildPlan_->ensurePolished();
    for (const char* text : {GENERATING_TEXT, BUILD_PLAN_TEXT}) {
        buildPlan_->setText(text);
        widest = std::max(widest, buildPlan_->sizeHint().width());
    }
    buildPlan_->setFixedSize(widest, 36);
    connect(buildPlan_, &QPushButton::clicked, this, [action = std::move(actions.buildPlan)] {
        if (action) action();
    });
    for (QPushButton* button : {undo_, redo_, frameShed_, layers_, controls_, buildPlan_}) row->addWidget(button);
    setUndoAvailable(false);
    setRedoAvailable(false);
}

void ActionGroup::showGenerating(bool generating) {
    buildPlan_->setText(generating ? GENERATING_TEXT : BUILD_PLAN_TEXT);
    buildPlan_->setEnabled(!generating);
    // The plan may be made on this thread right after: show the wait before it starts.
    if (generating) buildPlan_->repaint();
}

void ActionGroup::setUndoAvailable(bool available) {
    showAvailable(undo_, Glyph::Undo, available);
}

void ActionGroup::setRedoAvailable(bool available) {
    showAvailable(redo_, Glyph::Redo, available);
}

double drawnOpacity(const QWidget* widget) {
    const QVariant opacity = widget->property(OPACITY);
    return opacity.isValid() ? opacity.toDouble() : 1.0;
}

} // namespace tc
