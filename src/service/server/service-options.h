// The command line of tavish-corrow-service: where to listen and where to keep the data.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tc {

// Bad arguments: the message is printed on one line of stderr and the server exits with status 2.
struct ServiceUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ServiceOptions {
    std::string host{"127.0.0.1"};
    int port = 8787; // 0: any free port
    std::filesystem::path dataDir{};
    // Document worker processes: --workers, else the number of cores, at most 8.
    int workers = 0;
    // --database, else TC_SERVICE_DATABASE: a postgresql:// address keeping the issues and
    // screenshots in PostgreSQL; empty keeps them in the data folder.
    std::string database{};
    bool help = false; // --help: print SERVICE_USAGE and exit
};

extern const char* const SERVICE_USAGE;

inline constexpr int MAX_SERVICE_WORKERS = 64;

// The cores this process may run on, at least 1.
int usableCores();

// The options of args (the arguments after the program's name). Without --data-dir the data go to
// $XDG_DATA_HOME/tavish-corrow-service, or ~/.local/share/tavish-corrow-service when XDG_DATA_HOME
// is unset, empty or relative. Throws ServiceUsageError for an unknown option or argument, an
// option without a value or given twice, a port that is not a whole number in 0..65535, a worker
// count that is not a whole number in 1..MAX_SERVICE_WORKERS, a database address that does not
// start with postgresql:// or postgres://, and when
// no data folder can be named (no --data-dir, no usable XDG_DATA_HOME and no HOME).
ServiceOptions parseServiceOptions(const std::vector<std::string>& args);

} // namespace tc
