// The per-user data folder for tools without the interface toolkit: the toolkit's rule, which the
// desktop program's store follows.
#include "user-data-folder.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(UserDataFolder, XdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/Tavish Corrow"},
        {"/data/me/", "/home/me", "/data/me/Tavish Corrow"},
        {"", "/home/me", "/home/me/.local/share/Tavish Corrow"},
        {"relative", "", "relative/Tavish Corrow"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder) << c.xdgDataHome << " | " << c.home;
}

} // namespace
} // namespace tc
