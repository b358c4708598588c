// What an issue report says and how it travels: the description of the machine and the recent
// log, the report's body and request, reading the issue service's answer, and the prepared text
// of the outside tracker's new-issue page.
#pragma once

#include "config-readers.h"
#include "http-client.h"
#include "log-buffer.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

// The platform values the interface reads for a report. Sizes in pixels.
struct SystemFacts {
    std::string platform{}; // "linux"
    std::string agent{};    // program, version and operating system
    std::string gpu{};      // the driver's renderer name; "" when it could not be read
    int screenWidth = 0, screenHeight = 0;
    double pixelRatio = 1;
    int viewportWidth = 0, viewportHeight = 0; // layout pixels
    std::string rendererName{};
    int rendererRevision = 0;
    Json config = Json::object(); // the live design
};

struct SystemInfo {
    std::string summary{};    // seven lines
    std::string logExcerpt{}; // "" when nothing was logged
    // The entries of the excerpt, oldest first, each "[t] level: msg", for fitting a report.
    std::vector<std::string> logLines{};
};

// The most characters (code points) the issue service takes in a report's body, and the most one
// log entry keeps in it.
inline constexpr std::size_t MAX_ISSUE_BODY_CHARS = 65'536;
inline constexpr std::size_t MAX_REPORTED_ENTRY_CHARS = 4'000;

// The summary of `facts` and the excerpt of `log`, taken now.
SystemInfo collectSystemInfo(const SystemFacts& facts, const LogBuffer& log);

// The "Debug Info" the report dialog shows: the summary, the separator line and the excerpt, or
// "(none)" when nothing was logged.
std::string debugInfoText(const SystemInfo& info);

enum class IssueType { bug, feature };

// The Markdown body of a report. A bug carries the description (when there is one), the link
// that reopens the state, the summary and the log excerpt (when not empty); a feature request
// carries only the description. `description` is trimmed already.
//
// The body always fits MAX_ISSUE_BODY_CHARS, so a report goes through however much was logged:
// the excerpt keeps the newest entries that fit, each cut to MAX_REPORTED_ENTRY_CHARS, and its
// first line says what was cut; a description longer than the room left is cut with a note.
//
// `screenshot`, when not empty, is where the issue service keeps the picture of the view sent with
// a bug; the body names it after the description.
std::string issueBody(IssueType type, std::string_view description, std::string_view stateLink,
                      const SystemInfo& info, std::string_view screenshot = {});

// The issues request for a report whose title and description are trimmed already.
JsonRequest issueRequest(std::string baseAddress, IssueType type, std::string_view title,
                         std::string_view description, std::string_view stateLink, const SystemInfo& info,
                         std::string_view screenshot = {});

// Where the page of a filed issue is, from the service's `url` and the service's address.
struct IssuePage {
    enum class Kind {
        none,    // no page to open: no url, or one that is neither an address nor a path
        browser, // `address` is an http or https address for the system browser
        service, // `address` is a path the in-process service serves
    };
    Kind kind = Kind::none;
    std::string address{};
};
// An http or https `url` is the page itself. A path ("/issues/1") is the service's own page: under
// the service's address when it has one (a trailing "/" of the address is dropped), else a path of
// the in-process service.
IssuePage issuePageOf(std::string_view url, std::string_view serviceAddress);

// The issue service's answer, read: a filed issue's number and page, or the message that says why
// not ("Server error 500", the answer's detail, or the transport error).
struct IssueOutcome {
    bool filed = false;
    std::string number{}; // as the service wrote it
    std::string url{};
    std::string message{}; // why it failed
};
IssueOutcome readIssueReply(const HttpReply& reply);

// Text with leading and trailing white space removed.
std::string trimmedText(std::string_view text);

// True for an http:// or https:// address (any case), the only kind handed to the system browser.
bool isBrowserAddress(std::string_view address);

// encodeURIComponent: every byte of the UTF-8 text but letters, digits and - _ . ! ~ * ' ( ) as
// %XX with upper-case digits.
std::string percentEncoded(std::string_view text);

// The prepared text of the outside tracker's new-issue page.
std::string bugReportBody(const Json& config, std::string_view agent);

// The new-issue page with the title "Bug Report" and the prepared body; "" when `newIssuePage`
// is empty. A page that already has a query gets the keys appended with "&".
std::string bugReportAddress(std::string_view newIssuePage, const Json& config, std::string_view agent);

// One issue of the service's list, as far as a list shows it.
struct ListedIssue {
    std::string number{};
    std::string title{};
    std::string created{};
};
// Reads the service's list; nothing for an answer that is not a JSON list. Entries that are not
// objects are skipped; missing fields read as "".
std::optional<std::vector<ListedIssue>> readIssueList(std::string_view body);

} // namespace tc
