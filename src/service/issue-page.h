// The plain web page of one filed issue, the page an issue's url leads to.
#pragma once

#include "issue-store.h"

#include <string>
#include <string_view>

namespace tc {

// Text made safe to place in HTML, inside elements or quoted attribute values: & < > " ' become
// character references; every other byte is kept.
std::string htmlEscaped(std::string_view text);

// A complete UTF-8 HTML page showing the issue's number, title, labels, date and body. Every text
// of the issue is escaped, so whatever a client filed shows as text and never becomes markup.
std::string issuePage(const IssueRecord& issue);

} // namespace tc
