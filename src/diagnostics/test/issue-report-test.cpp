// Issue reports: the system summary, the body and request of a report, reading the service's
// answers, the bug-report page and the flag's form.
#include "flag-request.h"
#include "issue-report.h"
#include "json-text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::Not;

// Fixed values, so SUMMARY below can be compared character by character; a change to one needs the
// matching change to the other. WIDTH stands before DEPTH, which is not alphabetical, so the
// summary also shows that the config keeps the order it was built in.
SystemFacts fixedFacts() {
    return {.platform = "linux",
            .agent = "tavish-corrow/1.0 (Debian GNU/Linux 12; x86_64)",
            .gpu = "llvmpipe (LLVM 15.0.6, 256 bits)",
            .screenWidth = 1920,
            .screenHeight = 1080,
            .pixelRatio = 1.5,
            .viewportWidth = 1400,
            .viewportHeight = 900,
            .rendererName = "tc-gl-renderer",
            .rendererRevision = 1,
            .config = Json{{"WIDTH", 10}, {"DEPTH", 16}}};
}

// Two entries one second apart from 2025-01-31T12:00:00Z.
void logTwoEntries(LogBuffer& log) {
    // Appended straight to the buffer and not through logMessage, so the bracketed source has to
    // be part of the text here.
    log.append("warn", "[network] slow");
    // The same shape that recordException writes, "what at source:line".
    log.append("exception", "boom at app.cpp:7");
}

// Every clock made here counts from its own zero, one second per reading: the first reading is
// 1738324800, which is 2025-01-31T12:00:00Z, the second 12:00:01. A test with a fresh clock
// therefore gets the same times whatever ran before it.
LogBuffer::Clock secondsClock() {
    return [tick = 0]() mutable {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1738324800 + tick++));
    };
}

