/*
 * Reads the argument list in one left-to-right pass, starting from the defaults in ServiceOptions
 * and overwriting only what is given. The environment is consulted for the data folder only after
 * that pass, when no argument has named one. The first fault found ends the parse with a
 * ServiceUsageError.
 */
#include "service-options.h"

#include <charconv>
#include <cstdlib>
#include <set>

namespace tc {

const char* const SERVICE_USAGE =
    "usage: tavish-corrow-service [--host HOST] [--port PORT] [--data-dir DIR]\n"
    "Serves the design service's endpoints over HTTP until SIGTERM or SIGINT.\n"
    "  --host HOST     address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on, 0 for any free one (default 8787)\n"
    "  --data-dir DIR  where the issues and debug screenshots are kept\n"
    "                  (default $XDG_DATA_HOME/tavish-corrow-service or\n"
    "                  ~/.local/share/tavish-corrow-service)\n";

namespace {

int parsePort(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is not part of a number, so "80x" parses as 80
    // and only the end check refuses it. "-1" parses whole and falls to the range check, while
    // "99999999999" overflows int and sets error.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        throw ServiceUsageError("--port needs a whole number from 0 to 65535, not \"" + text + "\"");
    return port;
}

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tavish-corrow-service";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw ServiceUsageError("no --data-dir given and neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / "tavish-corrow-service";
}

} // namespace

ServiceOptions parseServiceOptions(const std::vector<std::string>& args) {
    ServiceOptions options;
    std::set<std::string> seen;
    bool dataDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The loop goes on after --help, so a bad argument later in the list still throws.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // A lone "-" or an empty string is reported as an unexpected argument, not as an option.
        if (arg != "--host" && arg != "--port" && arg != "--data-dir")
            throw ServiceUsageError(arg.size() > 1 && arg[0] == '-' ? "unknown option " + arg
                                                                    : "unexpected argument \"" + arg + "\"");
        if (!seen.insert(arg).second) throw ServiceUsageError("option " + arg + " given twice");
        if (i + 1 == args.size() || args[i + 1].empty())
            throw ServiceUsageError("option " + arg + " needs a value");
        // Moving i past the value keeps the next turn from reading it as an option.
        const std::string& value = args[++i];
        if (arg == "--host")
            options.host = value;
        else if (arg == "--port")
            options.port = parsePort(value);
        else {
            options.dataDir = value;
            dataDirGiven = true;
        }
    }
    // Skipped for --help, which therefore works even where defaultDataDir would throw for want of
    // HOME; dataDir may then stay empty.
    if (!options.help && !dataDirGiven) options.dataDir = defaultDataDir();
    return options;
}

} // namespace tc
