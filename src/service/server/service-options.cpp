/*
 * Turns the command line and a few environment variables into a ServiceOptions, or throws a
 * ServiceUsageError. parseServiceOptions first walks the arguments, checking each value as it is
 * stored, and then fills in what was not given from defaultDataDir, defaultWorkers and
 * TC_SERVICE_DATABASE. The defaults come last, so a missing HOME or a bad environment address does
 * no harm when the option itself was given.
 */
#include "service-options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sched.h>
#include <set>
#include <thread>

namespace tc {

const char* const SERVICE_USAGE =
    "usage: tavish-corrow-service [--host HOST] [--port PORT] [--data-dir DIR] [--workers N]\n"
    "                             [--database postgresql://...]\n"
    "Serves the design service's endpoints over HTTP until SIGTERM or SIGINT.\n"
    "  --host HOST     address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on, 0 for any free one (default 8787)\n"
    "  --data-dir DIR  where the issues and debug screenshots are kept\n"
    "                  (default $XDG_DATA_HOME/tavish-corrow-service or\n"
    "                  ~/.local/share/tavish-corrow-service)\n"
    "  --workers N     document worker processes (default: the cores, at most 8)\n"
    "  --database URL  keep the issues and screenshots in this PostgreSQL database\n"
    "                  (default $TC_SERVICE_DATABASE, else the data folder)\n";

namespace {

// The whole text must be the number: "80x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a number too large for int.
int parseWhole(const std::string& option, const std::string& text, int low, int high) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw ServiceUsageError(option + " needs a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

// Only the start of the address is checked. An empty one passes, so an empty TC_SERVICE_DATABASE
// means the data folder.
std::string checkedDatabase(const std::string& address, const std::string& source) {
    if (!address.empty() && !address.starts_with("postgresql://") && !address.starts_with("postgres://"))
        throw ServiceUsageError(source + " must be a postgresql:// address");
    return address;
}

// 4 usable cores give 4 workers, 16 give 8.
int defaultWorkers() {
    return std::clamp(usableCores(), 1, 8);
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

int usableCores() {
    // The cores this process may run on (taskset, a container's share), not all the machine's.
    cpu_set_t cores;
    // Fails where the kernel's CPU mask is larger than cpu_set_t; the count below then serves
    // instead.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

ServiceOptions parseServiceOptions(const std::vector<std::string>& args) {
    ServiceOptions options;
    // Refuses repeated options, and tells later whether --database was given.
    std::set<std::string> seen;
    bool dataDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Parsing goes on after --help, so a bad argument beside it is still an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Checked before a value is looked for, so a misspelt option is reported as unknown and
        // not as lacking its value. A lone "-" counts as an unexpected argument.
        if (arg != "--host" && arg != "--port" && arg != "--data-dir" && arg != "--workers" &&
            arg != "--database")
            throw ServiceUsageError(arg.size() > 1 && arg[0] == '-' ? "unknown option " + arg
                                                                    : "unexpected argument \"" + arg + "\"");
        if (!seen.insert(arg).second) throw ServiceUsageError("option " + arg + " given twice");
        if (i + 1 == args.size() || args[i + 1].empty())
            throw ServiceUsageError("option " + arg + " needs a value");
        // Steps over the value, so that the loop does not read it as the next option.
        const std::string& value = args[++i];
        if (arg == "--host")
            options.host = value;
        else if (arg == "--port")
            options.port = parseWhole(arg, value, 0, 65535);
        else if (arg == "--workers")
            options.workers = parseWhole(arg, value, 1, MAX_SERVICE_WORKERS);
        else if (arg == "--database")
            options.database = checkedDatabase(value, arg);
        else {
            // Only --data-dir is left here, as other names were refused above.
            options.dataDir = value;
            dataDirGiven = true;
        }
    }
    // Returns before the defaults, so --help works even without a HOME.
    if (options.help) return options;
    if (!dataDirGiven) options.dataDir = defaultDataDir();
    // 0 can only mean that --workers was not given, since parseWhole accepts nothing below 1 for
    // it.
    if (options.workers == 0) options.workers = defaultWorkers();
    const char* database = std::getenv("TC_SERVICE_DATABASE");
    if (!seen.contains("--database") && database != nullptr)
        options.database = checkedDatabase(database, "TC_SERVICE_DATABASE");
    return options;
}

} // namespace tc
