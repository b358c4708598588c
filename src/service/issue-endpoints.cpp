// Filing issues, listing them and showing one as a web page.
#include "issue-page.h"
#include "request-fields.h"
#include "service-endpoints.h"
#include "service-replies.h"

#include <chrono>
#include <ctime>

namespace tc {
namespace {

// A title is one line on a list; a body is a report, not a file upload.
constexpr std::size_t MAX_TITLE_CHARS = 300;
constexpr std::size_t MAX_BODY_CHARS = 65'536;
constexpr std::size_t MAX_LABELS = 20;
constexpr std::size_t MAX_LABEL_CHARS = 50;

IssueStore& issuesOf(ServiceBackends& backends) {
    if (!backends.issues) throw RequestRefused(503, "issues cannot be filed: " + backends.unavailable);
    return *backends.issues;
}

Json issueJson(const IssueRecord& issue) {
    Json labels = Json::array();
    for (const std::string& label : issue.labels) labels.push_back(label);
    Json item = Json::object();
    item["number"] = issue.number;
    item["title"] = issue.title;
    item["body"] = issue.body;
    item["labels"] = std::move(labels);
    item["created"] = issue.created;
    return item;
}

// The issue a request asks to file, trimmed and within the bounds above. Empty labels (after
// trimming) are dropped: a stray comma in a label field is no reason to refuse a report.
IssueRecord readIssue(const Json& body) {
    IssueRecord issue;
    issue.title = trimmed(textField(body, "title"));
    if (issue.title.empty()) throw RequestRefused(400, "\"title\" must not be empty");
    if (characterCount(issue.title) > MAX_TITLE_CHARS)
        throw RequestRefused(400,
                             "\"title\" is longer than " + std::to_string(MAX_TITLE_CHARS) + " characters");
    issue.body = optionalTextField(body, "body", "");
    if (characterCount(issue.body) > MAX_BODY_CHARS)
        throw RequestRefused(400,
                             "\"body\" is longer than " + std::to_string(MAX_BODY_CHARS) + " characters");
    for (const std::string& text : optionalTextListField(body, "labels", MAX_LABELS)) {
        std::string label = trimmed(text);
        if (label.empty()) continue;
        if (characterCount(label) > MAX_LABEL_CHARS)
            throw RequestRefused(400,
                                 "a label is longer than " + std::to_string(MAX_LABEL_CHARS) + " characters");
        issue.labels.push_back(std::move(label));
    }
    issue.created = utcTimeText();
    return issue;
}

// The whole number of the query's parameter `name`, `fallback` when it is absent; refuses one
// that is not plain digits within low..high, and one given twice.
long long queryNumber(const ServiceRequest& request, std::string_view name, long long fallback, long long low,
                      long long high) {
    std::optional<long long> value;
    for (const HttpHeader& parameter : request.query) {
        if (parameter.name != name) continue;
        const std::string& text = parameter.value;
        const bool digits =
            !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos;
        if (value || !digits || std::stoll(text) < low || std::stoll(text) > high)
            throw RequestRefused(400, "\"" + std::string(name) + "\" must be one whole number from " +
                                          std::to_string(low) + " to " + std::to_string(high));
        value = std::stoll(text);
    }
    return value.value_or(fallback);
}

} // namespace

std::string utcTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

ServiceReply serveFileIssue(ServiceBackends& backends, const ServiceRequest& request) {
    const IssueRecord issue = readIssue(readJsonBody(request));
    const long long number = issuesOf(backends).file(issue);
    Json reply = Json::object();
    reply["url"] = "/issues/" + std::to_string(number);
    reply["number"] = number;
    return jsonReply(201, reply);
}

ServiceReply serveListIssues(ServiceBackends& backends, const ServiceRequest& request) {
    const long long page = queryNumber(request, "page", 1, 1, 1'000'000'000);
    const long long perPage = queryNumber(request, "per_page", MAX_ISSUES_PER_PAGE, 1, MAX_ISSUES_PER_PAGE);
    IssueStore& issues = issuesOf(backends);
    Json list = Json::array();
    for (const IssueRecord& issue : issues.page((page - 1) * perPage, int(perPage)))
        list.push_back(issueJson(issue));
    ServiceReply reply = jsonReply(200, list);
    reply.headers.push_back({"X-Total-Count", std::to_string(issues.count())});
    return reply;
}

ServiceReply serveIssuePage(ServiceBackends& backends, std::string_view number) {
    // Only plain decimal digits name an issue; 18 of them stay within a 64-bit integer.
    const bool digits = !number.empty() && number.size() <= 18 &&
                        number.find_first_not_of("0123456789") == std::string_view::npos;
    const std::optional<IssueRecord> issue =
        digits ? issuesOf(backends).find(std::stoll(std::string(number))) : std::nullopt;
    if (!issue) throw RequestRefused(404, "no such issue");
    return {.status = 200, .contentType = HTML_CONTENT_TYPE, .body = issuePage(*issue)};
}

} // namespace tc
