// Fakes of the interface the controller drives: they record what was asked and let a test fire
// timers and answer dialogs.
#pragma once

#include "app.h"

#include <map>

namespace tc::test {

// Most calls overwrite the last value they were given; the calls held as ints are counted and
// never reset here, so a test compares a count with one it took earlier.
struct FakeView : WorkspaceView {
    int shown = 0;
    std::string status;
    bool canUndo = false, canRedo = false;
    int selectionCleared = 0, texturesInvalidated = 0, slidersClosed = 0;
    ViewState shownView;
    std::optional<CameraPose> cameraPose;
    std::string markedTemplate;
    int sidingPickerRefreshes = 0, roofPickerRefreshes = 0;
    std::string shownUnits;
    std::map<std::string, std::string> valueLabels;
    // The question last asked, and how to answer it.
    std::string dialogTitle, dialogBody;
    // Empty when no question is waiting. A second confirmDialog before the answer replaces the
    // first callback, which is then never called.
    std::function<void(bool)> pendingAnswer;

    void showModel(const FramingResult&) override { ++shown; }
    void showViewState(const ViewState& state) override { shownView = state; }
    void setCameraPose(const CameraPose& pose) override { cameraPose = pose; }
    void markTemplate(std::string_view id) override { markedTemplate = id; }
    void refreshSidingPicker() override { ++sidingPickerRefreshes; }
    void refreshRoofPicker() override { ++roofPickerRefreshes; }
    void closeSliders() override { ++slidersClosed; }
    void setStatus(const std::string& text) override { status = text; }
    void updateUndoButtons(bool u, bool r) override { canUndo = u, canRedo = r; }
    void clearSelection() override { ++selectionCleared; }
    void invalidateTextures() override { ++texturesInvalidated; }
    void showUnits(std::string_view units) override { shownUnits = units; }
    void setValueLabel(std::string_view key, const std::string& text) override {
        valueLabels[std::string(key)] = text;
    }
    void confirmDialog(const std::string& title, const std::string& body, const std::string&,
                       const std::string&, std::function<void(bool)> answer) override {
        dialogTitle = title, dialogBody = body, pendingAnswer = std::move(answer);
    }
    // Needs a pending question: calling an empty std::function throws std::bad_function_call.
    void answer(bool confirmed) {
        // The callback is moved out and the slot emptied before the call, so a callback that asks
        // a new question keeps its own pending answer.
        auto a = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        a(confirmed);
    }
};

struct FakeTimers : Timers {
    std::map<std::string, std::function<void()>> pending;
    // Timers are keyed by name, so a restart replaces the callback still waiting under that name.
    // The delay is ignored; time passes only when a test calls fire.
    void restart(std::string_view name, int, std::function<void()> fire) override {
        pending[std::string(name)] = std::move(fire);
    }
    // Fires the named timer if it is pending; true when it was.
    bool fire(const std::string& name) {
        auto it = pending.find(name);
        if (it == pending.end()) return false;
        // The entry is erased before the callback runs, so a callback may restart its own timer
        // without that new entry being lost.
        auto f = std::move(it->second);
        pending.erase(it);
        f();
        return true;
    }
};

} // namespace tc::test
