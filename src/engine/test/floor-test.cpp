#include "shed-engine.h"

#include <gtest/gtest.h>

TEST(Floor, placeholder) {
    EXPECT_FALSE(tc::generateShed(tc::DEFAULTS).framing.empty());
}
