/*
 * Lets the user pick a colour by dragging in a field or on a hue strip, or by typing its code.
 * Hue, saturation and value are the state behind all three; the markers, the text and colour() are
 * derived from them. User input ends in choose(), which goes through setColour and then reports,
 * while a direct call to setColour stays silent, so an owner can push a colour back without
 * starting a loop.
 */
#include "color-chooser.h"

#include "color-presets.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace tc {

namespace {

constexpr int FIELD_HEIGHT = 120;
constexpr int HUE_HEIGHT = 14;
constexpr int GAP = 8;

float clamp01(double x) {
    return static_cast<float>(std::clamp(x, 0.0, 1.0));
}

} // namespace

ColorChooser::ColorChooser(std::function<void(const std::string&)> onChange, QWidget* parent)
    : QWidget(parent), onChange_(std::move(onChange)) {
    setCursor(Qt::CrossCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The field and strip are painted, not child widgets, so the layout reserves their room: 120 +
    // 8 + 14 + 8 = 150 pixels above the text box. fieldRect and hueRect must stay within it.
    column->addSpacing(FIELD_HEIGHT + GAP + HUE_HEIGHT + GAP);
    text_ = new QLineEdit(this);
    text_->setCursor(Qt::IBeamCursor);
    text_->setMaxLength(7);
    text_->setFixedWidth(96);
    // The pattern also accepts unfinished and empty text, so editingFinished still fires for it
    // and the handler can put the current colour back.
    text_->setValidator(new QRegularExpressionValidator(QRegularExpression("#?[0-9a-fA-F]{0,6}"), text_));
    column->addWidget(text_);
    connect(text_, &QLineEdit::editingFinished, this, [this] {
        QString text = text_->text();
        if (!text.startsWith('#')) text.prepend('#');
        if (isHexColour(text.toStdString()) && text.toLower().toStdString() != colour())
            choose(QColor(text));
        else
            text_->setText(QString::fromStdString(colour()));
    });
    setColour("#ffffff");
}

void ColorChooser::setColour(std::string_view colour) {
    if (!isHexColour(colour)) return;
    const QColor c(qs(colour));
    // Converting from 8-bit colour loses precision, and black or grey loses saturation or hue
    // altogether. When the name already matches, as after a drag step, the finer values are kept
    // so the markers do not jump.
    if (c.name().toStdString() != this->colour()) {
        float h, s, v;
        c.getHsvF(&h, &s, &v);
        // Qt gives a grey a hue of -1; the last hue stays instead.
        if (h >= 0) hue_ = h;
        saturation_ = s;
        value_ = v;
    }
    text_->setText(QString::fromStdString(this->colour()));
    update();
}

std::string ColorChooser::colour() const {
    return QColor::fromHsvF(hue_, saturation_, value_).name().toStdString();
}

QRect ColorChooser::fieldRect() const {
    return {0, 0, width(), FIELD_HEIGHT};
}

QRect ColorChooser::hueRect() const {
    return {0, FIELD_HEIGHT + GAP, width(), HUE_HEIGHT};
}

void ColorChooser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field = fieldRect();
    // Three layers make the field: the pure hue, white fading out to the right for saturation, and
    // black growing downwards for value. With red, a quarter of the way along the top edge gives
    // about (255, 191, 191).
    p.fillRect(field, QColor::fromHsvF(hue_, 1, 1));
    QLinearGradient white(field.topLeft(), field.topRight());
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, Qt::transparent);
    p.fillRect(field, white);
    QLinearGradient black(field.topLeft(), field.bottomLeft());
    black.setColorAt(0, Qt::transparent);
    black.setColorAt(1, Qt::black);
    p.fillRect(field, black);

    const QRectF hue = hueRect();
    QLinearGradient hues(hue.topLeft(), hue.topRight());
    // Seven stops, a sixth apart, run from red round to red. Between neighbours only one of the
    // red, green and blue channels changes, so straight blending gives the true hues.
    for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0 : i / 6.0f, 1, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawRoundedRect(hue, 3, 3);

    // The markers: a ring in the field and a bar on the strip.
    p.setBrush(Qt::NoBrush);
    const QPointF at(field.left() + saturation_ * field.width(), field.top() + (1 - value_) * field.height());
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(at, 6, 6);
    // White over a wider black ring keeps the marker visible on light and dark colours alike.
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(at, 6, 6);
    const qreal x = hue.left() + hue_ * hue.width();
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(x - 3, hue.top() - 2, 6, hue.height() + 4), 2, 2);
}

void ColorChooser::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The area pressed owns the whole drag, so a pointer that strays from the field onto the strip
    // does not start changing the hue.
    drag_ = fieldRect().contains(at) ? Drag::Field : hueRect().contains(at) ? Drag::Hue : Drag::None;
    dragTo(at);
    event->accept();
}

void ColorChooser::mouseMoveEvent(QMouseEvent* event) {
    dragTo(event->position().toPoint());
    event->accept();
}

void ColorChooser::mouseReleaseEvent(QMouseEvent* event) {
    drag_ = Drag::None;
    event->accept();
}

void ColorChooser::dragTo(QPoint at) {
    const QRect field = fieldRect();
    const QRect hue = hueRect();
    float h = hue_, s = saturation_, v = value_;
    switch (drag_) {
    case Drag::None:
        return;
    case Drag::Field:
        // In a field 200 wide and 120 high, the point (50, 30) gives saturation 0.25 and value
        // 0.75. Positions outside are clamped, so dragging past an edge reaches the full 0 or 1.
        s = clamp01(double(at.x() - field.left()) / std::max(1, field.width()));
        v = 1 - clamp01(double(at.y() - field.top()) / std::max(1, field.height()));
        break;
    case Drag::Hue:
        // Just short of 1, which would wrap round to red.
        h = std::min(clamp01(double(at.x() - hue.left()) / std::max(1, hue.width())), 0.9999f);
        break;
    }
    const std::string before = colour();
    hue_ = h;
    saturation_ = s;
    value_ = v;
    update();
    // Moving the hue of a grey, or a step too small to alter the 8-bit colour, is stored and
    // repainted but not reported.
    if (colour() != before) choose(QColor::fromHsvF(hue_, saturation_, value_));
}

void ColorChooser::choose(const QColor& colour) {
    setColour(colour.name().toStdString());
    if (onChange_) onChange_(this->colour());
}

} // namespace tc
