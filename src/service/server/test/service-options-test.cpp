// The service's command line: defaults, the data folder's fallbacks, and every kind of bad argument.
#include "service-options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tc {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value removes the variable, while "" sets it to an empty string; the tests below use
    // both, since unset and empty are separate cases for the parser.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* name_;
    std::string old_;
};

TEST(ServiceOptions, DefaultsAndTheDataFolderFallbacks) {
    // HOME is fixed so that the expected fallback paths don't depend on who runs the test.
    ScopedEnv home("HOME", "/home/pat");
    {
        // The inner block ends this override before the next cases set the same variable.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        const ServiceOptions o = parseServiceOptions({});
        EXPECT_EQ(o.host, "127.0.0.1");
        EXPECT_EQ(o.port, 8787);
        EXPECT_EQ(o.dataDir, "/srv/data/tavish-corrow-service");
        EXPECT_FALSE(o.help);
    }
    // An empty or relative XDG_DATA_HOME is passed over, and the folder comes from HOME plus
    // .local/share instead.
    for (const char* unusable : {"", "relative/data"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(parseServiceOptions({}).dataDir, "/home/pat/.local/share/tavish-corrow-service")
            << unusable;
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(parseServiceOptions({}).dataDir, "/home/pat/.local/share/tavish-corrow-service");
}

// Ports 0 and 65535 are the two ends of the accepted range. A relative --data-dir is kept as
// typed, unlike a relative XDG_DATA_HOME.
TEST(ServiceOptions, GivenOptionsWin) {
    const ServiceOptions o = parseServiceOptions({"--port", "0", "--data-dir", "rel/dir", "--host", "::1"});
    EXPECT_EQ(o.host, "::1");
    EXPECT_EQ(o.port, 0);
    EXPECT_EQ(o.dataDir, "rel/dir");
    EXPECT_EQ(parseServiceOptions({"--port", "65535", "--data-dir", "d"}).port, 65535);
    EXPECT_TRUE(parseServiceOptions({"--help"}).help);
}

TEST(ServiceOptions, BadArgumentsAreUsageErrorsNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The port cases cover no digits, one past the top (65536), one below the bottom (-1),
    // trailing text after digits, and a number too large for 64 bits. An empty value gets the same
    // message as a missing one.
    const std::vector<Case> cases = {
        {{"--port", "abc"}, "--port needs a whole number from 0 to 65535, not \"abc\""},
        {{"--port", "65536"}, "--port needs a whole number from 0 to 65535, not \"65536\""},
        {{"--port", "-1"}, "--port needs a whole number from 0 to 65535, not \"-1\""},
        {{"--port", "80x"}, "--port needs a whole number from 0 to 65535, not \"80x\""},
        {{"--port", "99999999999999999999"},
         "--port needs a whole number from 0 to 65535, not \"99999999999999999999\""},
        {{"--port"}, "option --port needs a value"},
        {{"--host", ""}, "option --host needs a value"},
        {{"--data-dir", "a", "--data-dir", "b"}, "option --data-dir given twice"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"serve"}, "unexpected argument \"serve\""},
        {{"--workers", "0"}, "--workers needs a whole number from 1 to 64, not \"0\""},
        {{"--workers", "65"}, "--workers needs a whole number from 1 to 64, not \"65\""},
        {{"--workers", "four"}, "--workers needs a whole number from 1 to 64, not \"four\""},
        {{"--database", "/var/lib/tc.db"}, "--database must be a postgresql:// address"},
        {{"--database", "mysql://db/tc"}, "--database must be a postgresql:// address"},
        {{"--database", "postgres://a/tc", "--database", "postgres://b/tc"}, "option --database given twice"},
    };
    for (const Case& c : cases) {
        try {
            parseServiceOptions(c.args);
            // Reached only when nothing was thrown; ADD_FAILURE records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const ServiceUsageError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(ServiceOptions, WorkersAndTheDatabaseFromTheCommandLineOrTheEnvironment) {
    ScopedEnv home("HOME", "/home/pat");
    struct Case {
        const char* environment; // TC_SERVICE_DATABASE, unset when null
        std::vector<std::string> args;
        // Zero can serve as the marker because --workers accepts only 1 to 64.
        int workers; // 0: the default, the cores up to 8
        std::string database;
    };
    const Case cases[] = {
        {nullptr, {}, 0, ""},
        {nullptr, {"--workers", "1"}, 1, ""},
        {nullptr, {"--workers", "64", "--database", "postgresql://tc@db/tc"}, 64, "postgresql://tc@db/tc"},
        {"postgres://tc@db:5433/tc", {}, 0, "postgres://tc@db:5433/tc"},
        {"postgres://env/tc", {"--database", "postgresql://given/tc"}, 0, "postgresql://given/tc"},
        {"", {}, 0, ""},
    };
    for (const Case& c : cases) {
        // Made anew for each case and undone at the end of the pass, so no case sees the address
        // of the one before.
        ScopedEnv database("TC_SERVICE_DATABASE", c.environment);
        const ServiceOptions o = parseServiceOptions(c.args);
        // The default depends on the machine's cores, so only its range of 1 to 8 can be checked.
        if (c.workers > 0)
            EXPECT_EQ(o.workers, c.workers);
        else
            EXPECT_TRUE(o.workers >= 1 && o.workers <= 8) << o.workers;
        EXPECT_EQ(o.database, c.database);
    }
    ScopedEnv database("TC_SERVICE_DATABASE", "sqlite:///tmp/x");
    EXPECT_THROW(parseServiceOptions({}), ServiceUsageError)
        << "a bad address in the environment is named too";
}

TEST(ServiceOptions, NoDataFolderToNameIsAUsageError) {
    // With both variables unset there is nothing to build a default folder from, so parsing
    // throws; an explicit --data-dir needs neither.
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_THROW(parseServiceOptions({}), ServiceUsageError);
    EXPECT_EQ(parseServiceOptions({"--data-dir", "/d"}).dataDir, "/d");
}

} // namespace
} // namespace tc
