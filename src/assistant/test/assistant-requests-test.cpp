// One request to the parser through a fake network: what is sent, the status texts and the send
// button, the change of the design with its undo step, the conversation log, the usage event and
// the log upload, and every way a request fails.
#include "assistant-requests.h"

#include "fake-http-client.h"
#include "json-text.h"
#include "log.h"
#include "undo-manager.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// Gives the word that starts a status entry in `seen`, so one text comparison checks tone and
// message together. The return after the switch serves a value outside the three tones.
const char* toneName(AssistantTone tone) {
    switch (tone) {
    case AssistantTone::neutral:
        return "neutral";
    case AssistantTone::success:
        return "green";
    case AssistantTone::error:
        return "red";
    }
    return "?";
}

// The hooks for status, button, applied and events, and the edit hook, write into the one list
// `seen`, so a single comparison proves the order between them. `assistant` is declared last
// because its hooks capture this object and it works through `network`: it is built after the
// members it uses and destroyed before them.
struct AssistantRequestsTest : ::testing::Test {
    test::FakeHttpClient network;
    ShedConfig design = mergeConfig(Json{{"WIDTH", 10}});
    UndoManager undo;
    std::vector<std::string> seen; // status, button, applied and events, in order
    std::vector<std::string> logged;
    bool refuseEdits = false;
    // The hook reads this when the assistant asks, so a test can switch it between two requests of
    // the same assistant.
    bool shareUsage = true;
    AssistantRequests assistant{
        network, [] { return std::string(); },
        AssistantRequests::Hooks{
            .design = [this]() -> const ShedConfig& { return design; },
            .edit =
                [this](const std::function<void(ShedConfig&)>& change) {
                    if (refuseEdits) return false;
                    seen.push_back("dirty");
                    // The snapshot comes before the change; taken after it, undo would return the
                    // design already changed.
                    undo.snapshot(design);
                    change(design);
                    return true;
                },
            .showStatus =
                [this](const std::string& text, AssistantTone tone) {
                    seen.push_back(std::string(toneName(tone)) + " " + text);
                },
            .setSendEnabled = [this](bool on) { seen.push_back(on ? "enabled" : "disabled"); },
            .applied = [this] { seen.push_back("applied"); },
            .track =
                [this](std::string_view event, const Json& properties) {
                    seen.push_back(std::string(event) + " " + toJsonText(properties));
                },
            .log = [this](const std::string& text) { logged.push_back(text); },
            .now =
                [] {
                    // A fixed clock makes the record's time predictable: these milliseconds are
                    // 2026-12-15T18:00:00.042Z.
                    return std::chrono::system_clock::time_point(std::chrono::milliseconds(1797357600042));
                },
            .mayUploadLog = [this] { return shareUsage; },
        }};

    // Hands over the entries and leaves the list empty, so each comparison covers just what
    // happened since the previous call.
    std::vector<std::string> takeSeen() { return std::exchange(seen, {}); }
};

TEST_F(AssistantRequestsTest, TextOfOnlySpaceSendsNothingAndShowsNothing) {
    // Blank text is refused with false before any hook runs: no "Thinking..." appears and the
    // button is not disabled.
    for (const char* text : {"", "   ", " \n\t "}) EXPECT_FALSE(assistant.send(text));
    EXPECT_TRUE(network.sent().empty());
    EXPECT_TRUE(seen.empty());
}

