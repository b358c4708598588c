#include "cli-input.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace tc::cli {

std::string Arguments::takeOption(const std::string& name) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it != name) continue;
        if (std::next(it) == args.end()) throw UsageError("option " + name + " needs a value");
        std::string value = *std::next(it);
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
    std::string file;
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg[0] == '-') throw UsageError("unknown option " + arg);
        if (!file.empty()) throw UsageError("unexpected argument " + arg);
        file = arg;
    }
    args.clear();
    return file;
}

namespace {

std::string readAll(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read file " + file);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw UsageError("cannot read file " + file);
    return text.str();
}

} // namespace

ShedConfig readDesign(Arguments& arguments) {
    ShedConfig base = nullptr;
    if (std::string id = arguments.takeOption("--template"); !id.empty()) {
        const DesignTemplate* t = findTemplate(id);
        if (!t) throw UsageError("unknown template " + id);
        base = t->defaults;
    }
    std::string file = arguments.takeFileOrNothing();
    ShedConfig record = nullptr;
    if (!file.empty()) {
        std::string text = readAll(file);
        record = ShedConfig::parse(text, nullptr, false);
        if (record.is_discarded())
            throw UsageError("invalid JSON in " + (file == "-" ? "standard input" : file));
        if (!record.is_object()) throw UsageError("the design record is not a JSON object");
    }
    return mergeConfig(base, record);
}

} // namespace tc::cli