// Repeats a whole piece of text, which the fill constructor of std::string can't do for characters
// of more than one byte. `times` counts copies, not bytes: 5,000 copies of "é×" are 10,000
// characters in 20,000 bytes.
std::string repeatedText(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// What collectSystemInfo must make of fixedFacts. The config is the last part, indented by two
// spaces and without a line break after it, so texts built around SUMMARY add their own.
constexpr const char* SUMMARY = "Platform: linux\n"
                                "UA: tavish-corrow/1.0 (Debian GNU/Linux 12; x86_64)\n"
                                "GPU: llvmpipe (LLVM 15.0.6, 256 bits)\n"
                                "Screen: 1920x1080 @1.5x\n"
                                "Viewport: 1400x900\n"
                                "tc-gl-renderer: r1\n"
                                "Config: {\n  \"WIDTH\": 10,\n  \"DEPTH\": 16\n}";

// What logTwoEntries leaves behind under secondsClock: the first entry at tick 0, the second at
// tick 1. Breaks stand between the entries only, none after the last.
constexpr const char* EXCERPT = "[2025-01-31T12:00:00.000Z] warn: [network] slow\n"
                                "[2025-01-31T12:00:01.000Z] exception: boom at app.cpp:7";

TEST(IssueReport, SummaryHasSevenLinesAndAnUnreadableGpuIsUnknown) {
    LogBuffer log(secondsClock());
    logTwoEntries(log);
    const SystemInfo info = collectSystemInfo(fixedFacts(), log);
    EXPECT_EQ(info.summary, SUMMARY);
    EXPECT_EQ(info.logExcerpt, EXCERPT);

    // An empty GPU text counts as unreadable. The line breaks on both sides in the check pin the
    // whole line, so nothing else may stand on it.
    SystemFacts noGpu = fixedFacts();
    noGpu.gpu.clear();
    EXPECT_THAT(collectSystemInfo(noGpu, log).summary, HasSubstr("\nGPU: unknown\n"));
}

TEST(IssueReport, DebugInfoShowsNoneForAnEmptyLog) {
    // The default clock will do here, since a buffer without entries puts no time in the text.
    const SystemInfo empty = collectSystemInfo(fixedFacts(), LogBuffer());
    EXPECT_EQ(debugInfoText(empty), std::string(SUMMARY) + "\n── Console Logs ──\n(none)");
    // With entries the excerpt takes the place of "(none)" under the same heading.
    EXPECT_EQ(debugInfoText({SUMMARY, EXCERPT}), std::string(SUMMARY) + "\n── Console Logs ──\n" + EXCERPT);
}

TEST(IssueReport, BodiesAreBuiltPartByPart) {
    const std::string link = "https://tc.example/?config=abc&view=envelope";
    const SystemInfo withLog{SUMMARY, EXCERPT}, withoutLog{SUMMARY, ""};
    const std::string reproduce = "## Reproduce\n[Open app in this exact state](" + link + ")";
    const std::string environment = std::string("## Environment\n```\n") + SUMMARY + "\n```";
    // The heading is fixed text: it says 50 even though EXCERPT holds only two entries.
    const std::string logs =
        std::string("## Console Logs\n<details><summary>Last 50 log entries</summary>\n\n```\n") + EXCERPT +
        "\n```\n</details>";
    struct Case {
        IssueType type;
        std::string description;
        SystemInfo info;
        std::string body;
    };
    // An empty description drops its whole section, heading included, and an empty excerpt drops
    // the log section. A feature request carries the description alone, without link, environment
    // or logs even when a log is at hand, so one without a description has an empty body.
    const Case cases[] = {
        {IssueType::bug, "Roof floats", withLog,
         "## Description\nRoof floats\n" + reproduce + "\n" + environment + "\n" + logs},
        {IssueType::bug, "", withoutLog, reproduce + "\n" + environment},
        {IssueType::feature, "Add a loft", withLog, "## Description\nAdd a loft"},
        {IssueType::feature, "", withLog, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(issueBody(c.type, c.description, link, c.info), c.body);
}

// Counts the bytes that start a character. UTF-8 continuation bytes have the form 10xxxxxx, which
// the mask 0xC0 turns into 0x80, so they are passed over: "é×" is the bytes C3 A9 C3 97 and counts
// as 2.
std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Walks from lead byte to lead byte. The high bits of each give the length of its character:
// 0xxxxxxx is 1 byte, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4. A text cut inside a
// character breaks this walk at the cut.
bool wellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        // Length 0 means a continuation byte where a character should start, as when the front of
        // a character was cut off. Running past the end means its tail was cut off; testing this
        // first also keeps the loop below within the text.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// However much was logged and written, the body fits what the issue service takes: the newest
// entries stay whole up to a length, longer ones are cut, older ones left out, and a first line
// says so; text is never cut inside a character.
TEST(IssueReport, BodiesFitTheServicesLimitKeepingTheNewestEntries) {
    struct Case {
        const char* what;
        // The loop below logs ten more than this, numbered from 0 to entries + 9.
        std::size_t entries;
        std::string entry; // each entry's message, numbered in front
        std::size_t descriptionChars;
        const char* note; // the excerpt's first line; "" for none
        bool newestWhole;
    };
    // With 50 here, 60 entries are logged and the excerpt quotes the last 50. The notes count
    // within those: 34 left out and 16 kept make 50, so the ten that never reached the excerpt are
    // not mentioned. Entries of 6,000 characters are shortened while those of 3,900 stay whole,
    // which puts the cut between the two. In the last case the description gives way and the log
    // does not.
    const Case cases[] = {
        {"a short log stays as it is", 3, "[assistant] short", 0, "", true},
        {"sixty conversation logs of 6,000 characters", 50, std::string(6'000, 'x'), 0,
         "(34 older entries left out, 16 long entries shortened to fit the report)", false},
        {"entries just under the cut stay whole", 50, std::string(3'900, 'y'), 0,
         "(34 older entries left out to fit the report)", true},
        {"accented text is cut between characters", 50, repeatedText("é×", 5'000), 0,
         "(34 older entries left out, 16 long entries shortened to fit the report)", false},
        {"a description longer than the limit", 10, "[host] ok", 200'000, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogBuffer log(secondsClock());
        // At most 60 entries, well under LOG_BUFFER_CAPACITY, so the buffer itself drops none and
        // what is left out was left out for the report.
        for (std::size_t i = 0; i < c.entries + 10; ++i) log.append("log", std::to_string(i) + " " + c.entry);
        const SystemInfo info = collectSystemInfo(fixedFacts(), log);
        const std::string description(c.descriptionChars, 'd');
        const std::string body = issueBody(IssueType::bug, description, "https://tc.example/?config=x", info);
        // The limit counts characters, not bytes; the accented case has about twice as many bytes
        // as characters in its entries.
        EXPECT_LE(codePoints(body), MAX_ISSUE_BODY_CHARS);
        EXPECT_TRUE(wellFormedUtf8(body));
        EXPECT_THAT(body,
                    HasSubstr("## Reproduce\n[Open app in this exact state](https://tc.example/?config=x)"));
        EXPECT_THAT(body, HasSubstr(SUMMARY));
        const std::string logs = "<details><summary>Last 50 log entries</summary>\n\n```\n";
        const std::size_t at = body.find(logs);
        // Stops the test here, because the position is used for substr next and npos would make
        // that meaningless.
        ASSERT_NE(at, std::string::npos);
        // Runs to the end of the body, so the closing fence and the details tag are still in it
        // after the last entry.
        const std::string excerpt = body.substr(at + logs.size());
        if (*c.note) {
            EXPECT_EQ(excerpt.substr(0, excerpt.find('\n')), c.note);
        } else {
            // rfind from position 0 can match only at the very start. An entry starts with the "["
            // of its time, a note with "(".
            EXPECT_EQ(excerpt.rfind("[", 0), 0u) << "no note";
        }
        // The newest entry is the last, whole or cut.
        const std::string newest = "log: " + std::to_string(c.entries + 9) + " ";
        ASSERT_THAT(excerpt, HasSubstr(newest));
        // The space that ends `newest` completes the number, so the match can't be a longer number
        // with the same first digits. Searching from the back finds the last entry.
        const std::string last = excerpt.substr(excerpt.rfind(newest));
        // Compares two truths: the cut mark is missing exactly when the entry should be whole.
        // `last` starts at the newest entry, so the mark a shortened description leaves further up
        // doesn't count here.
        EXPECT_EQ(last.find("cut to fit the report]") == std::string::npos, c.newestWhole)
            << last.substr(0, 80);
        if (c.descriptionChars > 0) {
            // The mark ends right before the next heading, so the cut falls on the description and
            // the sections after it survive.
            EXPECT_THAT(body, HasSubstr(" characters, cut to fit the report]\n## Reproduce"));
        }
    }
}

TEST(IssueReport, RequestCarriesPrefixedTitleAndLabelsAndNoSecret) {
    const JsonRequest bug = issueRequest("https://svc.example", IssueType::bug, "Roof floats", "",
                                         "https://tc.example/?config=x", {SUMMARY, ""});
    EXPECT_EQ(bug.baseAddress, "https://svc.example");
    EXPECT_EQ(bug.path, "/api/tc/issues");
    // Parsed rather than compared as text, so the order of the keys and the spacing are free to
    // change.
    const Json body = Json::parse(bug.body);
    EXPECT_EQ(body["title"], "[Tavish Corrow Bug] Roof floats");
    EXPECT_EQ(body["labels"], Json::array({"quillfen", "bug"}));
    EXPECT_THAT(body["body"].get<std::string>(), HasSubstr("(https://tc.example/?config=x)"));
    // Nothing but what the user and the summary say: no credentials travel with a report.
    for (const HttpHeader& header : bug.headers) EXPECT_NE(header.name, "Authorization");
    EXPECT_THAT(bug.body, Not(HasSubstr("token")));

    // An excerpt is passed in on purpose: the empty body below shows that it stays out of a
    // feature request.
    const JsonRequest feature = issueRequest("", IssueType::feature, "Loft", "", "link", {SUMMARY, EXCERPT});
    const Json featureBody = Json::parse(feature.body);
    EXPECT_EQ(featureBody["title"], "[Tavish Corrow Feature] Loft");
    EXPECT_EQ(featureBody["body"], "");
    EXPECT_EQ(featureBody["labels"], Json::array({"quillfen", "enhancement"}));
}

TEST(IssueReport, AnswersReadAsFiledOrAsTheMessageToShow) {
    struct Case {
        HttpReply reply;
        bool filed;
        std::string number, url, message;
    };
    // Being filed takes both a success status and a JSON answer; the number arrives as a JSON
    // number and is kept as text. On failure the service's "detail" is shown if there is one,
    // otherwise the status. Status 0 stands for no answer at all, and then the transport's own
    // error text is shown.
    const Case cases[] = {
        {{201, R"({"url":"https://tracker.example/7","number":7})", ""},
         true,
         "7",
         "https://tracker.example/7",
         ""},
        {{500, "Internal error", ""}, false, "", "", "Server error 500"},
        {{400, R"({"detail":"title is required"})", ""}, false, "", "", "title is required"},
        {{503, R"({"other":1})", ""}, false, "", "", "Server error 503"},
        {{200, "<html>", ""}, false, "", "", "the service's answer is not JSON"},
        {{0, "", "Connection refused"}, false, "", "", "Connection refused"},
    };
    for (const Case& c : cases) {
        const IssueOutcome outcome = readIssueReply(c.reply);
        EXPECT_EQ(outcome.filed, c.filed) << c.reply.body;
        EXPECT_EQ(outcome.number, c.number) << c.reply.body;
        EXPECT_EQ(outcome.url, c.url) << c.reply.body;
        EXPECT_EQ(outcome.message, c.message) << c.reply.body;
    }
}

TEST(IssueReport, OnlyHttpAndHttpsAddressesGoToTheBrowser) {
    // The scheme is matched without regard to case and needs something after "://". Relative paths
    // and all other schemes listed here are refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://tracker.example/1", true},
        {"HTTP://tracker.example", true},
        {"/issues/3", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [address, browser] : cases) EXPECT_EQ(isBrowserAddress(address), browser) << address;
}

TEST(IssueReport, BugReportPageCarriesThePercentEncodedPreparedText) {
    EXPECT_EQ(percentEncoded("Bug Report"), "Bug%20Report");
    // The punctuation here stays as it is, the same set that JavaScript's encodeURIComponent
    // leaves alone, and a space becomes %20, not "+".
    EXPECT_EQ(percentEncoded("a-_.!~*'()z 09"), "a-_.!~*'()z%2009");
    // Encoding goes byte by byte: "×" is C3 97 in UTF-8 and becomes %C3%97.
    EXPECT_EQ(percentEncoded("**x**\n#&=×"), "**x**%0A%23%26%3D%C3%97");

    const Json config{{"WIDTH", 10}};
    EXPECT_EQ(bugReportBody(config, "agent/1"),
              "**Bug Description:**\n(Describe what went wrong)\n**Steps to Reproduce:**\n1.\n2.\n3.\n"
              "**Expected Behavior:**\n\n**Config:**\n```json\n{\n  \"WIDTH\": 10\n}\n```\n\n"
              "**User Agent:** agent/1\n\n**Screenshot:** (paste from clipboard)");
    // Without a page address there is nothing to open, so the result is empty rather than a bare
    // query.
    EXPECT_EQ(bugReportAddress("", config, "agent/1"), "");
    EXPECT_EQ(bugReportAddress("https://t.example/new", config, "a"),
              "https://t.example/new?title=Bug%20Report&body=" + percentEncoded(bugReportBody(config, "a")));
    // An address that already has a query is continued with "&" instead of a second "?".
    EXPECT_THAT(bugReportAddress("https://t.example/new?labels=quillfen", config, "a"),
                testing::StartsWith("https://t.example/new?labels=quillfen&title=Bug%20Report&body="));
}

TEST(IssueReport, IssueListsReadLeniently) {
    // The bare 3 is no object and is skipped, while the entry without a number is kept with that
    // field empty, hence two results from three elements.
    const auto list =
        readIssueList(R"([{"number":1,"title":"A","created":"2026-01-01T00:00:00Z"},3,{"title":"B"}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].number, "1");
    EXPECT_EQ((*list)[0].created, "2026-01-01T00:00:00Z");
    EXPECT_EQ((*list)[1].title, "B");
    EXPECT_EQ((*list)[1].number, "");
    // Anything but a JSON array gives no list at all, which a caller can tell apart from a list
    // without entries.
    EXPECT_FALSE(readIssueList("{}"));
    EXPECT_FALSE(readIssueList("not json"));
}

TEST(FlagRequest, FormHasTheFivePartsInOrder) {
    // 0.1 + 0.2 is not exactly 0.3 as a double. The camera text below must show
    // 0.30000000000000004, so the position is written with all the digits needed to read the same
    // value back, while whole numbers get no fraction.
    const MultipartRequest request =
        debugScreenshotRequest("", "PNGBYTES", Json{{"WIDTH", 10}, {"ROOF_PITCH", 4.5}}, "framing",
                               {{0.1 + 0.2, -3, 12}, {5, 8, 0}}, "gap at the ridge");
    EXPECT_EQ(request.path, "/api/tc/debug-screenshot");
    ASSERT_EQ(request.parts.size(), 5u);
    const std::pair<const char*, std::string> expected[] = {
        {"image", "PNGBYTES"},
        {"config", R"({"WIDTH":10,"ROOF_PITCH":4.5})"},
        {"view", "framing"},
        {"camera", R"({"pos":[0.30000000000000004,-3,12],"target":[5,8,0]})"},
        {"description", "gap at the ridge"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(request.parts[i].name, expected[i].first);
        EXPECT_EQ(request.parts[i].bytes, expected[i].second);
    }
    EXPECT_EQ(request.parts[0].filename, "debug_screenshot.png");
    EXPECT_EQ(request.parts[0].contentType, "image/png");
    // Only a part sent as a file has a filename; the config part is a plain form field.
    EXPECT_FALSE(request.parts[1].filename);
}

TEST(FlagRequest, AnswersThatAreJsonAreSaved) {
    struct Case {
        HttpReply reply;
        bool saved;
        std::string path;
    };
    // A JSON answer counts as saved only with a success status: the 500 with a readable detail
    // does not. The path is optional, so an empty object still means saved.
    const Case cases[] = {
        {{200, R"({"path":"screenshots/a.png"})", ""}, true, "screenshots/a.png"},
        {{200, R"({})", ""}, true, ""},
        {{200, "nope", ""}, false, ""},
        {{500, R"({"detail":"disk full"})", ""}, false, ""},
        {{0, "", "Host not found"}, false, ""},
    };
    for (const Case& c : cases) {
        const FlagOutcome outcome = readFlagReply(c.reply);
        EXPECT_EQ(outcome.saved, c.saved) << c.reply.body;
        EXPECT_EQ(outcome.path, c.path) << c.reply.body;
        // The error text is empty exactly when the screenshot was saved, so a failure always has
        // something to show.
        EXPECT_EQ(outcome.error.empty(), c.saved) << c.reply.body;
    }
}

} // namespace
} // namespace tc
