// The free colour chooser of the colour popover: a saturation and brightness field, a hue strip
// and the colour's text. It reports every step of a drag, so the model follows the pointer.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace tc {

class ColorChooser : public QWidget {
  public:
    // `onChange` hears each new colour chosen by the user, as "#rrggbb" in lower case.
    explicit ColorChooser(std::function<void(const std::string& colour)> onChange, QWidget* parent = nullptr);

    // Shows a colour without reporting it; a text that is not "#rrggbb" changes nothing.
    void setColour(std::string_view colour);
    // "#rrggbb" in lower case.
    std::string colour() const;

    // The two pointer areas, in the chooser's coordinates.
    QRect fieldRect() const;
    QRect hueRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Drag { None, Field, Hue };
    void dragTo(QPoint at);
    void choose(const QColor& colour);

    std::function<void(const std::string&)> onChange_;
    // Kept as hue, saturation and value so a grey keeps its hue while dragged through.
    float hue_ = 0, saturation_ = 0, value_ = 1;
    Drag drag_ = Drag::None;
    QLineEdit* text_;
};

} // namespace tc
