// What the command-line tool writes: files named on the command line, standard output, and the
// one-line report of a failure. Every write is checked, so a full disk or /dev/full ends in status
// 2 and a message, never in status 0 with a truncated file.
#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tc::cli {

// Dollars rounded to whole cents, as the priced outputs print them.
inline double cents(double dollars) {
    return std::round(dollars * 100) / 100;
}

// A file a command writes, created or replaced. Each step throws UsageError naming the path and
// the system's reason when it fails: opening (a folder, a missing parent, no permission), writing,
// and close(), which flushes, so a failure that shows only then is reported too. Call close()
// once everything is written; destroying an unclosed file closes it without a report.
class OutputFile {
  public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    void close();

  private:
    std::string path_;
    std::FILE* file_;
};

// Runs one command and returns the exit status: its text and a newline on standard output and 0;
// or, when it throws (UsageError, out of memory, anything else) or standard output cannot be
// written, one line on standard error and 2. Output is written only once the command succeeded,
// so a failed command prints nothing on standard output.
int runCommand(const std::function<std::string()>& command);

} // namespace tc::cli
