// The undo history of the live design: serialised records, at most 100 undo steps, with drag
// batching so a whole slider gesture is one step.
#pragma once

#include "shed-templates.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tc {

class UndoManager {
  public:
    static constexpr std::size_t LIMIT = 100;

    // Pushes the design; drops the oldest entry past LIMIT; empties the redo stack.
    void snapshot(const ShedConfig& design);
    // Snapshot and open a batch, unless one is open already.
    void beginBatch(const ShedConfig& design);
    // Closes the batch (any pointer release in the window does).
    void endBatch() { batchOpen_ = false; }
    // The previous design, with `current` kept for redo; nothing when there is none.
    std::optional<ShedConfig> undo(const ShedConfig& current);
    // The next design, with `current` kept for undo; nothing when there is none.
    std::optional<ShedConfig> redo(const ShedConfig& current);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool batchOpen() const { return batchOpen_; }
    void clear();

  private:
    std::deque<std::string> undo_;
    std::vector<std::string> redo_;
    bool batchOpen_ = false;
};

} // namespace tc
