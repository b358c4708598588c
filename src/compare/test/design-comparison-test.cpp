#include "design-comparison.h"

#include <gtest/gtest.h>

TEST(CompareDesigns, Placeholder) {}
