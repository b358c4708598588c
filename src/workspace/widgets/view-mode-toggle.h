// The view-mode toggle at the top centre of the 3D view: the envelope icon (a white house
// outline) and the framing icon (a stud frame) side by side, the current mode's at full opacity.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QPushButton;

namespace tc {

class ViewModeToggle : public QWidget {
  public:
    // A press switches to the other mode, shows it and hands it to `onToggle` (setView).
    explicit ViewModeToggle(std::function<void(std::string_view mode)> onToggle, QWidget* parent = nullptr);

    // Shows the mode in force, for changes made elsewhere (a restore, a design switch).
    void setMode(std::string_view mode);
    const std::string& mode() const { return mode_; }

    QPushButton* button() const { return button_; }

  private:
    std::function<void(std::string_view)> onToggle_;
    QPushButton* button_;
    std::string mode_;
};

} // namespace tc
