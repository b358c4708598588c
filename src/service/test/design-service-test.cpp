// The design service's endpoints through handle(): what each answers to good and bad requests,
// and that nothing a client sends escapes the data folder, reaches SQL as code or crashes it.
#include "design-request-parser.h"
#include "design-service.h"
#include "fake-documents.h"
#include "json-text.h"
#include "record-reader.h"
#include "temp-folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace tc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Leaves `multipart` false and the query empty; tests that need either set it on the returned
// request.
ServiceRequest post(std::string path, std::string body) {
    return {.method = "POST", .path = std::move(path), .body = std::move(body)};
}

ServiceRequest get(std::string path) {
    return {.method = "GET", .path = std::move(path)};
}

// The body stays empty, as a form arrives already split into parts. The path is the screenshot
// endpoint's; a test aiming a form elsewhere overwrites it.
ServiceRequest upload(std::vector<MultipartPart> parts) {
    return {
        .method = "POST", .path = "/api/tc/debug-screenshot", .multipart = true, .parts = std::move(parts)};
}

// The reply body as JSON; a reply that is not JSON fails the test.
Json replyJson(const ServiceReply& reply) {
    // EXPECT rather than ASSERT, because ASSERT macros work only in functions returning void. The
    // test goes on with whatever value the failed read left.
    JsonRead read = readJsonText(reply.body);
    EXPECT_TRUE(read.ok()) << read.error << " in " << reply.body.substr(0, 200);
    return read.value;
}

// Gives a placeholder instead of throwing when the detail is absent or not a string, so the
// comparison in the test fails with a readable message.
std::string detailOf(const ServiceReply& reply) {
    const Json json = replyJson(reply);
    return json.is_object() && json.contains("detail") && json["detail"].is_string()
               ? json["detail"].get<std::string>()
               : "(no detail)";
}

