// Argument and record input shared by the command-line tool's commands.
#pragma once

#include "price-catalog.h"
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

    // Removes "--name VALUE" and returns VALUE, or "" when the option is absent. An option given
    // without a value, or with an empty one, is an error.
    std::string takeOption(const std::string& name);
    // Removes "--name" and returns whether it was there.
    bool takeFlag(const std::string& name);
    // The remaining positional argument, or "" when none. Unknown options are errors.
    std::string takeFileOrNothing();
    // The remaining positional arguments, exactly `count` of them. Unknown options are errors.
    std::vector<std::string> takeFiles(std::size_t count);
};

// The whole text of FILE, or of standard input for "-". At most MAX_RECORD_BYTES are read, so an
// endless source (/dev/zero, a pipe that never closes its end early) ends in an error rather than
// filling memory; a folder, a missing or unreadable file and a failed read are errors too.
std::string readInputText(const std::string& file);

// The design a command works on: mergeConfig(template defaults or nothing, record from FILE or
// standard input ("-"), or nothing when no FILE is given). The record goes through the bounded
// record reader; any problem with it is a UsageError naming the source.
ShedConfig readDesign(Arguments& arguments);

// mergeConfig(record from FILE or standard input ("-")), with the errors of readDesign.
ShedConfig readDesignFile(const std::string& file);

// The prices in force: the price list of "--prices FILE.csv" read over the built-in catalog, or
// the catalog when the option is absent. A file that cannot be read or a bad row is a UsageError
// naming the file and the row's line.
PriceCatalog readPrices(Arguments& arguments);

} // namespace tc::cli
