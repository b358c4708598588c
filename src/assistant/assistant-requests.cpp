/*
 * Sends a typed request together with the current design to the parser over HTTP, and turns the
 * reply into an edit of the live design, a status text, a usage event and a log record. A request
 * runs from send through the client's callback to handleReply, and from there either to fail or on
 * to upload. Each of these paths ends in finished, which balances the count raised in send.
 * Callbacks share a liveness flag with the object, so a reply that outlasts it does not touch its
 * members.
 */
#include "assistant-requests.h"

#include "assistant-changes.h"
#include "json-text.h"
#include "log.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <utility>

namespace tc {

namespace {

constexpr std::string_view PARSE_PATH = "/api/rezuzezivida/parse";
constexpr std::string_view DEBUG_UPLOAD_PATH = "/api/tc/debug-screenshot";

// The result is a view into the caller's text, so it lives only as long as that text; send copies
// it into a string at once. "  a b " has its first kept character at 2 and its last at 4, which
// gives the 3 characters "a b".
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// A missing key, a value that is not a string and an object that is not one all give empty text,
// so callers test only for empty. The presence check must come first, because indexing a const
// object does not add a missing key.
std::string stringField(const Json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_string())
        return object[key].get<std::string>();
    return {};
}

} // namespace

std::string isoTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = std::time_t(ms / 1000);
    long millis = long(ms % 1000);
    // Division and remainder round toward zero, so a time before 1970 leaves negative
    // milliseconds. They borrow one second: -1 ms gives 0 s and -1 ms, which becomes -1 s and 999
    // ms, printed as 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

Json designChanges(const ShedConfig& before, const ShedConfig& after) {
    Json changes = Json::object();
    if (!before.is_object() || !after.is_object()) return changes;
    auto compare = [&](const std::string& key) {
        const bool inBefore = before.contains(key), inAfter = after.contains(key);
        // A key found on one side only falls through to be recorded with that side alone, even
        // when its value is null.
        if (inBefore && inAfter && toJsonText(before[key]) == toJsonText(after[key])) return;
        Json change = Json::object();
        if (inBefore) change["before"] = before[key];
        if (inAfter) change["after"] = after[key];
        changes[key] = std::move(change);
    };
    for (auto entry = before.begin(); entry != before.end(); ++entry) compare(entry.key());
    // The first pass has already compared the shared keys, so this one takes only those that are
    // new.
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (!before.contains(entry.key())) compare(entry.key());
    return changes;
}

AssistantRequests::AssistantRequests(HttpClient& client, std::function<std::string()> baseAddress,
                                     Hooks hooks)
    : client_(client), baseAddress_(std::move(baseAddress)), hooks_(std::move(hooks)) {}

// Pending callbacks hold a raw pointer to this object and their own share of the flag, which
// therefore outlives it and tells them not to use the pointer.
AssistantRequests::~AssistantRequests() {
    *alive_ = false;
}

bool AssistantRequests::send(std::string_view text) {
    const std::string prompt(trimmed(text));
    if (prompt.empty()) return false;
    // Counted before the request is posted, so the count is already right if the client answers
    // within the call.
    ++pending_;
    if (hooks_.showStatus) hooks_.showStatus("Thinking...", AssistantTone::neutral);
    if (hooks_.setSendEnabled) hooks_.setSendEnabled(false);
    // A copy, because the live design may change before the reply comes; the record needs the
    // design the parser was given.
    ShedConfig before = hooks_.design();
    JsonRequest request;
    request.baseAddress = baseAddress_ ? baseAddress_() : std::string();
    request.path = PARSE_PATH;
    Json body = {{"request", prompt}, {"current_config", before}};
    if (hooks_.units) body["units"] = hooks_.units();
    request.body = toJsonText(body, 0);
    request.headers = {{"Content-Type", "application/json"}};
    client_.postJson(std::move(request),
                     [this, alive = alive_, prompt, before = std::move(before)](HttpReply reply) {
                         if (*alive) handleReply(prompt, before, reply);
                     });
    return true;
}

