#include "undo-manager.h"

#include "json-text.h"

namespace tc {

namespace {
// Stored text always comes from toJsonText, so it parses; a parse failure would be a broken
// contract, and an empty object keeps the program running should it ever happen.
ShedConfig parseStored(const std::string& text) {
    ShedConfig record = ShedConfig::parse(text, nullptr, false);
    return record.is_object() ? record : ShedConfig::object();
}
} // namespace

void UndoManager::snapshot(const ShedConfig& design) {
    undo_.push_back(toJsonText(design));
    if (undo_.size() > LIMIT) undo_.pop_front();
    redo_.clear();
}

void UndoManager::beginBatch(const ShedConfig& design) {
    if (batchOpen_) return;
    snapshot(design);
    batchOpen_ = true;
}

std::optional<ShedConfig> UndoManager::undo(const ShedConfig& current) {
    if (undo_.empty()) return std::nullopt;
    redo_.push_back(toJsonText(current));
    std::string previous = std::move(undo_.back());
    undo_.pop_back();
    return parseStored(previous);
}

std::optional<ShedConfig> UndoManager::redo(const ShedConfig& current) {
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(toJsonText(current));
    std::string next = std::move(redo_.back());
    redo_.pop_back();
    return parseStored(next);
}

void UndoManager::clear() {
    undo_.clear();
    redo_.clear();
    batchOpen_ = false;
}

} // namespace tc
