// Reading the member list of the materials document from untrusted JSON.
#include "member-list.h"
#include "service-replies.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// The items sit on the edges of the accepted ranges: length 0 and 1000, count 0 and 1,000,000. The
// last count is written as 1000000.0, so a number with a fraction part of zero is taken as whole.
TEST(MemberList, ReadsWellFormedItemsAndIgnoresOtherKeys) {
    const Json list = Json::parse(R"([
        {"type": "stud", "size": "2x4", "length": 7.75, "count": 40, "note": "kept out"},
        {"type": "rafter", "size": "2x6", "length": 0, "count": 0},
        {"type": "joist", "size": "2x8", "length": 1000, "count": 1000000.0}
    ])");
    const std::vector<MemberRecord> members = readMemberList(list);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].type, "stud");
    EXPECT_EQ(members[0].size, "2x4");
    EXPECT_DOUBLE_EQ(members[0].length, 7.75);
    EXPECT_EQ(members[0].count, 40);
    EXPECT_EQ(members[1].count, 0);
    EXPECT_DOUBLE_EQ(members[2].length, 1000);
    EXPECT_EQ(members[2].count, 1'000'000);
    EXPECT_TRUE(readMemberList(Json::array()).empty());
}

// Each row breaks one thing, and the whole message is compared, because it tells the client which
// item and field to correct.
TEST(MemberList, RefusesEveryWrongShapeNamingTheIndexAndField) {
    struct Case {
        const char* list;
        const char* detail;
    };
    const std::string good = R"({"type": "stud", "size": "2x4", "length": 8, "count": 2})";
    // Some rows pin the order of the checks. 1e10 is a whole number, so it passes that test and is
    // refused for its range, while 2.5 lies in range and is refused for not being whole. `true`
    // must not be taken as the number 1.
    for (const Case& c : {
             Case{R"({"type": "stud"})", "\"members\" must be a list"},
             {R"("stud")", "\"members\" must be a list"},
             {R"([1])", "members[0] must be an object"},
             {R"([{"size": "2x4", "length": 8, "count": 2}])", "members[0] has no \"type\""},
             {R"([{"type": 4, "size": "2x4", "length": 8, "count": 2}])", "members[0].type must be a string"},
             {R"([{"type": "stud", "size": null, "length": 8, "count": 2}])",
              "members[0].size must be a string"},
             {R"([{"type": "stud", "size": "2x4", "length": "8", "count": 2}])",
              "members[0].length must be a number of feet"},
             {R"([{"type": "stud", "size": "2x4", "length": true, "count": 2}])",
              "members[0].length must be a number of feet"},
             {R"([{"type": "stud", "size": "2x4", "length": -1, "count": 2}])",
              "members[0].length must be from 0 to 1000 ft"},
             {R"([{"type": "stud", "size": "2x4", "length": 1e300, "count": 2}])",
              "members[0].length must be from 0 to 1000 ft"},
             {R"([{"type": "stud", "size": "2x4", "length": 8, "count": 2.5}])",
              "members[0].count must be a whole number"},
             {R"([{"type": "stud", "size": "2x4", "length": 8, "count": -1}])",
              "members[0].count must be from 0 to 1000000"},
             {R"([{"type": "stud", "size": "2x4", "length": 8, "count": 1e10}])",
              "members[0].count must be from 0 to 1000000"},
             {R"([{"type": "stud", "size": "2x4", "length": 8}])", "members[0] has no \"count\""},
         }) {
        SCOPED_TRACE(c.list);
        // Done by hand rather than with EXPECT_THROW, since the status and message of the
        // exception are needed too. Reaching ADD_FAILURE means the list was accepted; an exception
        // of another type leaves the test and is reported by gtest.
        try {
            readMemberList(Json::parse(c.list));
            ADD_FAILURE() << "accepted";
        } catch (const RequestRefused& refusal) {
            EXPECT_EQ(refusal.status(), 400);
            EXPECT_EQ(std::string(refusal.what()), c.detail);
        }
    }
    // The index counts from the first item, so a client can find the bad one in a long list.
    try {
        // Two good items come first, so the bad third one must be reported as members[2]. Its
        // count is a list, which shows that a value that is no number at all gets the same message
        // as a fraction.
        readMemberList(
            Json::parse("[" + good + "," + good + R"(,{"type":"x","size":"y","length":1,"count":[]}])"));
        ADD_FAILURE() << "accepted";
    } catch (const RequestRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), "members[2].count must be a whole number");
    }
}

TEST(MemberList, RefusesAListOrANameBeyondItsBounds) {
    const Json item = Json::parse(R"({"type": "stud", "size": "2x4", "length": 8, "count": 2})");
    Json tooMany = Json::array();
    // `<=` makes the list one item longer than allowed. After the refusal one item is erased, and
    // the list of exactly MAX_MEMBER_RECORDS must be accepted, so the bound is inclusive.
    for (std::size_t i = 0; i <= MAX_MEMBER_RECORDS; ++i) tooMany.push_back(item);
    EXPECT_THROW(readMemberList(tooMany), RequestRefused);
    tooMany.erase(tooMany.begin());
    EXPECT_EQ(readMemberList(tooMany).size(), MAX_MEMBER_RECORDS);

    Json longName = Json::array({item});
    // One character over the limit in an otherwise valid item, so the length of the name is the
    // sole reason for the refusal.
    longName[0]["type"] = std::string(MAX_MEMBER_TEXT_CHARS + 1, 'x');
    EXPECT_THROW(readMemberList(longName), RequestRefused);
}

} // namespace
} // namespace tc
