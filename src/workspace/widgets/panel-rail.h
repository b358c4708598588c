// The panel rail: a slim column of labelled icon buttons, one per rail entry of PANEL_REGISTRY
// plus BUG, with the open panel's button highlighted.
#pragma once

#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QToolButton;

namespace tc {

class PanelState;

class PanelRail : public QWidget {
  public:
    struct Actions {
        std::function<void(std::string_view key)> togglePanel{}; // toggleRailPanel
        std::function<void()> fileBugReport{};
    };

    explicit PanelRail(Actions actions, QWidget* parent = nullptr);

    // Highlights the button of the open panel and shows SELECT only while something is selected.
    void showState(const PanelState& state);

    // The button of a registry key, or of "bug"; nullptr for any other key.
    QToolButton* button(std::string_view key) const;

  private:
    std::vector<std::pair<std::string_view, QToolButton*>> buttons_;
};

} // namespace tc
