// The row of actions at the top right of the 3D view: Undo, Redo, Frame the shed, Layers and
// Controls as icon buttons, then the highlighted "Get Build Plan".
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace tc {

class ActionGroup : public QWidget {
  public:
    struct Actions {
        std::function<void()> undo{};     // doUndo
        std::function<void()> redo{};     // doRedo
        std::function<void()> frameShed{}; // the camera fitted to the model
        std::function<void()> layers{};   // toggleRailPanel("view")
        std::function<void()> controls{}; // toggleHelp
        std::function<void()> buildPlan{};
    };

    explicit ActionGroup(Actions actions, QWidget* parent = nullptr);

    // An unavailable Undo or Redo is drawn at 40 % opacity but still takes presses: the controller
    // decides whether there is anything to do.
    void setUndoAvailable(bool available);
    void setRedoAvailable(bool available);

    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QPushButton* frameShedButton() const { return frameShed_; }
    QPushButton* layersButton() const { return layers_; }
    QPushButton* controlsButton() const { return controls_; }
    QPushButton* buildPlanButton() const { return buildPlan_; }
    // While a build plan is being made the button reads "Generating..." and is disabled.
    void showGenerating(bool generating);

  private:
    QPushButton* undo_;
    QPushButton* redo_;
    QPushButton* frameShed_;
    QPushButton* layers_;
    QPushButton* controls_;
    QPushButton* buildPlan_;
};

// The opacity an unavailable Undo or Redo is drawn at.
inline constexpr double UNAVAILABLE_OPACITY = 0.4;

// The opacity a widget's icon is drawn at: 1 unless it is an unavailable Undo or Redo.
double drawnOpacity(const QWidget* widget);

} // namespace tc