// Follows one request through both of its round trips. The parser's reply changes the design, logs
// the record and starts the upload; the answer to the upload then ends the request and enables the
// button.
TEST_F(AssistantRequestsTest, AnAppliedReplyChangesTheDesignOnceLogsUploadsAndThenEnablesTheButton) {
    // The spaces and the line break around the text are trimmed, as the request body and the
    // logged prompt show below.
    ASSERT_TRUE(assistant.send("  make it 12 wide \n"));
    EXPECT_EQ(takeSeen(), (std::vector<std::string>{"neutral Thinking...", "disabled"}));
    // A copy, because `design` itself changes twice before config_before is compared.
    const ShedConfig before = design;
    const JsonRequest& sent = std::get<JsonRequest>(network.sent().at(0));
    EXPECT_EQ(sent.baseAddress + sent.path, "/api/rezuzezivida/parse");
    EXPECT_EQ(sent.body, toJsonText(Json{{"request", "make it 12 wide"}, {"current_config", before}}));
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].name + ": " + sent.headers[0].value, "Content-Type: application/json");

    // The design moves on while the request is out: the undo step holds the design of the reply's
    // moment, the log record the one the request went out with.
    design["STUD_SPACING"] = 24;
    // Differs from `before` by the stud spacing, 24 instead of 16. That value was written straight
    // into the design, past the edit hook, so it made no undo step of its own, and one undo at the
    // end leaves nothing more to undo.
    const ShedConfig atReply = design;
    network.reply(
        {200, R"({"config":{"WIDTH":12,"TRIM_COLOR":"#123456"},"explanation":"Set the width to 12 ft."})",
         ""});
    // A key only one side has is left out of that side.
    const std::string changes =
        R"({"WIDTH":{"before":10,"after":12},"STUD_SPACING":{"before":16,"after":24},"TRIM_COLOR":{"after":"#123456"}})";
    // The edit comes first, then the status, the applied hook and the usage event. There is no
    // "enabled" yet, since the upload is still out. The changes compare the design sent with the
    // design after the reply, which is why the stud spacing is listed although the reply never
    // mentions it.
    EXPECT_EQ(
        takeSeen(),
        (std::vector<std::string>{
            "dirty", "green Set the width to 12 ft.", "applied",
            R"(ai_conversation {"prompt":"make it 12 wide","response":"Set the width to 12 ft.","config_changes":)" +
                changes + R"(,"success":true})"}));
    EXPECT_EQ(design["WIDTH"], 12);

    ASSERT_EQ(logged.size(), 1u);
    const std::string prefix = "AI Debug: ";
    ASSERT_EQ(logged[0].substr(0, prefix.size()), prefix);
    const Json record = Json::parse(logged[0].substr(prefix.size()));
    // Parsing the record and writing it again must give the same text, which fixes the indent of
    // two as well as the content.
    EXPECT_EQ(logged[0].substr(prefix.size()), toJsonText(record, 2));
    EXPECT_EQ(record["timestamp"], "2026-12-15T18:00:00.042Z");
    EXPECT_EQ(record["prompt"], "make it 12 wide");
    // Holds the reply's config alone; the explanation has a field of its own.
    EXPECT_EQ(toJsonText(record["ai_response"]), R"({"WIDTH":12,"TRIM_COLOR":"#123456"})");
    EXPECT_EQ(record["explanation"], "Set the width to 12 ft.");
    EXPECT_EQ(toJsonText(record["config_before"]), toJsonText(before));
    EXPECT_EQ(toJsonText(record["config_after"]), toJsonText(design));
    EXPECT_EQ(toJsonText(record["changes"]), changes);

    // The upload goes out and the button waits for it, whatever its outcome.
    ASSERT_EQ(network.sent().size(), 2u);
    const MultipartRequest& upload = std::get<MultipartRequest>(network.sent().at(1));
    EXPECT_EQ(upload.baseAddress + upload.path, "/api/tc/debug-screenshot");
    std::vector<std::string> parts;
    // Flattens each part to "name bytes", with "file" and the content type in between when it has
    // a file name. The image part has no bytes, so its text ends in a space.
    for (const MultipartPart& part : upload.parts)
        parts.push_back(part.name + (part.filename ? " file " + part.contentType : "") + " " + part.bytes);
    EXPECT_EQ(parts, (std::vector<std::string>{"config " + toJsonText(record), "description ai-log",
                                               "view ai", "camera {}", "image file image/png "}));
    // The upload counts as part of its request: the request stays pending until the upload is
    // answered.
    EXPECT_EQ(assistant.pending(), 1);
    std::vector<std::string> rejections;
    {
        // `watch` lives in this inner block, so it listens just while the upload fails and is gone
        // before `rejections`, which its callback writes to.
        LogSubscription watch = subscribeLog([&rejections](const LogEntry& entry) {
            if (entry.level == LogLevel::Rejection) rejections.push_back(entry.message);
        });
        // Status 0 stands for a request that got no HTTP answer; the third field then carries the
        // reason.
        network.reply({0, "", "Connection refused"});
    }
    EXPECT_EQ(takeSeen(), (std::vector<std::string>{"enabled"}));
    // Nobody is shown the failed upload, so it is kept where issue reports quote it.
    EXPECT_EQ(rejections, (std::vector<std::string>{
                              "[assistant] Uploading the conversation log failed: Connection refused"}));
    EXPECT_EQ(assistant.pending(), 0);

    // One undo returns to the design as it was when the reply came.
    std::optional<ShedConfig> undone = undo.undo(design);
    ASSERT_TRUE(undone);
    EXPECT_EQ(toJsonText(*undone), toJsonText(atReply));
    EXPECT_FALSE(undo.canUndo());
}