// The length is given because the text contains zero bytes; without it the string would end at the
// first one.
const std::string PNG("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// GoogleTest builds this anew for each test, so each starts with its own folder and issue numbers
// from 1. The members depend on declaration order: the service is built last, from `data` and
// `documents`, and destroyed first.
class DesignServiceTest : public testing::Test {
  protected:
    test::TempFolder folder;
    std::filesystem::path data = folder.path() / "data";
    // Shared with the service, so a test can make the fake fail, or read what it was handed, after
    // the service has been built.
    std::shared_ptr<test::FakeDocuments> documents = std::make_shared<test::FakeDocuments>();
    DesignService service{{.dataDir = data, .documents = documents}};
};

// Sends every case to the same service. None of them files an issue, which is why /issues/1 stays
// unknown throughout.
TEST_F(DesignServiceTest, RefusesBadRequestsSayingWhatIsWrong) {
    struct Case {
        ServiceRequest request;
        int status;
        std::string detail; // the start of the reply's detail
    };
    // 301 characters, one more than the title may have.
    const std::string longTitle = R"({"title":")" + std::string(301, 'x') + R"("})";
    ServiceRequest multipartParse = post("/api/rezuzezivida/parse", "");
    multipartParse.multipart = true;
    // An unknown path gives 404, while a known path with the wrong method gives 405. Unreadable or
    // ill-typed input gives 400. A well-formed design that would take too much work gives 422,
    // e.g. 61,526 framing pieces against a budget of 20,000.
    const Case cases[] = {
        {get("/"), 404, "not found"},
        {post("/api/tc/unknown", "{}"), 404, "not found"},
        {get("/api/tc/issues/1"), 404, "not found"},
        {get("/api/tc/build-plan-pdf"), 405, "method not allowed"},
        {get("/api/rezuzezivida/parse"), 405, "method not allowed"},
        {{.method = "DELETE", .path = "/api/tc/issues"}, 405, "method not allowed"},
        {post("/issues/1", "{}"), 405, "method not allowed"},
        {post("/api/rezuzezivida/parse", "make it wider"), 400, "the body is not JSON"},
        {post("/api/rezuzezivida/parse", ""), 400, "the body is not JSON: empty"},
        {post("/api/rezuzezivida/parse", R"({"request": "x"} trailing)"), 400, "the body is not JSON"},
        {post("/api/rezuzezivida/parse", std::string(100'000, '[') + std::string(100'000, ']')), 400,
         "the body is not JSON: nested deeper than 64 levels"},
        {post("/api/rezuzezivida/parse", "[1]"), 400, "the body must be a JSON object"},
        {multipartParse, 400, "the body must be JSON, not a multipart form"},
        {post("/api/rezuzezivida/parse", "{}"), 400, R"(missing field "request")"},
        {post("/api/rezuzezivida/parse", R"({"request": 5, "current_config": {}})"), 400,
         R"("request" must be a string)"},
        {post("/api/rezuzezivida/parse", R"({"request": "x"})"), 400, R"(missing field "current_config")"},
        {post("/api/rezuzezivida/parse", R"({"request": "x", "current_config": []})"), 400,
         R"("current_config" must be an object)"},
        {post("/api/tc/build-plan-pdf", "{}"), 400, R"(missing field "config")"},
        {post("/api/tc/build-plan-pdf", R"({"config": null})"), 400, R"("config" must be an object)"},
        {post("/api/tc/build-plan-pdf", R"({"config": {"ROOF_PITCH": 1000, "WIDTH": 1000}})"), 422,
         "the design has 2,047,123 saw cuts, more than the 20,000 of the work budget"},
        {post("/api/tc/build-plan-pdf",
              R"({"config": {"WIDTH": 1000, "DEPTH": 1000, "STUD_SPACING": 1, "RAFTER_SPACING": 1}})"),
         422, "the design has 61,526 framing pieces, more than the 20,000 of the work budget"},
        {post("/api/tc/generate-pdf", R"({"config": {}})"), 400, R"(missing field "members")"},
        {post("/api/tc/generate-pdf", R"({"members": [], "config": "{}"})"), 400,
         R"("config" must be an object)"},
        {post("/api/tc/generate-pdf", R"({"members": [{"type": "stud"}], "config": {}})"), 400,
         R"(members[0] has no "size")"},
        {post("/api/tc/issues", "{}"), 400, R"(missing field "title")"},
        {post("/api/tc/issues", R"({"title": 3})"), 400, R"("title" must be a string)"},
        {post("/api/tc/issues", R"({"title": " \n\t "})"), 400, R"("title" must not be empty)"},
        {post("/api/tc/issues", longTitle), 400, R"("title" is longer than 300 characters)"},
        {post("/api/tc/issues", R"({"title": "t", "body": 5})"), 400, R"("body" must be a string)"},
        {post("/api/tc/issues", R"({"title": "t", "labels": "bug"})"), 400,
         R"("labels" must be a list of strings)"},
        {post("/api/tc/issues", R"({"title": "t", "labels": ["bug", 1]})"), 400,
         "labels[1] must be a string"},
        {get("/issues/1"), 404, "no such issue"},
        {get("/issues/"), 404, "no such issue"},
        {get("/issues/abc"), 404, "no such issue"},
        {get("/issues/-1"), 404, "no such issue"},
        {get("/issues/0"), 404, "no such issue"},
        {get("/issues/1/x"), 404, "no such issue"},
        {get("/issues/99999999999999999999999"), 404, "no such issue"},
        {post("/api/tc/debug-screenshot", "{}"), 400, "the body must be a multipart form"},
        {upload({{.name = "description", .bytes = "no image"}}), 400, R"(missing part "image")"},
        {upload({{.name = "image", .filename = "x.png", .contentType = "image/png", .bytes = "GIF89a"}}), 400,
         R"("image" must be a PNG image)"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure. The body is cut to 80 characters, since the deeply nested
        // one is 200,000 long.
        SCOPED_TRACE(c.request.method + " " + c.request.path + " " + c.request.body.substr(0, 80));
        const ServiceReply reply = service.handle(c.request);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.contentType, "application/json");
        // Only the start is compared, so a case may leave out the reader's own reason that follows
        // "the body is not JSON".
        EXPECT_THAT(detailOf(reply), StartsWith(c.detail));
    }
    EXPECT_THAT(documents->designs, testing::IsEmpty()) << "a refused request never reaches the documents";
    // The prefix also admits the -wal and -shm files that SQLite keeps beside a database in
    // write-ahead logging mode.
    for (const std::string& entry : test::treeOf(data))
        EXPECT_THAT(entry, StartsWith("issues.db"))
            << "nothing but the database is written for refused requests";
}

TEST_F(DesignServiceTest, ParseAnswersTheParsersReplyForTheMergedCurrentDesign) {
    const Json current = {{"WIDTH", 8}, {"ROOF_PITCH", 6}};
    const ServiceReply reply = service.handle(
        post("/api/rezuzezivida/parse",
             R"({"request": "make it 12 wide", "current_config": )" + toJsonText(current) + "}"));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.contentType, "application/json");

    // The expectation comes from calling the parser directly on the merged design. The test
    // therefore checks how the endpoint connects the two, and does not break when the parser's
    // wording changes.
    const ParsedDesignRequest expected = parseDesignRequest("make it 12 wide", mergeConfig(current));
    Json expectedReply = Json::object();
    expectedReply["config"] = expected.config;
    expectedReply["explanation"] = expected.explanation;
    // Compares the text and not the parsed value, so spacing and key order count as well.
    EXPECT_EQ(reply.body, toJsonText(expectedReply)) << "written by the program's JSON writer";
    EXPECT_TRUE(replyJson(reply)["config"].is_object());
    EXPECT_TRUE(replyJson(reply)["explanation"].is_string());
}

// A number without a unit is read in the unit system the client sends, feet when it sends none.
TEST_F(DesignServiceTest, ParseReadsBareNumbersInTheUnitsSent) {
    // The same "width 5" is sent each time. In metres it becomes 5 x 3.28 = 16.4 feet; in inches
    // it would be about 0.42 feet and is raised to 4. A null unit counts as not sent.
    const struct {
        const char* units; // JSON of the field; nullptr: not sent
        const char* config;
    } cases[] = {
        {nullptr, R"({"WIDTH":5})"},     {R"("ft")", R"({"WIDTH":5})"},
        {R"("m")", R"({"WIDTH":16.4})"}, {R"("in")", R"({"WIDTH":4})"}, // 5" is below the least width
        {"null", R"({"WIDTH":5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units ? c.units : "none");
        // Left without its closing brace, which is added at the call, so that the units field can
        // be appended first.
        std::string body = R"({"request": "width 5", "current_config": {})";
        if (c.units) body += std::string(R"(, "units": )") + c.units;
        const ServiceReply reply = service.handle(post("/api/rezuzezivida/parse", body + "}"));
        ASSERT_EQ(reply.status, 200) << reply.body;
        // Comparing the whole config shows that the reply holds the changed field alone, not the
        // full merged design.
        EXPECT_EQ(toJsonText(replyJson(reply)["config"]), c.config);
    }
    // Unlike null, a unit of the wrong type is refused instead of falling back to feet.
    EXPECT_EQ(service
                  .handle(post("/api/rezuzezivida/parse",
                               R"({"request": "width 5", "current_config": {}, "units": 5})"))
                  .status,
              400);
}

// Both endpoints pass a design to the fake, in call order: the plan's is designs[0] and the
// materials' is designs[1]. Only the materials endpoint passes members, hence a single member
// list.
TEST_F(DesignServiceTest, DocumentEndpointsHandTheMergedDesignToTheDocuments) {
    ServiceReply plan =
        service.handle(post("/api/tc/build-plan-pdf", R"({"config": {"WIDTH": 12, "EXTRA": "kept"}})"));
    EXPECT_EQ(plan.status, 200);
    EXPECT_EQ(plan.contentType, "application/pdf");
    EXPECT_EQ(plan.body, "%PDF-1.4 plan");

    ServiceReply materials = service.handle(post(
        "/api/tc/generate-pdf",
        R"({"members": [{"type": "stud", "size": "2x4", "length": 7.75, "count": 40}], "config": {"DEPTH": 9}})"));
    EXPECT_EQ(materials.status, 200);
    EXPECT_EQ(materials.contentType, "application/pdf");
    EXPECT_EQ(materials.body, "%PDF-1.4 materials");

    // ASSERT, because the lines below index into these lists and must not run when they are
    // shorter.
    ASSERT_EQ(documents->designs.size(), 2u);
    // A key such as EXTRA has to reach the documents too, and DEPTH alone has to arrive completed
    // by mergeConfig().
    EXPECT_EQ(documents->designs[0], mergeConfig(Json{{"WIDTH", 12}, {"EXTRA", "kept"}}));
    EXPECT_EQ(documents->designs[1], mergeConfig(Json{{"DEPTH", 9}}));
    ASSERT_EQ(documents->memberLists.size(), 1u);
    ASSERT_EQ(documents->memberLists[0].size(), 1u);
    EXPECT_EQ(documents->memberLists[0][0].type, "stud");
    EXPECT_EQ(documents->memberLists[0][0].count, 40);
}

// Covers three ways to get no document: the maker reports a failure, the maker throws, or there is
// no maker. The first two are 500 with the maker's own text, the last is 503.
TEST_F(DesignServiceTest, DocumentFailuresAreServerErrorsAndNoDocumentsIsUnavailable) {
    const ServiceRequest planRequest = post("/api/tc/build-plan-pdf", R"({"config": {}})");
    const ServiceRequest materialsRequest = post("/api/tc/generate-pdf", R"({"members": [], "config": {}})");

    documents->failure = "the plan view could not be drawn";
    for (const ServiceRequest& request : {planRequest, materialsRequest}) {
        const ServiceReply reply = service.handle(request);
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(detailOf(reply), "the plan view could not be drawn");
    }
    // Cleared before throwing is switched on, so the detail checked next can only come from the
    // exception.
    documents->failure.clear();
    documents->throws = true;
    for (const ServiceRequest& request : {planRequest, materialsRequest}) {
        const ServiceReply reply = service.handle(request);
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(detailOf(reply), "renderer lost");
    }

    // A second service on the folder the fixture's service still has open; both must be able to
    // use the one database.
    DesignService withoutDocuments({.dataDir = data, .documents = nullptr});
    for (const ServiceRequest& request : {planRequest, materialsRequest}) {
        const ServiceReply reply = withoutDocuments.handle(request);
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(detailOf(reply), "this service cannot make documents");
    }
}

TEST_F(DesignServiceTest, IssuesAreFiledListedAndShownWithEveryTextEscaped) {
    // Spaces around the title and no labels at all: the list below must show a trimmed title and
    // an empty array.
    ServiceReply first =
        service.handle(post("/api/tc/issues", R"({"title": "  Roof too steep  ", "body": "b"})"));
    EXPECT_EQ(first.status, 201);
    EXPECT_EQ(first.body, R"({"url":"/issues/1","number":1})");

    // Each field carries markup for the page to escape, and the body and one label carry text that
    // would end an SQL string. The labels also include one to trim and one that is empty.
    const Json hostile = {{"title", R"(<script>alert('x')</script> "&")"},
                          {"body", "'); DROP TABLE issues; --\n<b>bold</b>"},
                          {"labels", {"bug", " <i>ui</i> ", "", "x' OR '1'='1"}}};
    ServiceReply second = service.handle(post("/api/tc/issues", toJsonText(hostile)));
    EXPECT_EQ(second.status, 201);
    EXPECT_EQ(replyJson(second)["number"], 2);
    EXPECT_EQ(replyJson(second)["url"], "/issues/2");

    ServiceReply list = service.handle(get("/api/tc/issues"));
    ASSERT_EQ(list.status, 200);
    const Json issues = replyJson(list);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0]["number"], 1) << "oldest first";
    EXPECT_EQ(issues[0]["title"], "Roof too steep") << "trimmed";
    EXPECT_EQ(issues[0]["labels"], Json::array());
    // Matches a UTC time to the second, such as 2001-02-03T04:05:06Z.
    EXPECT_THAT(issues[0]["created"].get<std::string>(),
                MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z"));
    EXPECT_EQ(issues[1]["title"], hostile["title"]) << "SQL-looking text is stored as it was sent";
    EXPECT_EQ(issues[1]["body"], hostile["body"]);
    // Four labels were sent and three are kept. The extra parentheses stop the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(issues[1]["labels"], (Json{"bug", "<i>ui</i>", "x' OR '1'='1"}))
        << "trimmed, empty ones dropped";

    ServiceReply page = service.handle(get("/issues/2"));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    // Checked both ways: raw markup must be absent, and the escaped form must be present, so that
    // a page which merely dropped the text would fail too.
    EXPECT_THAT(page.body, Not(HasSubstr("<script>")));
    EXPECT_THAT(page.body, Not(HasSubstr("<b>bold")));
    EXPECT_THAT(page.body, Not(HasSubstr("<i>ui")));
    EXPECT_THAT(page.body, HasSubstr("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &quot;&amp;&quot;"));
    EXPECT_THAT(page.body, HasSubstr("&#39;); DROP TABLE issues; --\n&lt;b&gt;bold&lt;/b&gt;"));
    EXPECT_THAT(page.body, HasSubstr("x&#39; OR &#39;1&#39;=&#39;1"));
    EXPECT_EQ(service.handle(get("/issues/002")).status, 200) << "leading zeros name the same issue";
}

TEST_F(DesignServiceTest, IssuesFiledFromEightThreadsAreNumberedOneToNWithoutGaps) {
    // 8 threads filing 20 issues each make 160, so the numbers handed out must be exactly 1 to
    // 160.
    constexpr int THREADS = 8, EACH = 20;
    // One list per thread, all created up front: each thread appends only to its own, so no lock
    // is needed.
    std::vector<std::vector<long long>> numbers(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < EACH; ++i) {
                const ServiceReply reply = service.handle(post("/api/tc/issues", R"({"title": "t"})"));
                // A failed filing is skipped here and not reported from the thread; it shows up
                // below as a missing number.
                if (reply.status != 201) continue;
                const JsonRead read = readJsonText(reply.body);
                if (read.ok()) numbers[t].push_back(read.value["number"].get<long long>());
            }
        });
    // The lists may be read only after every thread has ended.
    for (std::thread& thread : threads) thread.join();

    std::vector<long long> all;
    for (const auto& some : numbers) all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    std::vector<long long> expected(THREADS * EACH);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<long long>(i) + 1;
    // Once sorted, a number given twice, skipped or lost makes the two lists differ.
    EXPECT_EQ(all, expected);
}

