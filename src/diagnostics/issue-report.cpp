/*
 * Turns the app's state into issue text and reads the service's replies back. A report can leave
 * by two routes: issueRequest builds a JSON request around issueBody, while bugReportAddress puts
 * bugReportBody into the query of a new-issue page. For the first route collectSystemInfo gathers
 * facts and log into one SystemInfo, which debugInfoText and issueBody lay out in their own ways.
 * The readers take service JSON without throwing on malformed text and pass loosely typed fields
 * through fieldText.
 */
#include "issue-report.h"

#include "json-text.h"

#include <cctype>
#include <cstdio>

namespace tc {

namespace {

std::string numberText(double value) {
    return jsNumberText(value);
}

// A JSON value as a report shows it: text as it is, a number as JavaScript writes it.
std::string fieldText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return jsNumberText(value.get<double>());
    // Null becomes empty text, so a null "detail" in a failed reply gives way to the status
    // message in readIssueReply.
    if (value.is_null()) return "";
    // Objects, arrays and booleans are shown as JSON, so a structured "detail" still reaches the
    // user.
    return toJsonText(value);
}

constexpr std::string_view FENCE = "```";

} // namespace

SystemInfo collectSystemInfo(const SystemFacts& facts, const LogBuffer& log) {
    std::string summary;
    summary += "Platform: " + facts.platform + "\n";
    summary += "UA: " + facts.agent + "\n";
    summary += "GPU: " + (facts.gpu.empty() ? std::string("unknown") : facts.gpu) + "\n";
    summary += "Screen: " + std::to_string(facts.screenWidth) + "x" + std::to_string(facts.screenHeight) +
               " @" + numberText(facts.pixelRatio) + "x\n";
    summary += "Viewport: " + std::to_string(facts.viewportWidth) + "x" +
               std::to_string(facts.viewportHeight) + "\n";
    summary += facts.rendererName + ": r" + std::to_string(facts.rendererRevision) + "\n";
    // No newline ends the summary: debugInfoText and issueBody each add the one that follows it.
    summary += "Config: " + toJsonText(facts.config, 2);
    return {std::move(summary), log.excerpt()};
}

std::string debugInfoText(const SystemInfo& info) {
    return info.summary + "\n── Console Logs ──\n" + (info.logExcerpt.empty() ? "(none)" : info.logExcerpt);
}

// Collects the sections that apply, then joins them, so an absent one leaves no stray newline. The
// link, environment and log go into bugs only: a feature request with no description gets an empty
// body.
std::string issueBody(IssueType type, std::string_view description, std::string_view stateLink,
                      const SystemInfo& info) {
    std::vector<std::string> parts;
    if (!description.empty()) parts.push_back("## Description\n" + std::string(description));
    if (type == IssueType::bug) {
        parts.push_back("## Reproduce\n[Open app in this exact state](" + std::string(stateLink) + ")");
        parts.push_back("## Environment\n" + std::string(FENCE) + "\n" + info.summary + "\n" +
                        std::string(FENCE));
        // The blank line after the summary tag is needed: without it Markdown treats the fence as
        // part of the HTML block and shows the backticks.
        if (!info.logExcerpt.empty())
            parts.push_back("## Console Logs\n<details><summary>Last 50 log entries</summary>\n\n" +
                            std::string(FENCE) + "\n" + info.logExcerpt + "\n" + std::string(FENCE) +
                            "\n</details>");
    }
    std::string body;
    for (std::size_t i = 0; i < parts.size(); ++i) body += (i ? "\n" : "") + parts[i];
    return body;
}

JsonRequest issueRequest(std::string baseAddress, IssueType type, std::string_view title,
                         std::string_view description, std::string_view stateLink, const SystemInfo& info) {
    const bool bug = type == IssueType::bug;
    Json body = Json::object();
    body["title"] =
        std::string(bug ? "[Tavish Corrow Bug] " : "[Tavish Corrow Feature] ") + std::string(title);
    body["body"] = issueBody(type, description, stateLink, info);
    body["labels"] = Json::array({"quillfen", bug ? "bug" : "enhancement"});
    return {.baseAddress = std::move(baseAddress),
            .path = "/api/tc/issues",
            .body = toJsonText(body),
            .headers = {{"Content-Type", "application/json"}}};
}