// Here the usage event comes before the status, the reverse of a successful reply. "error":true
// marks requests that failed, while a 200 reply without usable changes has just "success":false. A
// detail is shown if it is text; otherwise the status code is, as in "Server error 422".
TEST_F(AssistantRequestsTest, RepliesWithoutChangesAndFailuresLeaveTheDesignAlone) {
    const struct {
        const char* what;
        HttpReply reply;
        std::string status;
        std::string event;
    } cases[] = {
        {"empty config",
         {200, R"({"config":{},"explanation":""})", ""},
         "red Could not interpret that. Try being more specific.",
         R"({"prompt":"hello","response":"No config changes","success":false})"},
        {"no config, with an explanation",
         {200, R"({"explanation":"I did not catch a size."})", ""},
         "red I did not catch a size.",
         R"({"prompt":"hello","response":"I did not catch a size.","success":false})"},
        {"config that is not an object",
         {200, R"({"config":[1]})", ""},
         "red Could not interpret that. Try being more specific.",
         R"({"prompt":"hello","response":"No config changes","success":false})"},
        {"server error with detail",
         {500, R"({"detail":"parser down"})", ""},
         "red parser down",
         R"({"prompt":"hello","response":"parser down","success":false,"error":true})"},
        {"server error without detail",
         {500, "<html>oops</html>", ""},
         "red Server error 500",
         R"({"prompt":"hello","response":"Server error 500","success":false,"error":true})"},
        {"detail that is not text",
         {422, R"({"detail":[{"msg":"bad"}]})", ""},
         "red Server error 422",
         R"({"prompt":"hello","response":"Server error 422","success":false,"error":true})"},
        {"no connection",
         {0, "", "Connection refused"},
         "red Connection refused",
         R"({"prompt":"hello","response":"Connection refused","success":false,"error":true})"},
    };
    // The cases share one design, so a change slipping through in one of them would also show in
    // those after it.
    const std::string untouched = toJsonText(design);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assistant.send("hello");
        // Drops the "Thinking..." and "disabled" entries of the send, which another test checks.
        takeSeen();
        network.reply(c.reply);
        EXPECT_EQ(takeSeen(), (std::vector<std::string>{"ai_conversation " + c.event, c.status, "enabled"}));
        EXPECT_EQ(toJsonText(design), untouched);
        EXPECT_FALSE(undo.canUndo());
        EXPECT_TRUE(logged.empty());
        EXPECT_EQ(network.sent().size(), 1u) << "no upload";
        // Assigning a new client into the same object keeps the assistant's connection to it and
        // empties the list of sent requests, so each case can expect exactly one.
        network = test::FakeHttpClient();
    }
}

// An opening that found no room was not added, whatever the explanation says: the status says so
// in red, and whether the rest of the reply changed the design.
TEST_F(AssistantRequestsTest, OpeningsWithoutRoomAreToldInsteadOfASuccess) {
    // In the first case the door is the whole reply, so nothing was done. In the second the width
    // of 12 is still applied while the window, 500 wide, is not, and the status adds that the rest
    // was done. The walls are told as the user sees them: south is the front, east the right.
    const struct {
        const char* reply;
        const char* status;
    } cases[] = {
        {R"({"config":{"DOORS":{"mode":"add","items":[{"wall":"south","type":"double","width":96}]}},
             "explanation":"Added a double door on the front wall."})",
         "red No room for a double door on the front wall."},
        {R"({"config":{"WIDTH":12,"WINDOWS":{"mode":"add","items":[{"wall":"east","width":500}]}},
             "explanation":"Set the width to 12' and added a window on the right wall."})",
         "red No room for a window on the right wall. The rest was done."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Starts each case from the same design, so the second does not depend on what the first
        // left.
        design = mergeConfig(Json{{"WIDTH", 10}});
        assistant.send("hello");
        takeSeen();
        network.reply({200, c.reply, ""});
        const std::vector<std::string> shown = takeSeen();
        ASSERT_GE(shown.size(), 2u);
        // The status is the second entry whether an edit came first, as in a successful reply, or
        // the usage event did, as in a failed one.
        EXPECT_EQ(shown[1], c.status);
        network.reply({200, "{}", ""}); // the upload
    }
}

