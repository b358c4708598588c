/*
 * Pins down how planDate() picks its date: today by default, or the day named by
 * SOURCE_DATE_EPOCH, the variable reproducible builds use to fix their timestamps. The tests steer
 * it through that variable alone and read back the text, the fixed time and the warning. Expected
 * texts are formatted with the system locale, so they hold wherever the tests run.
 */
#include "plan-date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tc {
namespace {

class PlanDateTest : public ::testing::Test {
  protected:
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
    static std::string shortDate(const QDate& date) {
        return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
    }
};

TEST_F(PlanDateTest, TodayInTheShortLocalFormatWithoutSourceDateEpoch) {
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::string before = shortDate(QDate::currentDate());
    const PlanDate date = planDate();
    // Read either side of the call, in case the day turns over in between.
    EXPECT_TRUE(date.text == before || date.text == shortDate(QDate::currentDate())) << date.text;
    EXPECT_FALSE(date.fixed);
    EXPECT_EQ(date.warning, "");
}

TEST_F(PlanDateTest, SourceDateEpochGivesThatDayInUtcAndAnUnusableValueIsIgnoredWithAWarning) {
    struct Case {
        const char* value;
        std::optional<std::time_t> fixed;
    };
    // The middle values probe the upper edge: one second after 253402300799 the year 10000 begins.
    // The remaining ones are negative, not made of digits alone, or too large for 64 bits.
    const Case cases[] = {
        {"1700000000", 1700000000}, // 2023-11-14 22:13:20 UTC
        {"0", 0},
        {"253402300799", 253402300799}, // the last second of 9999
        {"253402300800", std::nullopt},
        {"-1", std::nullopt},
        {"17e8", std::nullopt},
        {"1700000000 ", std::nullopt},
        {"tomorrow", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        ::setenv("SOURCE_DATE_EPOCH", c.value, 1);
        const PlanDate date = planDate();
        EXPECT_EQ(date.fixed, c.fixed) << c.value;
        if (c.fixed) {
            EXPECT_EQ(date.text, shortDate(QDateTime::fromSecsSinceEpoch(*c.fixed, QTimeZone::utc()).date()));
            EXPECT_EQ(date.warning, "") << c.value;
        } else {
            // An unusable value falls back to today.
            EXPECT_EQ(date.text, shortDate(QDate::currentDate())) << c.value;
            EXPECT_NE(date.warning.find("SOURCE_DATE_EPOCH"), std::string::npos) << c.value;
        }
    }
    ::setenv("SOURCE_DATE_EPOCH", "", 1); // set but empty: as if unset
    EXPECT_FALSE(planDate().fixed);
    EXPECT_EQ(planDate().warning, "");
}

} // namespace
} // namespace tc
