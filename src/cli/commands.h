// The command-line tool's commands that need more than a few lines. Each returns its stdout text
// and throws UsageError on bad input.
#pragma once

#include "cli-input.h"

namespace tc::cli {

std::string generateCommand(Arguments& args);
std::string estimateCommand(Arguments& args);
// Only in full builds: it draws with OpenGL and needs an X display.
std::string renderCommand(Arguments& args);

} // namespace tc::cli
