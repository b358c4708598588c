// The plain web page of one filed issue, the page an issue's url leads to.
#pragma once

#include "issue-store.h"
#include "markup-text.h"

#include <string>

namespace tc {

// A complete UTF-8 HTML page showing the issue's number, title, labels, date and body. Every text
// of the issue is escaped, so whatever a client filed shows as text and never becomes markup.
std::string issuePage(const IssueRecord& issue);

} // namespace tc