TEST_F(DesignServiceTest, ScreenshotsAreKeptUnderNamesTheServiceMakes) {
    // Paths that climb out of the folder appear as file name, as field value and as part name. The
    // description holds a byte that is not valid UTF-8.
    const std::vector<MultipartPart> parts = {
        {.name = "image", .filename = "../../escape.png", .contentType = "image/png", .bytes = PNG},
        {.name = "config", .bytes = R"({"WIDTH": 10})"},
        {.name = "view", .bytes = "../../view"},
        {.name = "camera", .bytes = "/etc/passwd"},
        {.name = "description", .bytes = "roof \xFF looks off"},
        {.name = "../name", .filename = "../../../other.png", .bytes = "ignored"},
    };
    const ServiceReply reply = service.handle(upload(parts));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const std::string path = replyJson(reply)["path"].get<std::string>();
    // MatchesRegex must match the whole path, so nothing of the client's file name can appear in
    // it.
    EXPECT_THAT(path, MatchesRegex("screenshots/screenshot-[0-9]{8}-[0-9]{6}-[0-9]+-[0-9a-f]{8}\\.png"));
    EXPECT_EQ(test::readBytes(data / path), PNG);

    // Drops the four characters of ".png"; the fields are stored under the same name with ".json".
    const std::string stem = path.substr(0, path.size() - 4);
    const JsonRead fields = readJsonText(test::readBytes(data / (stem + ".json")));
    ASSERT_TRUE(fields.ok()) << fields.error;
    // The form's fields are kept as the text that was sent: config is a string here, not an
    // object.
    EXPECT_EQ(fields.value["config"], R"({"WIDTH": 10})");
    EXPECT_EQ(fields.value["view"], "../../view");
    EXPECT_EQ(fields.value["camera"], "/etc/passwd");
    // The invalid byte 0xFF was replaced by U+FFFD, whose UTF-8 bytes are EF BF BD; without that
    // the fields would not be valid JSON text.
    EXPECT_EQ(fields.value["description"], "roof \xEF\xBF\xBD looks off");

    // An empty image is what the program sends when it could not capture its view.
    const ServiceReply empty = service.handle(upload({{.name = "image", .filename = "s.png", .bytes = ""}}));
    ASSERT_EQ(empty.status, 200) << empty.body;
    EXPECT_EQ(test::readBytes(data / replyJson(empty)["path"].get<std::string>()), "");

    EXPECT_EQ(test::treeOf(folder.path()).front(), "data") << "nothing is written beside the data folder";
    for (const std::string& entry : test::treeOf(folder.path()))
        EXPECT_THAT(entry, StartsWith("data")) << "written outside the data folder";
    // Two uploads were accepted, and each leaves an image and a fields file.
    EXPECT_EQ(test::treeOf(data / "screenshots").size(), 4u);
}

