/*
 * Turns machine facts and the recent log into a report, and reads the issue service's answers.
 * collectSystemInfo gathers a SystemInfo, issueBody fits it with the description into Markdown,
 * and issueRequest wraps that body as JSON. readIssueReply takes the reply apart, and issuePageOf
 * turns the url it yields into something that can be opened. bugReportAddress is a separate route
 * that puts a prepared text into a page's query. No state is kept between calls, and text limits
 * are measured in code points, not bytes.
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
    // Null reads as missing text, so a null "detail" in a failed reply falls back to the status
    // message.
    if (value.is_null()) return "";
    // What is left, such as an object, a list or a boolean, is shown as its JSON text.
    return toJsonText(value);
}

constexpr std::string_view FENCE = "```";

// Code points of UTF-8 text: every byte that does not continue a sequence.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. "é" is
    // the bytes C3 A9 and counts once.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The byte length of the first `count` code points of `text`.
std::size_t bytesOf(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        // Stops on the first byte of the code point after the last one wanted, so a cut never
        // splits a sequence. A text with fewer code points runs to its end and gives its full
        // size.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return i;
}

// `text` cut to at most `limit` code points, the cut said at its end.
std::string shortened(std::string_view text, std::size_t limit) {
    const std::size_t length = characters(text);
    if (length <= limit) return std::string(text);
    // States the full length before the cut. The note counts against the limit: for 5,000
    // characters it takes 42, so a limit of 4,000 keeps the first 3,958.
    std::string note = "… [" + std::to_string(length) + " characters, cut to fit the report]";
    // Without this, the unsigned subtraction below would wrap to a huge count. A limit too small
    // for the note itself gives an empty text.
    if (limit < characters(note)) return {};
    const std::size_t keep = limit - characters(note);
    return std::string(text.substr(0, bytesOf(text, keep))) + note;
}

// The excerpt in at most `room` code points: the newest entries that fit, each shortened, with a
// first line saying what was left out.
std::string fittedExcerpt(const std::vector<std::string>& lines, std::size_t room) {
    // The note's own length, bounded: counts of at most 200 entries.
    constexpr std::size_t NOTE_ROOM = 120;
    // The first line's room is set aside before it is known whether one is needed, as its wording
    // depends on which entries fit.
    if (room < NOTE_ROOM) return {};
    std::vector<std::string> kept;
    std::size_t used = 0, cut = 0;
    // Walks from the newest entry back and stops at the first that does not fit, so the kept
    // entries are an unbroken run up to the newest, even if a shorter, older one would still have
    // fitted.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        std::string entry = shortened(*line, MAX_REPORTED_ENTRY_CHARS);
        // The extra one is the line break that joins the entry to its neighbour.
        const std::size_t length = characters(entry) + 1;
        if (used + length + NOTE_ROOM > room) break;
        cut += entry.size() != line->size() ? 1 : 0;
        used += length;
        kept.push_back(std::move(entry));
    }
    const std::size_t left = lines.size() - kept.size();
    std::string text;
    // At least one part is present inside this block, which what[0] below relies on. With 50
    // entries and 47 kept whole, the line reads "(3 older entries left out to fit the report)".
    if (left > 0 || cut > 0) {
        std::vector<std::string> what;
        if (left > 0)
            what.push_back(std::to_string(left) + " older " + (left == 1 ? "entry" : "entries") +
                           " left out");
        if (cut > 0)
            what.push_back(std::to_string(cut) + " long " + (cut == 1 ? "entry" : "entries") + " shortened");
        text = "(" + what[0] + (what.size() > 1 ? ", " + what[1] : "") + " to fit the report)";
    }
    // The entries were collected newest first; reading them backwards restores the order of the
    // log.
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        text += (text.empty() ? "" : "\n") + *entry;
    return text;
}

} // namespace

SystemInfo collectSystemInfo(const SystemFacts& facts, const LogBuffer& log) {
    std::string summary;
    summary += "Platform: " + facts.platform + "\n";
    summary += "UA: " + facts.agent + "\n";
    summary += "GPU: " + (facts.gpu.empty() ? std::string("unknown") : facts.gpu) + "\n";
    // The ratio goes through numberText because std::to_string would write a ratio of 2 as
    // "2.000000".
    summary += "Screen: " + std::to_string(facts.screenWidth) + "x" + std::to_string(facts.screenHeight) +
               " @" + numberText(facts.pixelRatio) + "x\n";
    summary += "Viewport: " + std::to_string(facts.viewportWidth) + "x" +
               std::to_string(facts.viewportHeight) + "\n";
    summary += facts.rendererName + ": r" + std::to_string(facts.rendererRevision) + "\n";
    summary += "Config: " + toJsonText(facts.config, 2);
    const std::vector<BufferedLogEntry> entries = log.entries();
    std::vector<std::string> lines;
    // Starts at the last LOG_EXCERPT_ENTRIES entries. The comparison comes first because the sizes
    // are unsigned and a shorter log would wrap the difference.
    for (std::size_t i = entries.size() > LOG_EXCERPT_ENTRIES ? entries.size() - LOG_EXCERPT_ENTRIES : 0;
         i < entries.size(); ++i)
        lines.push_back("[" + entries[i].t + "] " + entries[i].level + ": " + entries[i].msg);
    std::string excerpt;
    for (const std::string& line : lines) excerpt += (excerpt.empty() ? "" : "\n") + line;
    // Neither the excerpt nor its lines are shortened here; issueBody does that once it knows how
    // much room the rest of the body takes.
    return {std::move(summary), std::move(excerpt), std::move(lines)};
}

std::string debugInfoText(const SystemInfo& info) {
    return info.summary + "\n── Console Logs ──\n" + (info.logExcerpt.empty() ? "(none)" : info.logExcerpt);
}

std::string issueBody(IssueType type, std::string_view description, std::string_view stateLink,
                      const SystemInfo& info, std::string_view screenshot) {
    const bool bug = type == IssueType::bug;
    // Built before the description, although it follows it in the body, because its length decides
    // how much of the description can stay.
    std::string rest; // what follows the description
    if (bug) {
        if (!screenshot.empty()) rest += "## Screenshot\n" + std::string(screenshot) + "\n";
        rest += "## Reproduce\n[Open app in this exact state](" + std::string(stateLink) + ")";
        rest += "\n## Environment\n" + std::string(FENCE) + "\n" + info.summary + "\n" + std::string(FENCE);
    }
    // The description keeps what room the state and the machine leave, and a few log entries'.
    constexpr std::string_view DESCRIPTION_HEADING = "## Description\n";
    // Held back from the description for the log. The log's heading and closing lines take 85 of
    // it, which leaves space for one entry of the full 4,000 characters and the line on what was
    // left out.
    constexpr std::size_t LOG_ROOM = 8'000;
    // The last one is the line break after the description. If `rest` has 2,000 characters, the 15
    // of the heading make this 2,016 and leave the description 55,520.
    const std::size_t fixed = characters(rest) + characters(DESCRIPTION_HEADING) + 1;
    const std::size_t descriptionRoom =
        MAX_ISSUE_BODY_CHARS > fixed + LOG_ROOM ? MAX_ISSUE_BODY_CHARS - fixed - LOG_ROOM : 0;
    std::string body;
    if (!description.empty())
        body = std::string(DESCRIPTION_HEADING) + shortened(description, descriptionRoom) + (bug ? "\n" : "");
    body += rest;
    // The joined excerpt only stands in when there are no separate lines; it is then cut at its
    // end, while separate lines lose the oldest entries first.
    const std::string excerpt = info.logLines.empty() ? info.logExcerpt : std::string();
    if (bug && (!info.logLines.empty() || !excerpt.empty())) {
        const std::string head = "\n## Console Logs\n<details><summary>Last 50 log entries</summary>\n\n" +
                                 std::string(FENCE) + "\n";
        const std::string tail = "\n" + std::string(FENCE) + "\n</details>";
        // Measured after the description is in place, so a short description leaves its unused
        // room to the log.
        const std::size_t taken = characters(body) + characters(head) + characters(tail);
        const std::size_t room = MAX_ISSUE_BODY_CHARS > taken ? MAX_ISSUE_BODY_CHARS - taken : 0;
        const std::string fitted =
            info.logLines.empty() ? shortened(excerpt, room) : fittedExcerpt(info.logLines, room);
        // The heading and the fold are added only together with some text, so no empty log section
        // appears.
        if (!fitted.empty()) body += head + fitted + tail;
    }
    return body;
}

// Only the body is fitted to a limit; the title goes in whole behind its prefix.
JsonRequest issueRequest(std::string baseAddress, IssueType type, std::string_view title,
                         std::string_view description, std::string_view stateLink, const SystemInfo& info,
                         std::string_view screenshot) {
    const bool bug = type == IssueType::bug;
    Json body = Json::object();
    body["title"] =
        std::string(bug ? "[Tavish Corrow Bug] " : "[Tavish Corrow Feature] ") + std::string(title);
    body["body"] = issueBody(type, description, stateLink, info, screenshot);
    body["labels"] = Json::array({"quillfen", bug ? "bug" : "enhancement"});
    return {.baseAddress = std::move(baseAddress),
            .path = "/api/tc/issues",
            .body = toJsonText(body),
            .headers = {{"Content-Type", "application/json"}}};
}

IssueOutcome readIssueReply(const HttpReply& reply) {
    // Status 0 is taken as no HTTP answer at all, so the body is not looked at.
    if (reply.status == 0)
        return {.message = reply.transportError.empty() ? "no answer" : reply.transportError};
    // Parsed without exceptions: text that is not JSON gives a discarded value, which fails the
    // is_object tests below. This comes before the status check because a refusal may explain
    // itself in "detail".
    const Json answer = Json::parse(reply.body, nullptr, false);
    if (!isSuccess(reply.status)) {
        if (answer.is_object() && answer.contains("detail") && !fieldText(answer["detail"]).empty())
            return {.message = fieldText(answer["detail"])};
        return {.message = "Server error " + std::to_string(reply.status)};
    }
    if (!answer.is_object()) return {.message = "the service's answer is not JSON"};
    IssueOutcome outcome{.filed = true};
    // A number or a text is accepted: both 12 and "12" give "12".
    if (answer.contains("number")) outcome.number = fieldText(answer["number"]);
    // A url that is not text is left empty, for which issuePageOf finds no page; the issue still
    // counts as filed.
    if (answer.contains("url") && answer["url"].is_string()) outcome.url = answer["url"].get<std::string>();
    return outcome;
}

IssuePage issuePageOf(std::string_view url, std::string_view serviceAddress) {
    if (isBrowserAddress(url)) return {IssuePage::Kind::browser, std::string(url)};
    if (url.empty() || url.front() != '/') return {};
    if (serviceAddress.empty()) return {IssuePage::Kind::service, std::string(url)};
    // A path can only be joined to an http or https address. All trailing slashes are then
    // dropped, since the path brings its own.
    if (!isBrowserAddress(serviceAddress)) return {};
    while (!serviceAddress.empty() && serviceAddress.back() == '/') serviceAddress.remove_suffix(1);
    return {IssuePage::Kind::browser, std::string(serviceAddress) + std::string(url)};
}

std::string trimmedText(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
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

std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view KEPT = "-_.!~*'()";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // std::isalnum depends on the locale and may accept bytes from 0x80 up; the second test
        // keeps those encoded.
        if (std::isalnum(byte) && byte < 0x80)
            out += c;
        else if (KEPT.find(c) != std::string_view::npos)
            out += c;
        else {
            // Room for the percent sign, two digits and the closing zero. Each byte is written by
            // itself, so "é" becomes "%C3%A9" and a line break "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string bugReportBody(const Json& config, std::string_view agent) {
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
    // Expects a page without a fragment or a trailing "?": a page with no query gets
    // "?title=Bug%20Report&body=...", one with a query gets "&title=...".
    const char joiner = newIssuePage.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(newIssuePage) + joiner + "title=" + percentEncoded("Bug Report") +
           "&body=" + percentEncoded(bugReportBody(config, agent));
}

std::optional<std::vector<ListedIssue>> readIssueList(std::string_view body) {
    const Json list = Json::parse(body, nullptr, false);
    // Text that does not parse ends here too, so the caller can tell a bad answer from "[]", which
    // gives an empty list.
    if (!list.is_array()) return std::nullopt;
    std::vector<ListedIssue> issues;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        // Tests for the key first, because reading a missing key of a const JSON object is
        // undefined.
        auto field = [&item](const char* key) {
            return item.contains(key) ? fieldText(item[key]) : std::string();
        };
        issues.push_back({field("number"), field("title"), field("created")});
    }
    return issues;
}

} // namespace tc
