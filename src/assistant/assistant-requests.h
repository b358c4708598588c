// One plain-language request to the design service's parser and what follows its reply: the
// status texts, the change of the live design through the workspace's one edit road, the
// conversation log, the usage event and the log upload. No widgets: the panel and the
// command-line tool drive it through hooks.
#pragma once

#include "http-client.h"
#include "shed-templates.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tc {

enum class AssistantTone { neutral, success, error };

class AssistantRequests {
  public:
    struct Hooks {
        // The live design at this moment; required.
        std::function<const ShedConfig&()> design{};
        // The one edit road: markDirty, one undo snapshot, `change` applied to the live design,
        // the rebuild with controls and pickers. False when the workspace refused the edit.
        std::function<bool(const std::function<void(ShedConfig&)>& change)> edit{};
        std::function<void(const std::string& text, AssistantTone tone)> showStatus{};
        std::function<void(bool enabled)> setSendEnabled{};
        // A reply changed the design: the panel empties its field and closes itself later.
        std::function<void()> applied{};
        std::function<void(std::string_view event, const Json& properties)> track{};
        // A line for the program's log (the conversation record, for the developer).
        std::function<void(const std::string& text)> log{};
        // The time a reply is applied; the system clock when empty.
        std::function<std::chrono::system_clock::time_point()> now{};
        // The unit system the user sees ("ft", "in", "m"), sent as `units` so the service reads a
        // number written without a unit in it; not sent when empty.
        std::function<std::string()> units{};
        // False while the user keeps diagnostics on the machine (analytics opted out or the
        // privacy signal set): the conversation log is then not uploaded. Uploaded when empty.
        std::function<bool()> mayUploadLog{};
    };

    // `baseAddress` gives the service base address at the moment of each request ("" for the
    // in-process service). The client must outlive this object.
    AssistantRequests(HttpClient& client, std::function<std::string()> baseAddress, Hooks hooks);
    ~AssistantRequests();
    AssistantRequests(const AssistantRequests&) = delete;
    AssistantRequests& operator=(const AssistantRequests&) = delete;

    // Sends `text`, trimmed, with the live design; text of only white space sends nothing and
    // shows nothing. Returns at once: the reply is handled when it arrives, replies in the order
    // they arrive, and the live design may change meanwhile. True when a request went out.
    bool send(std::string_view text);

    // Requests sent whose handling (upload included) has not finished.
    int pending() const { return pending_; }

  private:
    void handleReply(const std::string& prompt, const ShedConfig& before, const HttpReply& reply);
    void fail(const std::string& prompt, const std::string& message);
    void upload(const Json& record);
    void finished();

    HttpClient& client_;
    std::function<std::string()> baseAddress_;
    Hooks hooks_;
    int pending_ = 0;
    // Replies arriving after this object is gone find the flag false and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Milliseconds since the epoch as ISO 8601 text in UTC with milliseconds ("2026-12-15T18:00:00.000Z").
std::string isoTimestamp(std::chrono::system_clock::time_point time);

// The `changes` of a conversation record: every key of either design whose JSON text differs,
// as {"before", "after"}, in the order of `before` followed by the keys only `after` has. A side
// where the design has no such key is left out, as the record's readers expect of a missing value.
Json designChanges(const ShedConfig& before, const ShedConfig& after);

} // namespace tc
