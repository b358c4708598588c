// Issues for the store tests: a title, everything else the same.
#pragma once

#include "issue-store.h"

#include <string>
#include <utility>

namespace tc::test {

inline IssueRecord issueTitled(std::string title) {
    return {
        .number = 0, .title = std::move(title), .body = "", .labels = {}, .created = "2026-01-01T00:00:00Z"};
}

} // namespace tc::test