TEST_F(AssistantRequestsTest, AReplyThatIsNotJsonShowsItsParseError) {
    assistant.send("hello");
    takeSeen();
    network.reply({200, "not json", ""});
    const std::vector<std::string> shown = takeSeen();
    // Stops the test here if entries are missing, since the lines below index into the list.
    ASSERT_EQ(shown.size(), 3u);
    // Looks for the start of the JSON library's message and leaves its exact wording open.
    EXPECT_NE(shown[1].find("red [json.exception.parse_error"), std::string::npos) << shown[1];
    EXPECT_EQ(shown[2], "enabled");
    EXPECT_EQ(design["WIDTH"], 10);
}

// Both requests are out before either reply, so the second still carries the width of 10. The
// first reply also starts a log upload, but that was sent after "second"; the final width of 14
// shows that the next reply went to the second request and not to the upload.
TEST_F(AssistantRequestsTest, RepliesAreAppliedInTheOrderTheyArrive) {
    assistant.send("first");
    assistant.send("second");
    EXPECT_EQ(assistant.pending(), 2);
    network.reply({200, R"({"config":{"WIDTH":12}})", ""});
    network.reply({200, R"({"config":{"WIDTH":14}})", ""});
    EXPECT_EQ(design["WIDTH"], 14);
    EXPECT_EQ(std::get<JsonRequest>(network.sent().at(1)).body,
              toJsonText(Json{{"request", "second"}, {"current_config", mergeConfig(Json{{"WIDTH", 10}})}}));
}

// The conversation log holds the prompt and the whole design: with usage kept on the machine it
// is still logged locally but never uploaded, and the request ends at once.
TEST_F(AssistantRequestsTest, TheConversationLogIsUploadedOnlyWhileUsageMayBeShared) {
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share ? "may share" : "kept on the machine");
        shareUsage = share;
        // A fresh client makes the count of sent requests start at zero in each round. The design
        // is not reset: in the second round it is already 12 wide, and the reply is logged and
        // uploaded all the same.
        network = test::FakeHttpClient();
        logged.clear();
        assistant.send("make it 12 wide");
        network.reply({200, R"({"config":{"WIDTH":12}})", ""});
        EXPECT_EQ(logged.size(), 1u);
        EXPECT_EQ(network.sent().size(), share ? 2u : 1u);
        EXPECT_EQ(assistant.pending(), share ? 1 : 0);
        // Kept on the machine, the button comes back at once; else once the upload has ended.
        const std::string last = takeSeen().back();
        // rfind with position 0 finds the text only at the very start, so this asks whether the
        // last entry begins with it.
        EXPECT_EQ(last.rfind(share ? "ai_conversation" : "enabled", 0), 0u) << last;
        if (share) network.reply({200, R"({"path":"screenshots/x.png"})", ""});
        EXPECT_EQ(assistant.pending(), 0);
    }
}

// The unit system goes with the request when the workspace gives one, so "width 3" can mean metres.
TEST(AssistantUnits, TheUnitSystemIsSentWhenKnown) {
    for (const char* units : {"", "ft", "m"}) {
        test::FakeHttpClient network;
        ShedConfig design = DEFAULTS;
        // Sets just the design hook, so this also shows that a request can be sent with the status
        // and button hooks left empty.
        AssistantRequests::Hooks hooks{.design = [&design]() -> const ShedConfig& { return design; }};
        // For "" the hook stays unset, which is the case where the request has no "units" key at
        // all.
        if (*units) hooks.units = [units] { return std::string(units); };
        AssistantRequests assistant(
            network, [] { return std::string(); }, std::move(hooks));
        assistant.send("width 3");
        Json expected = {{"request", "width 3"}, {"current_config", design}};
        // Added last because the bodies are compared as text, where the order of the keys counts.
        if (*units) expected["units"] = units;
        EXPECT_EQ(std::get<JsonRequest>(network.sent().at(0)).body, toJsonText(expected)) << units;
    }
}

TEST(AssistantTimestamp, IsoTextInUtcWithMilliseconds) {
    using namespace std::chrono;
    EXPECT_EQ(isoTimestamp(system_clock::time_point(milliseconds(0))), "1970-01-01T00:00:00.000Z");
    // The last millisecond of the first second of a leap day: 2000 is divisible by 400, so it has
    // a 29 February. The milliseconds keep three digits, as the 000 above shows.
    EXPECT_EQ(isoTimestamp(system_clock::time_point(milliseconds(951782400999))), "2000-02-29T00:00:00.999Z");
}

} // namespace
} // namespace tc
