/*
 * Exercises runOnStartupThread with real threads along its three outcomes: work that succeeds,
 * work that throws, and a thread that cannot be created.
 */
#include "startup-thread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <stdexcept>

namespace tc {
namespace {

TEST(StartupThread, RunsTheWorkOnAThreadWithTheRequestedStack) {
    pthread_t caller = pthread_self();
    bool otherThread = false;
    std::size_t stack = 0;
    std::string error = runOnStartupThread(
        [&] {
            otherThread = !pthread_equal(pthread_self(), caller);
            pthread_attr_t attributes;
            // A failed ASSERT here leaves only the lambda, not the test; `stack` then stays 0 and
            // the size check below fails as well.
            ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
            pthread_attr_getstacksize(&attributes, &stack);
            pthread_attr_destroy(&attributes);
        },
        STARTUP_STACK_BYTES);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(otherThread);
    // At least, not exactly, because the system may give a thread more stack than was asked for.
    EXPECT_GE(stack, STARTUP_STACK_BYTES);
    EXPECT_EQ(STARTUP_STACK_BYTES, 8u * 1024 * 1024);
}

TEST(StartupThread, NamesTheFailureOfTheWork) {
    EXPECT_EQ(runOnStartupThread([] { throw std::runtime_error("icon missing"); }, STARTUP_STACK_BYTES),
              "icon missing");
    // An int is not a std::exception, so this takes the catch-all branch.
    EXPECT_EQ(runOnStartupThread([] { throw 42; }, STARTUP_STACK_BYTES), "unknown exception");
}

TEST(StartupThread, ReportsAThreadThatCannotBeCreated) {
    // A stack below PTHREAD_STACK_MIN is refused before any thread starts.
    bool ran = false;
    std::string error = runOnStartupThread([&] { ran = true; }, 1);
    EXPECT_FALSE(ran);
    // Looks only for the fixed part of the message, since the system's error text can vary.
    EXPECT_NE(error.find("start-up thread"), std::string::npos) << error;
}

} // namespace
} // namespace tc
