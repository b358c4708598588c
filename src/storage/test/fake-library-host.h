// A design library host for tests: the live design, the template id and what the library asked
// of the workspace, recorded for the test to check. The clock and the random digits are set by
// the test.
#pragma once

#include "design-library-host.h"

#include <deque>
#include <string>
#include <vector>

namespace tc::test {

struct TrackedEvent {
    std::string name;
    Json properties;
};

class FakeLibraryHost final : public DesignLibraryHost {
  public:
    ShedConfig live = DEFAULTS;
    std::string template_ = std::string(DEFAULT_TEMPLATE_ID);
    std::int64_t now = 1'734'567'890'123; // "m4ukxpsb" in base 36
    std::deque<int> digits;               // handed out first; then 0, 1, 2 ... counting on
    int nextDigit = 0;

    int undoClears = 0;
    int loads = 0;    // loadSavedDesign calls
    int restores = 0; // restoreWorkingShed calls
    int changes = 0;  // libraryChanged calls
    std::vector<TrackedEvent> events;
    std::vector<std::string> notices;

    ShedConfig& currentConfig() override { return live; }
    std::string templateId() const override { return template_; }
    void clearUndoHistory() override { ++undoClears; }
    void loadSavedDesign(const ShedConfig& design, const std::string& templateId) override {
        ++loads;
        live = design;
        template_ = templateId;
    }
    void restoreWorkingShed(const ShedConfig& design) override {
        ++restores;
        live = design;
    }
    std::int64_t nowMs() override { return now; }
    int randomBase36Digit() override {
        if (!digits.empty()) {
            int digit = digits.front();
            digits.pop_front();
            return digit;
        }
        return nextDigit++ % 36;
    }
    void track(std::string_view event, const Json& properties) override {
        events.push_back({std::string(event), properties});
    }
    void libraryChanged() override { ++changes; }
    void storageNotice(const std::string& message) override { notices.push_back(message); }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const TrackedEvent& e : events) names.push_back(e.name);
        return names;
    }
};

} // namespace tc::test
