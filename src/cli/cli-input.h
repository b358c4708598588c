// Argument and record input shared by the command-line tool's commands.
#pragma once

#include "shed-templates.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tc::cli {

// Bad input: the message is printed on one line of stderr and the tool exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one command: options with values, flags, and at most one positional FILE.
struct Arguments {
    std::vector<std::string> args;

    // Removes "--name VALUE" and returns VALUE, or "" when absent.
    std::string takeOption(const std::string& name);
    // Removes "--name" and returns whether it was there.
    bool takeFlag(const std::string& name);
    // The remaining positional argument, or "" when none. Unknown options are errors.
    std::string takeFileOrNothing();
};

// The design a command works on: mergeConfig(template defaults or nothing, record from FILE or
// standard input ("-"), or nothing when no FILE is given).
ShedConfig readDesign(Arguments& arguments);

} // namespace tc::cli
