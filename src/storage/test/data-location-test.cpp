/*
 * Pins two rules: the data folder is the first non-empty of command line, environment and platform
 * default, passed on as given even when relative, and the database path is that folder joined to a
 * fixed file name.
 */
#include "data-location.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(DataLocation, CommandLineThenEnvironmentThenPlatformDefault) {
    struct Case {
        const char* commandLine;
        const char* environment;
        const char* platformDefault;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/cli", "/tmp/env", "/home/u/.local/share/tc", "/tmp/cli"},
        {"", "/tmp/env", "/home/u/.local/share/tc", "/tmp/env"},
        {"", "", "/home/u/.local/share/tc", "/home/u/.local/share/tc"},
        {"relative/dir", "", "/home/u/.local/share/tc", "relative/dir"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveDataDir(c.commandLine, c.environment, c.platformDefault), c.expected)
            << "--data-dir '" << c.commandLine << "', TC_DATA_DIR '" << c.environment << "'";
    }
}

TEST(DataLocation, DatabaseFileInsideTheFolder) {
    EXPECT_EQ(databasePathIn("/home/u/.local/share/tc"), "/home/u/.local/share/tc/tavish-corrow.sqlite3");
    // A slash already at the end is not doubled, and an empty folder gives an empty path instead
    // of a bare file name.
    EXPECT_EQ(databasePathIn("/tmp/data/"), "/tmp/data/tavish-corrow.sqlite3");
    EXPECT_EQ(databasePathIn("data"), "data/tavish-corrow.sqlite3");
    EXPECT_EQ(databasePathIn(""), "");
}

} // namespace
} // namespace tc