TEST_F(DesignServiceTest, OversizedRequestsAre413) {
    // One byte over the limit of 16,777,216. Blanks alone are not JSON and would otherwise get
    // 400, so a 413 shows that the size is checked first.
    const std::string big(MAX_SERVICE_REQUEST_BYTES + 1, ' ');
    const ServiceReply json = service.handle(post("/api/tc/issues", big));
    EXPECT_EQ(json.status, 413);
    EXPECT_EQ(detailOf(json), "the request is larger than 16 MiB");

    // Each part is about 8 MiB and would pass alone. Together they hold 16,777,232 bytes, 16 over
    // the limit, so the parts have to be added up.
    const ServiceReply form = service.handle(upload({
        {.name = "image",
         .filename = "s.png",
         .bytes = PNG + std::string(MAX_SERVICE_REQUEST_BYTES / 2, 'x')},
        {.name = "description", .bytes = std::string(MAX_SERVICE_REQUEST_BYTES / 2, 'y')},
    }));
    EXPECT_EQ(form.status, 413);
    EXPECT_FALSE(std::filesystem::exists(data / "screenshots")) << "an oversized upload writes nothing";

    // A form is wrong for this endpoint anyway; the size must be refused before the kind of body
    // is.
    ServiceRequest formToJsonEndpoint = upload({{.name = "title", .bytes = big}});
    formToJsonEndpoint.path = "/api/tc/issues";
    EXPECT_EQ(service.handle(formToJsonEndpoint).status, 413);
    EXPECT_EQ(service.handle(get("/api/tc/issues")).body, "[]") << "nothing was filed";
}