IssueOutcome readIssueReply(const HttpReply& reply) {
    if (reply.status == 0)
        return {.message = reply.transportError.empty() ? "no answer" : reply.transportError};
    // Parsed before the status is checked, because a failed reply may explain itself in "detail".
    // With exceptions off, a bad body gives a discarded value, which is not an object and so fails
    // both object tests below.
    const Json answer = Json::parse(reply.body, nullptr, false);
    if (!isSuccess(reply.status)) {
        if (answer.is_object() && answer.contains("detail") && !fieldText(answer["detail"]).empty())
            return {.message = fieldText(answer["detail"])};
        return {.message = "Server error " + std::to_string(reply.status)};
    }
    if (!answer.is_object()) return {.message = "the service's answer is not JSON"};
    IssueOutcome outcome{.filed = true};
    // The number may come as a JSON number or a string; 12 and "12" both give "12". The issue
    // counts as filed even when number or url is absent.
    if (answer.contains("number")) outcome.number = fieldText(answer["number"]);
    if (answer.contains("url") && answer["url"].is_string()) outcome.url = answer["url"].get<std::string>();
    return outcome;
}

std::string trimmedText(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool isBrowserAddress(std::string_view address) {
    auto startsWith = [address](std::string_view prefix) {
        if (address.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// Keeps the same characters as JavaScript's encodeURIComponent and escapes the rest byte by byte:
// a newline becomes "%0A", and "°" in UTF-8 becomes "%C2%B0".
std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view KEPT = "-_.!~*'()";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum follows the locale and may accept bytes from 0x80 up; the range test makes sure
        // those are escaped.
        if (std::isalnum(byte) && byte < 0x80)
            out += c;
        else if (KEPT.find(c) != std::string_view::npos)
            out += c;
        else {
            // Room for the percent sign, two hex digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string bugReportBody(const Json& config, std::string_view agent) {
    // The entries are joined with newlines, so an empty string makes a blank line; the config
    // entry itself spans several lines.
    const std::vector<std::string> lines = {"**Bug Description:**",
                                            "(Describe what went wrong)",
                                            "**Steps to Reproduce:**",
                                            "1.",
                                            "2.",
                                            "3.",
                                            "**Expected Behavior:**",
                                            "",
                                            "**Config:**",
                                            std::string(FENCE) + "json",
                                            toJsonText(config, 2),
                                            std::string(FENCE),
                                            "",
                                            "**User Agent:** " + std::string(agent),
                                            "",
                                            "**Screenshot:** (paste from clipboard)"};
    std::string body;
    for (std::size_t i = 0; i < lines.size(); ++i) body += (i ? "\n" : "") + lines[i];
    return body;
}

std::string bugReportAddress(std::string_view newIssuePage, const Json& config, std::string_view agent) {
    if (newIssuePage.empty()) return {};
    // A page address that already has a query, such as one ending in "?a=1", is continued with
    // '&'.
    const char joiner = newIssuePage.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(newIssuePage) + joiner + "title=" + percentEncoded("Bug Report") +
           "&body=" + percentEncoded(bugReportBody(config, agent));
}

// Unreadable text or anything but an array gives nullopt, while [] gives an empty list, so a
// caller can tell a failed read from no issues. The service's order is kept.
std::optional<std::vector<ListedIssue>> readIssueList(std::string_view body) {
    const Json list = Json::parse(body, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<ListedIssue> issues;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        auto field = [&item](const char* key) {
            // A missing key gives empty text and the issue stays listed; contains must come first,
            // since [] on a const object requires the key to exist.
            return item.contains(key) ? fieldText(item[key]) : std::string();
        };
        issues.push_back({field("number"), field("title"), field("created")});
    }
    return issues;
}

} // namespace tc
