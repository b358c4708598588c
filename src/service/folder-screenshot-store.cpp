#include "folder-screenshot-store.h"

#include "json-text.h"
#include "record-reader.h"
#include "service-replies.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tc {
namespace {

// Creates `file` only when nothing of that name exists ("x": fails on an existing file, and on a
// link planted in its place), and writes all of bytes. False when the name is taken; throws when
// the file cannot be written.
bool writeNew(const std::filesystem::path& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    if (out == nullptr) {
        std::error_code ignored;
        if (std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found)
            return false;
        throw std::runtime_error("cannot create " + file.filename().string());
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw std::runtime_error("cannot write " + file.filename().string());
    }
    return true;
}

} // namespace

FolderScreenshotStore::FolderScreenshotStore(std::filesystem::path folder, std::int64_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes), random_(std::random_device{}()) {}

std::int64_t FolderScreenshotStore::storedBytes() const {
    std::int64_t total = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder_, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        if (it->path().extension() == ".png") total += std::int64_t(it->file_size(error));
    return total;
}

std::string FolderScreenshotStore::nextName() {
    std::lock_guard lock(mutex_);
    return screenshotName(++counter_, random_());
}

std::string FolderScreenshotStore::save(const std::string& png, const Json& fields) {
    // Counted afresh from the folder, so that other copies of the service on it count too; the
    // lock keeps this server's uploads from passing the total together.
    std::lock_guard turn(saving_);
    if (storedBytes() + std::int64_t(png.size()) > maxBytes_)
        throw RequestRefused(507, "the screenshots stored take the " + std::to_string(maxBytes_) +
                                      " bytes allowed; no more can be kept");
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) throw std::runtime_error("cannot create the screenshot folder: " + error.message());

    const std::string text = toJsonText(withValidText(fields), 2) + "\n";
    // A name is taken only by another copy of the service on the same folder; a few fresh tries
    // find a free one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = nextName();
        if (!writeNew(folder_ / (name + ".png"), png)) continue;
        try {
            if (!writeNew(folder_ / (name + ".json"), text)) throw std::runtime_error("the name is taken");
        } catch (...) {
            std::filesystem::remove(folder_ / (name + ".png"), error);
            throw;
        }
        return name;
    }
    throw std::runtime_error("cannot find a free name for the screenshot");
}

std::optional<StoredScreenshot> FolderScreenshotStore::load(const std::string& name) {
    // Only names of this store's making are looked up, so no name reaches outside the folder.
    if (!name.starts_with("screenshot-") || name.find_first_of("/\\") != std::string::npos) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder_ / (name + ".png"), error)) return std::nullopt;
    const auto read = [&](const std::string& file) {
        std::ifstream in(folder_ / file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const JsonRead fields = readJsonText(read(name + ".json"));
    if (!fields.ok()) throw std::runtime_error("cannot read " + name + ".json");
    return StoredScreenshot{.png = read(name + ".png"), .fields = fields.value};
}

} // namespace tc
