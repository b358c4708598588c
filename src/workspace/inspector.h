// The selection in the 3D view and the edits its panel makes: what a click selects, the outline and
// the panel of the selected element, and every door and window edit through the controller's one
// edit path, followed by the re-selection that shows the edited values.
#pragma once

#include "app.h"
#include "click-pick.h"
#include "inspector-panel.h"
#include "selection-state.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace tc {

// What the inspector asks of the interface.
class InspectorView {
  public:
    virtual ~InspectorView() = default;
    // The panel of the selection, rebuilt whole; nothing hides the panel and the rail's SELECT button.
    virtual void showInspector(const std::optional<InspectorPanel>& panel) = 0;
    // The outline box around the selection in feet; nothing removes it.
    virtual void showOutline(const std::optional<Bounds>& box) = 0;
};

// The panel catches up with an edit this long after it, once the rebuild the edit started is shown.
inline constexpr int RESELECT_AFTER_TOGGLE_MS = 50;
inline constexpr int RESELECT_AFTER_PICKER_MS = 40;

class Inspector {
  public:
    Inspector(AppController& app, InspectorView& view, Timers& timers);
    // Rows shown under the selection's own, such as the structure checks of what is selected.
    void setExtraRows(std::function<std::vector<PanelRow>(const SelectionRecord&)> rows) {
        extraRows_ = std::move(rows);
    }

    // After every rebuild: what it framed, for the clicks and re-selections that follow.
    void rebuilt(const SelectionMeta& meta, double zEave, double zRidge);
    // Draws the outline of the selection again, from the design and the last rebuild.
    void redrawOutline();
    // A click in the 3D view at `pointer` (window pixels within `view`): the element under it
    // becomes the selection; the sky, the ground or anything that classifies to nothing clears it.
    void click(const std::vector<LayerObject>& objects, const OrbitCamera& camera, const PixelRect& view,
               PixelPoint pointer);
    void select(SelectionRecord record);
    // Drops the selection and any re-selection still pending.
    void clear();
    // Shows the panel again for the design as it stands (after a shed parameter's picker).
    void refreshPanel();

    const std::optional<SelectionRecord>& selection() const { return state_.record; }
    const PositionReferences& references() const { return state_.references; }

    // The wall or gable button at `position` of the record's actions: adds that opening and
    // selects it. No action there, or no room on the wall, changes nothing.
    void runAction(std::size_t position);
    // Removes the selected door or window and clears the selection.
    void deleteSelection();
    // A toggle or a standard size of the panel (the other panel actions open pickers or menus).
    void apply(const PanelAction& action);

    // The picker of a door or window value as the design stands now.
    std::optional<PickerOptions> picker(const EditOpeningField& target) const;
    // One dragged value of that picker; the whole drag is one undo step.
    void pickerInput(const EditOpeningField& target, double value);
    void pickerReleased(OpeningRef opening);
    std::vector<ReferenceMenuItem> referenceMenu(OpeningRef opening) const;
    void chooseReference(OpeningRef opening, ReferenceChoice choice);

  private:
    void showSelection();
    // Re-selects `opening` after `delayMs` (at once for 0) from the rebuild its edit started.
    void reselect(OpeningRef opening, int delayMs);
    // Applies `change` with a snapshot; the panel follows RESELECT_AFTER_TOGGLE_MS later.
    void editSelected(OpeningRef opening, const std::function<bool(ShedConfig&)>& change);

    AppController& app_;
    InspectorView& view_;
    Timers& timers_;
    SelectionState state_;
    std::function<std::vector<PanelRow>(const SelectionRecord&)> extraRows_;
    int generation_ = 0; // a re-selection scheduled before the last clear() is dropped
};

} // namespace tc
