/*
 * Puts a document on disk through a hidden sibling file that takes over the target's name once it
 * is complete. writeFileReplacing resolves the path and sorts out folders and special files, then
 * creates, fills, syncs, closes and renames the sibling, in that order. The helpers report through
 * errno, which is saved before clean-up calls can overwrite it and then worded by failure().
 */
#include "file-replacement.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tc {

namespace {

std::string failure(const std::string& path, const std::string& reason) {
    std::string message = "cannot write ";
    message.append(path);
    message.append(": ");
    message.append(reason);
    return message;
}

// Writes everything, resuming after interrupted and partial writes; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

std::string writeDirectly(const std::string& path, std::string_view bytes) {
    // No O_CREAT: the caller has already found something at this path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return failure(path, std::strerror(errno));
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    // A failed close counts only if the writing went well; otherwise the earlier error is the one
    // to report.
    if (::close(fd) != 0 && written) return failure(path, std::strerror(errno));
    return written ? "" : failure(path, std::strerror(writeError));
}

// A new, empty file beside `target` under a name no other writer uses; -1 with errno on failure.
// Opened with mode 0666 so that the process's umask gives it the default permissions.
int createSibling(const std::filesystem::path& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string leaf = ".";
        leaf.append(target.filename().string());
        leaf.append(".");
        leaf.append(std::to_string(::getpid()));
        leaf.append("-");
        // The process id separates programs and the counter separates calls within one, as in
        // ".plan.pdf.4321-0.part".
        leaf.append(std::to_string(counter++));
        leaf.append(".part");
        name = (target.parent_path() / leaf).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

std::string writeFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "cannot write a file without a name";
    std::error_code error;
    // Renaming over a symbolic link would replace the link itself, so the link is resolved first.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (error) target = path;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return failure(path, "it is a folder");
    if (exists && !S_ISREG(existing.st_mode)) return writeDirectly(path, bytes);
    if (target.filename().empty()) return failure(path, "the name is not a file name");

    std::string temporary;
    const int fd = createSibling(target, temporary);
    if (fd < 0) return failure(path, std::strerror(errno));
    // The chain stops at its first failure, which leaves that step's errno for `reason`. Masking
    // with 07777 keeps the permission bits and drops the file type. The sync must precede the
    // rename, or a crash could leave the name on unfinished content.
    bool ok =
        (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int reason = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (ok) return "";
    ::unlink(temporary.c_str());
    return failure(path, std::strerror(reason));
}

} // namespace tc
