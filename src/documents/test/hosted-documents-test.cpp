// The hosted documents through a fake network: the requests sent, the button's states, the events,
// the viewer and the save dialog, and every way a request can fail.
#include "hosted-documents.h"

#include "fake-http-client.h"
#include "json-text.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The hooks write what they are given to one log, so a test can compare the order of different
// kinds of event. They read the fields below when called, which lets a test change an outcome
// between requests.
struct HostedDocumentsTest : ::testing::Test {
    test::FakeHttpClient network;
    std::vector<std::string> log; // everything the hooks saw, in order
    // An empty optional plays the part of a cancelled save dialog.
    std::optional<std::string> savePath = "/tmp/m.pdf";
    // An empty string means success; other text is the reason for the failure.
    std::string openFailure, writeFailure;
    // The members above are declared first because members are built in that order, and this one
    // is handed the network and hooks that use the rest.
    HostedDocuments documents{network, [] { return std::string("http://127.0.0.1:8787"); },
                              HostedDocuments::Hooks{
                                  .track = [this](std::string_view event,
                                                  const Json& properties) {
                                      log.push_back(std::string(event) + " " + toJsonText(properties, 0));
                                  },
                                  .showGenerating = [this](bool on) { log.push_back(on ? "generating" : "ready"); },
                                  .openPdf = [this](const std::string& pdf, const std::string& name) {
                                      log.push_back("open " + name + " " + pdf);
                                      return openFailure;
                                  },
                                  .chooseSavePath = [this](const std::string& name) {
                                      log.push_back("choose " + name);
                                      return savePath;
                                  },
                                  .writeFile = [this](const std::string& path, const std::string& bytes) {
                                      log.push_back("write " + path + " " + bytes);
                                      return writeFailure;
                                  },
                                  .alert = [this](const std::string& message) { log.push_back("alert " + message); },
                              }};
    // Only the width is given; the depth of 16 seen in the names and events comes from the
    // defaults.
    ShedConfig design = mergeConfig(Json{{"WIDTH", 12}});

    // Needs at least one request sent, and std::get throws if the latest is of another kind.
    const JsonRequest& lastRequest() { return std::get<JsonRequest>(network.sent().back()); }
};

TEST_F(HostedDocumentsTest, TheBuildPlanIsAskedForOpenedAndTheButtonComesBack) {
    documents.getBuildPlan(design);
    // Nothing has been answered yet, so the log must hold the event and the busy state and no
    // more.
    EXPECT_EQ(log, (std::vector<std::string>{R"(build_plan_requested {"width":12,"depth":16})", "generating"}));
    const JsonRequest& sent = lastRequest();
    EXPECT_EQ(sent.baseAddress + sent.path, "http://127.0.0.1:8787/api/tc/build-plan-pdf");
    EXPECT_EQ(sent.body, toJsonText(Json{{"config", design}}, 0));
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].value, "application/json");
    // Clearing the log here separates what the reply causes from what the click caused.
    log.clear();
    network.reply({200, "%PDF-1.3", ""});
    // The generated event follows the opening, so it is recorded once the viewer has taken the
    // file, and the button comes back last.
    EXPECT_EQ(log, (std::vector<std::string>{"open 12x16_shed_build_plan.pdf %PDF-1.3",
                                             R"(build_plan_generated {"width":12,"depth":16})", "ready"}));
}

TEST_F(HostedDocumentsTest, EveryBuildPlanFailureIsAlertedAndTheButtonComesBack) {
    const struct {
        HttpReply reply;
        std::string openFailure, alert;
    } cases[] = {
        {{503, "{}", ""}, "", "alert Could not generate build plan: PDF generation failed: 503"},
        {{0, "", "Connection refused"}, "", "alert Could not generate build plan: Connection refused"},
        {{200, "%PDF", ""}, "no PDF viewer", "alert Could not generate build plan: no PDF viewer"},
    };
    for (const auto& c : cases) {
        openFailure = c.openFailure;
        documents.getBuildPlan(design);
        log.clear();
        network.reply(c.reply);
        ASSERT_FALSE(log.empty());
        // The alert comes just before the button's return. A viewer failure also leaves an "open"
        // line ahead of it, so the entries are counted from the end.
        EXPECT_EQ(log[log.size() - 2], c.alert);
        EXPECT_EQ(log.back(), "ready");
        // A plan that failed to arrive or to open must not be recorded as generated.
        for (const std::string& line : log) EXPECT_EQ(line.find("build_plan_generated"), std::string::npos);
    }
}

TEST_F(HostedDocumentsTest, TheMaterialsDocumentIsSavedWhereTheUserChoseOrTheFailureSaid) {
    const std::vector<MemberRecord> members = {{"stud", "2x4", 7.5, 12}};
    documents.downloadPdf(members, design);
    EXPECT_EQ(lastRequest().path, "/api/tc/generate-pdf");
    // The members are spelled out by hand, which fixes the names and order of their fields as well
    // as the values.
    EXPECT_EQ(lastRequest().body,
              R"({"members":[{"type":"stud","size":"2x4","length":7.5,"count":12}],"config":)" +
                  toJsonText(design, 0) + "}");
    network.reply({200, "%PDF", ""});
    // The log was not cleared after the request, so this also shows that the download records no
    // event and does not touch the build plan button.
    EXPECT_EQ(log, (std::vector<std::string>{"choose tavish-corrow-materials-12x16.pdf", "write /tmp/m.pdf %PDF"}));

    const struct {
        HttpReply reply;
        std::optional<std::string> savePath;
        std::string writeFailure, alert;
    } failures[] = {
        {{500, "", ""}, "/tmp/m.pdf", "", "alert PDF download failed: PDF generation failed"},
        {{0, "", "Host not found"}, "/tmp/m.pdf", "", "alert PDF download failed: Host not found"},
        {{200, "%PDF", ""}, std::nullopt, "", "alert PDF download failed: the save dialog was cancelled"},
        {{200, "%PDF", ""}, "/ro/m.pdf", "cannot write /ro/m.pdf: Read-only file system",
         "alert PDF download failed: cannot write /ro/m.pdf: Read-only file system"},
    };
    for (const auto& c : failures) {
        // Both outcomes are set before the request, so they are in place whenever the hooks are
        // called.
        savePath = c.savePath;
        writeFailure = c.writeFailure;
        documents.downloadPdf(members, design);
        log.clear();
        network.reply(c.reply);
        ASSERT_FALSE(log.empty());
        // The last entry alone is compared because a failed write logs its own line before the
        // alert.
        EXPECT_EQ(log.back(), c.alert);
    }
}

} // namespace
} // namespace tc
