/*
 * Builds the whole page as one string, from top to bottom; the title, labels, date and body each
 * pass through markupEscaped before they join the markup.
 */
#include "issue-page.h"

namespace tc {

std::string issuePage(const IssueRecord& issue) {
    const std::string number = std::to_string(issue.number);
    // Escaped once here, as the title goes into both the page's title and its heading.
    const std::string title = markupEscaped(issue.title);
    std::string labels;
    for (const std::string& label : issue.labels)
        labels += "<span class=\"label\">" + markupEscaped(label) + "</span> ";
    if (labels.empty()) labels = "none";

    std::string page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<title>Issue #" + number + ": " + title + "</title>\n";
    page += "<style>body{font-family:sans-serif;max-width:48em;margin:2em auto;padding:0 1em}"
            ".label{background:#e8e8e8;border-radius:3px;padding:0 .4em}"
            "pre{white-space:pre-wrap;font-family:inherit}</style>\n";
    page += "</head>\n<body>\n";
    page += "<h1>#" + number + " " + title + "</h1>\n";
    page += "<p>Labels: " + labels + "</p>\n";
    page += "<p>Filed " + markupEscaped(issue.created) + "</p>\n";
    // The style's pre-wrap keeps the report's own line breaks and still wraps long lines.
    page += "<pre>" + markupEscaped(issue.body) + "</pre>\n";
    page += "</body>\n</html>\n";
    return page;
}

} // namespace tc
