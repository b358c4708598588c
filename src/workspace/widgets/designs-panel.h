// The DESIGNS panel: the saved designs with their sizes, each switched to by a press on its name,
// compared with the current shed with "⇄", renamed with "✎" or deleted with "×", and the button
// that saves the current shed as a new design.
#pragma once

#include "floating-panel.h"
#include "library-rows.h"

#include <functional>
#include <string>

class QPushButton;

namespace tc {

class DesignsPanel : public FloatingPanel {
  public:
    struct Actions {
        std::function<void()> togglePin{};
        std::function<void()> saveAsNew{};
        std::function<void(const std::string& id)> switchTo{};
        std::function<void(const std::string& id)> rename{};
        std::function<void(const std::string& id)> remove{};
        // Any design but the active one (which is the current shed): compare it with the current shed.
        std::function<void(const std::string& id)> compare{};
    };

    explicit DesignsPanel(Actions actions, QWidget* parent = nullptr);

    // Redraws the list and the save button.
    void showContents(const DesignsPanelContents& contents);

    QPushButton* saveButton() const { return save_; }

  private:
    Actions actions_;
    QWidget* list_ = nullptr;
    QPushButton* save_;
};

} // namespace tc