TEST_F(DesignServiceTest, TheIssueListComesInPagesOfAtMostAHundred) {
    // Filed one after another, so title t1 gets number 1 and t105 gets 105. This fills one default
    // page of 100 and leaves 5 for the second.
    for (int i = 1; i <= 105; ++i)
        ASSERT_EQ(
            service.handle(post("/api/tc/issues", R"({"title": "t)" + std::to_string(i) + "\"}")).status,
            201);
    const auto listed = [&](std::vector<HttpHeader> query) {
        ServiceRequest request = get("/api/tc/issues");
        request.query = std::move(query);
        return service.handle(request);
    };
    struct Case {
        std::vector<HttpHeader> query;
        std::vector<long long> numbers; // the first and last listed
        std::size_t count;
    };
    // Page 3 with 10 per page skips 20 and lists 21 to 30. A page past the end is an empty list
    // with status 200, not an error, and an unknown parameter is ignored.
    const Case pages[] = {
        {{}, {1, 100}, 100},
        {{{"page", "2"}}, {101, 105}, 5},
        {{{"page", "3"}}, {}, 0},
        {{{"per_page", "10"}, {"page", "3"}}, {21, 30}, 10},
        {{{"per_page", "1"}, {"page", "105"}}, {105, 105}, 1},
        {{{"other", "x"}}, {1, 100}, 100},
    };
    for (const Case& c : pages) {
        const ServiceReply reply = listed(c.query);
        ASSERT_EQ(reply.status, 200);
        const Json issues = replyJson(reply);
        ASSERT_EQ(issues.size(), c.count);
        // An empty page has no first or last issue, and its `numbers` is empty too.
        if (c.count > 0) {
            EXPECT_EQ(issues.front()["number"], c.numbers[0]);
            EXPECT_EQ(issues.back()["number"], c.numbers[1]);
        }
        // The total is that of the whole store on each page, even on the empty one, so a client
        // can tell how many pages there are.
        ASSERT_EQ(reply.headers.size(), 1u);
        EXPECT_EQ(reply.headers[0].name, "X-Total-Count");
        EXPECT_EQ(reply.headers[0].value, "105");
    }
    // Zero, a sign, a fraction, an exponent, empty text and a repeated parameter are all refused,
    // not rounded or guessed. 101 is one over the largest page, and the last value does not fit in
    // 64 bits.
    const std::vector<HttpHeader> refused[] = {
        {{"page", "0"}},
        {{"page", "-1"}},
        {{"page", "1.5"}},
        {{"page", ""}},
        {{"per_page", "0"}},
        {{"per_page", "101"}},
        {{"per_page", "1e2"}},
        {{"page", "1"}, {"page", "2"}},
        {{"page", "99999999999999999999"}},
    };
    for (const std::vector<HttpHeader>& query : refused) {
        const ServiceReply reply = listed(query);
        EXPECT_EQ(reply.status, 400) << query[0].name << "=" << query[0].value;
        EXPECT_THAT(detailOf(reply), HasSubstr("must be one whole number from 1 to"));
    }
}

