// The web page of an issue shows what a client filed as text, whatever it holds.
#include "issue-page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tc {
namespace {

using testing::HasSubstr;
using testing::Not;

// The escape is a single pass over raw text: an ampersand that already begins an entity is escaped
// again, so the reader sees exactly what was typed. Bytes outside ASCII, such as the two-byte é,
// go through unchanged.
TEST(IssuePage, EscapesTheFiveMarkupCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : {Case{"", ""},
                          {"plain text", "plain text"},
                          {"a & b", "a &amp; b"},
                          {"<b>", "&lt;b&gt;"},
                          {R"("quoted" 'single')", "&quot;quoted&quot; &#39;single&#39;"},
                          {"&amp;", "&amp;amp;"},
                          {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}})
        EXPECT_EQ(markupEscaped(c.text), c.escaped) << c.text;
}

// Title, body and labels each carry markup of their own, so a field written to the page without
// escaping fails at least one check below.
TEST(IssuePage, AHostileIssueShowsOnlyAsText) {
    const IssueRecord issue{.number = 7,
                            .title = R"(<script>alert("t")</script>)",
                            .body = "<img src=x onerror='alert(1)'>\n& more",
                            .labels = {"<i>bug</i>", R"(" onclick=")"},
                            .created = "2026-05-04T13:02:11Z"};
    const std::string page = issuePage(issue);
    EXPECT_THAT(page, Not(HasSubstr("<script")));
    EXPECT_THAT(page, Not(HasSubstr("<img")));
    EXPECT_THAT(page, Not(HasSubstr("<i>")));
    // The word onclick may stay, as it is harmless text; what must not appear is the raw quote
    // after it, which could end an attribute and begin another.
    EXPECT_THAT(page, Not(HasSubstr("onclick=\"")));
    EXPECT_THAT(page, HasSubstr("&lt;script&gt;alert(&quot;t&quot;)&lt;/script&gt;"));
    // The line break in the body is expected as it stands, neither dropped nor turned into a tag.
    EXPECT_THAT(page, HasSubstr("&lt;img src=x onerror=&#39;alert(1)&#39;&gt;\n&amp; more"));
    EXPECT_THAT(page, HasSubstr("&lt;i&gt;bug&lt;/i&gt;"));
    EXPECT_THAT(page, HasSubstr("#7"));
    EXPECT_THAT(page, HasSubstr("2026-05-04T13:02:11Z"));
    EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\">"));
}

} // namespace
} // namespace tc
