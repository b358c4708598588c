/*
 * Turns failed stdio calls into UsageError with the system's reason, for named files and for
 * standard output alike. runCommand collects a command's whole text before writing and flushing
 * it, and maps whatever was thrown to one line on standard error.
 */
#include "cli-output.h"

#include "cli-input.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <utility>

namespace tc::cli {

namespace {

std::string failureText(const std::string& what, const std::string& path) {
    return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

// The first line of a message, so a library's multi-line text keeps the one-line contract.
std::string firstLine(const std::string& message) {
    return message.substr(0, message.find_first_of("\r\n"));
}

void writeAll(std::FILE* file, std::string_view bytes, const std::string& path) {
    // Cleared so that the message cannot quote a reason left over from an earlier call.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        throw UsageError(failureText("write", path));
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wb")) {
    if (file_ == nullptr) throw UsageError(failureText("write", path_));
}

OutputFile::~OutputFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void OutputFile::write(std::string_view bytes) {
    writeAll(file_, bytes, path_);
}

void OutputFile::close() {
    errno = 0;
    int flushed = std::fflush(file_);
    // The exchange makes file_ null before the results are checked, so when the throw below
    // unwinds, the destructor does not close the handle again.
    int closed = std::fclose(std::exchange(file_, nullptr));
    if (flushed != 0 || closed != 0) throw UsageError(failureText("write", path_));
}

int runCommand(const std::function<std::string()>& command) {
    std::string failure;
    try {
        const std::string out = command();
        writeAll(stdout, out, "standard output");
        writeAll(stdout, "\n", "standard output");
        errno = 0;
        // Buffered text may fail only when flushed, so this has to happen before 0 is returned.
        if (std::fflush(stdout) != 0) throw UsageError(failureText("write", "standard output"));
        return 0;
    } catch (const UsageError& e) {
        failure = e.what();
    } catch (const std::bad_alloc&) {
        // This handler has to precede the one for std::exception, which would also match
        // bad_alloc.
        failure = "out of memory";
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unexpected failure";
    }
    std::cerr << firstLine(failure) << std::endl;
    return 2;
}

} // namespace tc::cli