TEST(DesignServiceSetup, AnUnusableDataFolderDisablesOnlyWhatNeedsIt) {
    test::TempFolder folder;
    const auto blocked = folder.path() / "data";
    // A plain file at that path keeps the folder from being created. The temporary stream is
    // closed at the end of this statement, before the service starts.
    std::ofstream(blocked) << "a file where the data folder should be";
    DesignService service({.dataDir = blocked, .documents = std::make_shared<test::FakeDocuments>()});
    EXPECT_THAT(service.error(), HasSubstr("cannot be created"));

    // Issues and screenshots need the folder and answer 503, with the reason given for issues.
    // Plans and parsing do not touch it and must still answer 200.
    const ServiceReply issue = service.handle(post("/api/tc/issues", R"({"title": "t"})"));
    EXPECT_EQ(issue.status, 503);
    EXPECT_THAT(detailOf(issue), HasSubstr("cannot be created"));
    EXPECT_EQ(service.handle(get("/api/tc/issues")).status, 503);
    EXPECT_EQ(service.handle(upload({{.name = "image", .bytes = PNG}})).status, 503);
    EXPECT_EQ(service.handle(post("/api/tc/build-plan-pdf", R"({"config": {}})")).status, 200);
    EXPECT_EQ(
        service.handle(post("/api/rezuzezivida/parse", R"({"request": "x", "current_config": {}})")).status,
        200);

    // With default settings the folder is missing altogether, which has its own message, and
    // asking for issues is again 503.
    DesignService nowhere({});
    EXPECT_EQ(nowhere.error(), "no data folder was given");
    EXPECT_EQ(nowhere.handle(get("/api/tc/issues")).status, 503);
}

} // namespace
} // namespace tc
