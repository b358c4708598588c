// A PostgreSQL database shared by any number of servers: a few connections for the threads of one
// server, its schema created on first use and moved forward by version, and one way to run a
// query, with every value passed as a parameter and never spliced into the query's text.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace tc {

// The version of the schema this program writes; an older one is migrated on start, a newer one
// (a later program's) leaves the database unused.
inline constexpr int POSTGRES_SCHEMA_VERSION = 2;

// One value of a query: text, or bytes (sent and read as binary).
struct SqlValue {
    std::string bytes{};
    bool binary = false;
};

// The rows of a result, each value as text (or as bytes for binary columns); null as nullopt.
using SqlRows = std::vector<std::vector<std::optional<std::string>>>;

class PostgresDatabase {
  public:
    // Connects to `address` (postgresql://...) and creates or migrates the schema. A database
    // that cannot be reached or migrated leaves problem() set; later calls try to connect again.
    explicit PostgresDatabase(std::string address);
    ~PostgresDatabase();
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    // Empty while the database answers (checked with a round trip); else why not, without the
    // address's password.
    std::string problem();

    // Runs one statement with its values as parameters $1, $2, ... and returns its rows, every
    // column as bytes when binaryResults (a text column's bytes are its text), else as text.
    // Throws RequestRefused 503 when the database cannot be reached, std::runtime_error when the
    // statement fails.
    SqlRows run(const std::string& sql, const std::vector<SqlValue>& values = {}, bool binaryResults = false);

  private:
    struct Connection;
    std::unique_ptr<Connection> borrow();
    void giveBack(std::unique_ptr<Connection> connection);
    void migrate(Connection& connection);

    std::string address_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int open_ = 0; // connections made and not closed, idle or borrowed
    bool migrated_ = false;
    std::string migrationProblem_;
};

} // namespace tc
