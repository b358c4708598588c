#include "design-request-parser.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

// A question about snow is answered with the verdict and changes nothing; other requests about
// snow or numbers are left to the rest of the parser.
TEST(StructureQuestion, SnowQuestionsGetTheVerdictAndNoChange) {
    struct Case {
        const char* request;
        const char* starts; // the answer's start; empty: not a structure question
    } const CASES[] = {
        {"will it hold 40 psf of snow?", "At 40 psf of ground snow the framing holds"},
        {"Can it take 70psf snow",
         "At 70 psf of ground snow it will not hold as designed: 1 check fails, worst Skids"},
        {"is it good for 25 pounds of snow load", "At 25 psf of ground snow the framing holds"},
        {"hold 9999 psf of snow?", "No shed frame is checked for 9999 psf"},
        {"make it snow white", ""},
        {"make it 12 wide", ""},
        {"40 psf", ""},
    };
    for (const Case& c : CASES) {
        ParsedDesignRequest reply = parseDesignRequest(c.request, DEFAULTS);
        if (*c.starts == 0) {
            EXPECT_EQ(reply.explanation.find("psf of ground snow"), std::string::npos) << c.request;
            continue;
        }
        EXPECT_TRUE(reply.config.empty()) << c.request << ": " << reply.config.dump();
        EXPECT_EQ(reply.explanation.rfind(c.starts, 0), 0u) << c.request << ": " << reply.explanation;
    }
    ParsedDesignRequest heavy = parseDesignRequest("will it hold 70 psf of snow?", DEFAULTS);
    EXPECT_NE(heavy.explanation.find("Set the skid supports 5 ft apart would fix that."), std::string::npos)
        << heavy.explanation;
    EXPECT_NE(heavy.explanation.find("local codes govern"), std::string::npos);
}

} // namespace
} // namespace tc
