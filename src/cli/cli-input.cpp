/*
 * Turns a command's arguments into a design and a price list. Options and flags are removed from
 * the arguments as they are taken, and what remains must be files, so a command takes its own
 * options before it asks for the design. Files and standard input pass through one size-limited
 * reader, and problems surface as a UsageError.
 */
#include "cli-input.h"

#include "price-list.h"
#include "record-reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tc::cli {

// Takes the first match; a repeated option stays behind and is later reported as unknown. The
// value is whatever follows, so "-" works as a value too.
std::string Arguments::takeOption(const std::string& name) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it != name) continue;
        if (std::next(it) == args.end() || std::next(it)->empty())
            throw UsageError("option " + name + " needs a value");
        std::string value = *std::next(it);
        // The value is copied before this, and the function returns right after, as erasing
        // invalidates the iterator.
        args.erase(it, it + 2);
        return value;
    }
    return "";
}

bool Arguments::takeFlag(const std::string& name) {
    for (auto it = args.begin(); it != args.end(); ++it)
        if (*it == name) {
            args.erase(it);
            return true;
        }
    return false;
}

std::string Arguments::takeFileOrNothing() {
    return args.empty() ? "" : takeFiles(1).front();
}

std::vector<std::string> Arguments::takeFiles(std::size_t count) {
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg.empty()) throw UsageError("the FILE argument is empty");
        // A lone "-" passes, since it means standard input.
        if (arg.size() > 1 && arg[0] == '-') throw UsageError("unknown option " + arg);
        if (files.size() == count) throw UsageError("unexpected argument " + arg);
        files.push_back(arg);
    }
    if (files.size() < count)
        throw UsageError("expected " + std::to_string(count) + " files, got " + std::to_string(files.size()));
    args.clear();
    return files;
}

namespace {

std::string sourceName(const std::string& file) {
    return file == "-" ? "standard input" : file;
}

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::string readInputText(const std::string& file) {
    // Stays empty for standard input, so that stream is not closed here.
    std::unique_ptr<std::FILE, CloseFile> opened;
    std::FILE* in = stdin;
    if (file != "-") {
        std::error_code ignored;
        if (std::filesystem::is_directory(file, ignored)) throw UsageError(file + " is a directory");
        opened.reset(std::fopen(file.c_str(), "rb"));
        if (!opened) throw UsageError("cannot read " + file + ": " + std::strerror(errno));
        in = opened.get();
    }
    std::string text;
    char chunk[65536];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, in)) {
        // Checked before appending, so the text never exceeds the limit; exactly MAX_RECORD_BYTES
        // is still accepted. Shifting by 20 turns bytes into MiB.
        if (text.size() + got > MAX_RECORD_BYTES)
            throw UsageError(sourceName(file) + ": larger than " + std::to_string(MAX_RECORD_BYTES >> 20) +
                             " MiB");
        text.append(chunk, got);
    }
    // A read of zero bytes means the end or a failure, and this tells them apart.
    if (std::ferror(in)) throw UsageError("cannot read " + sourceName(file) + ": " + std::strerror(errno));
    return text;
}

namespace {

ShedConfig readRecord(const std::string& file) {
    JsonRead read = readDesignRecord(readInputText(file));
    if (!read.ok()) throw UsageError(sourceName(file) + ": " + read.error);
    return std::move(read.value);
}

} // namespace

ShedConfig readDesign(Arguments& arguments) {
    ShedConfig base = nullptr;
    // Must come before the file is taken, or "--template" would count as an unknown option.
    if (std::string id = arguments.takeOption("--template"); !id.empty()) {
        const DesignTemplate* t = findTemplate(id);
        if (!t) throw UsageError("unknown template " + id);
        base = t->defaults;
    }
    const std::string file = arguments.takeFileOrNothing();
    return mergeConfig(base, file.empty() ? ShedConfig(nullptr) : readRecord(file));
}

ShedConfig readDesignFile(const std::string& file) {
    return mergeConfig(readRecord(file));
}

// Call this before readDesign, which would reject a remaining "--prices".
PriceCatalog readPrices(Arguments& arguments) {
    const std::string file = arguments.takeOption("--prices");
    if (file.empty()) return PRICE_CATALOG;
    std::string text;
    try {
        text = readInputText(file);
    } catch (const UsageError& e) {
        // Rethrown so that the message names the option as well as the file.
        throw UsageError(std::string("--prices: ") + e.what());
    }
    PriceListRead read = readPriceList(text);
    if (!read.prices) throw UsageError("--prices " + file + ": " + read.error);
    return std::move(*read.prices);
}

} // namespace tc::cli