void AssistantRequests::handleReply(const std::string& prompt, const ShedConfig& before,
                                    const HttpReply& reply) {
    // Status 0 stands for no HTTP reply at all, so there is no body worth parsing.
    if (reply.status == 0)
        return fail(prompt, reply.transportError.empty() ? "No reply" : reply.transportError);
    Json body;
    std::string parseError;
    // A parse error is kept, not reported yet, because a failed status takes precedence: a 502
    // with an HTML body should read "Server error 502", not a JSON syntax message. After a throw
    // the body is still null.
    try {
        body = Json::parse(reply.body);
    } catch (const std::exception& error) {
        parseError = error.what();
    }
    if (!isSuccess(reply.status)) {
        const std::string detail = parseError.empty() ? stringField(body, "detail") : std::string();
        return fail(prompt, detail.empty() ? "Server error " + std::to_string(reply.status) : detail);
    }
    if (!parseError.empty()) return fail(prompt, parseError);

    const std::string explanation = stringField(body, "explanation");
    const Json changes = body.is_object() && body.contains("config") ? body["config"] : Json();
    // Stopping here, before the edit hook, means a reply without changes leaves no undo step. It
    // is tracked as unsuccessful but without the error mark that fail adds, so the two can be told
    // apart.
    if (!changes.is_object() || changes.empty()) {
        if (hooks_.track)
            hooks_.track("ai_conversation",
                         {{"prompt", prompt},
                          {"response", explanation.empty() ? "No config changes" : explanation},
                          {"success", false}});
        if (hooks_.showStatus)
            hooks_.showStatus(explanation.empty() ? "Could not interpret that. Try being more specific."
                                                  : explanation,
                              AssistantTone::error);
        return finished();
    }

    // The workspace refuses edits while it asks about openings that no longer fit; the reply
    // then changes nothing, like any failed request.
    const std::string atReply = toJsonText(hooks_.design());
    std::vector<std::string> noRoom;
    // The lambda fills noRoom by reference, so the hook has to run it before returning. Without an
    // edit hook the request ends like a refused edit.
    const bool applied = hooks_.edit && hooks_.edit([&changes, &noRoom](ShedConfig& design) {
        noRoom = applyAssistantChanges(design, changes);
    });
    if (!applied) return fail(prompt, "The design is waiting for an answer; try again after it.");
    // Read again after the edit, so the record also shows what the workspace's rebuild did to the
    // design, and copied before the applied hook runs.
    const ShedConfig after = hooks_.design();
    if (hooks_.showStatus) {
        if (noRoom.empty()) {
            hooks_.showStatus(explanation.empty() ? "Design updated!" : explanation, AssistantTone::success);
        } else {
            // The explanation told of openings that were dropped: say what did not fit instead.
            std::string text;
            for (const std::string& note : noRoom) text += (text.empty() ? "" : " ") + note;
            // Compared with the design just before the edit, not with the one sent, so that what
            // the user changed while waiting is not counted as done by the reply.
            if (toJsonText(after) != atReply) text += " The rest was done.";
            hooks_.showStatus(text, AssistantTone::error);
        }
    }
    if (hooks_.applied) hooks_.applied();

    const std::chrono::system_clock::time_point now =
        hooks_.now ? hooks_.now() : std::chrono::system_clock::now();
    Json record = Json::object();
    record["timestamp"] = isoTimestamp(now);
    record["prompt"] = prompt;
    record["ai_response"] = changes;
    record["explanation"] = explanation;
    record["config_before"] = before;
    record["config_after"] = after;
    record["changes"] = designChanges(before, after);
    if (hooks_.log) hooks_.log("AI Debug: " + toJsonText(record, 2));
    if (hooks_.track)
        hooks_.track("ai_conversation", {{"prompt", prompt},
                                         {"response", explanation},
                                         {"config_changes", record["changes"]},
                                         {"success", true}});
    // The record holds the prompt and the whole design: it leaves the machine only for those who
    // have not asked that nothing about their use does.
    if (hooks_.mayUploadLog && !hooks_.mayUploadLog()) return finished();
    upload(record);
}

// Ends the request, finished included, so callers must return right after it; a second call to
// finished would take the count down twice.
void AssistantRequests::fail(const std::string& prompt, const std::string& message) {
    if (hooks_.track)
        hooks_.track("ai_conversation",
                     {{"prompt", prompt}, {"response", message}, {"success", false}, {"error", true}});
    if (hooks_.showStatus) hooks_.showStatus(message, AssistantTone::error);
    finished();
}

void AssistantRequests::upload(const Json& record) {
    MultipartRequest request;
    request.baseAddress = baseAddress_ ? baseAddress_() : std::string();
    request.path = DEBUG_UPLOAD_PATH;
    request.parts = {
        {.name = "config", .bytes = toJsonText(record, 0)},
        {.name = "description", .bytes = "ai-log"},
        {.name = "view", .bytes = "ai"},
        {.name = "camera", .bytes = "{}"},
        {.name = "image", .filename = "ai-log.png", .contentType = "image/png"},
    };
    // The upload only feeds the developer's log: its outcome is never shown to the user, so a
    // failure goes to the log as a rejection, where issue reports quote it.
    client_.postMultipart(std::move(request), [this, alive = alive_](HttpReply reply) {
        // Logging uses no member, so it comes before the liveness check and a failed upload is
        // reported even when the object is gone.
        if (!isSuccess(reply.status)) {
            const std::string why =
                reply.status == 0 ? reply.transportError : "status " + std::to_string(reply.status);
            logMessage("assistant", "Uploading the conversation log failed: " + why, LogLevel::Rejection);
        }
        // Runs whatever the outcome, since a failed upload must still release the request; until
        // then it counts as pending.
        if (*alive) finished();
    });
}

// Must run once for each request sent, as the last step of its path.
void AssistantRequests::finished() {
    --pending_;
    if (hooks_.setSendEnabled) hooks_.setSendEnabled(true);
}

} // namespace tc
