#include "postgres-database.h"

#include "service-replies.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tc {
namespace {

// Far below PostgreSQL's default of 100 connections, so several servers fit on one database.
constexpr int MAX_CONNECTIONS = 8;
constexpr auto BORROW_WAIT = std::chrono::seconds(10);
// Any constant the program owns: held while one server creates or migrates the schema, so two
// servers starting at once do not both create it.
constexpr const char* SCHEMA_LOCK = "SELECT pg_advisory_xact_lock(746173686)";

// The schema, one step a version; step i brings version i to i + 1. Fixed texts: no value from
// outside is ever part of them.
constexpr const char* MIGRATIONS[POSTGRES_SCHEMA_VERSION] = {
    // Issue numbers come from one counter row, taken in the same statement as the insert: unlike
    // a sequence, a failed insert gives its number back, so numbers have no gaps.
    "CREATE TABLE tc_issue_counter(last bigint NOT NULL);"
    "INSERT INTO tc_issue_counter VALUES (0);"
    // The texts are bytea: a text column cannot hold the NUL a client may send, and an issue is
    // kept exactly as filed.
    "CREATE TABLE tc_issues(number bigint PRIMARY KEY, title bytea NOT NULL, body bytea NOT NULL,"
    " labels bytea NOT NULL, created bytea NOT NULL);",
    // The screenshots, and their total size kept in one row so that the limit holds however
    // many servers store at once.
    "CREATE TABLE tc_screenshots(name text PRIMARY KEY, png bytea NOT NULL, fields text NOT NULL,"
    " received timestamptz NOT NULL DEFAULT now());"
    "CREATE TABLE tc_screenshot_total(bytes bigint NOT NULL);"
    "INSERT INTO tc_screenshot_total VALUES (0);",
};

// libpq's message, on one line.
std::string messageOf(const char* text) {
    std::string message = text != nullptr ? text : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    for (char& c : message)
        if (c == '\n') c = ' ';
    return message;
}

struct Result {
    PGresult* result;
    ~Result() { PQclear(result); }
};

} // namespace

struct PostgresDatabase::Connection {
    PGconn* pg = nullptr;
    ~Connection() { PQfinish(pg); }
};

PostgresDatabase::PostgresDatabase(std::string address) : address_(std::move(address)) {
    problem();
}

PostgresDatabase::~PostgresDatabase() = default;

std::string PostgresDatabase::problem() {
    try {
        run("SELECT 1");
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::borrow() {
    {
        std::unique_lock lock(mutex_);
        if (!returned_.wait_for(lock, BORROW_WAIT,
                                [this] { return !idle_.empty() || open_ < MAX_CONNECTIONS; }))
            throw RequestRefused(503, "every connection to the database is busy");
        if (!idle_.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
        ++open_;
    }
    auto connection = std::make_unique<Connection>();
    connection->pg = PQconnectdb(address_.c_str());
    if (PQstatus(connection->pg) != CONNECTION_OK) {
        const std::string why = messageOf(PQerrorMessage(connection->pg));
        connection.reset();
        giveBack(nullptr);
        throw RequestRefused(503, "the database cannot be reached: " + why);
    }
    // The server's notes ("already exists, skipping") are no news to anyone reading the log.
    PQsetNoticeProcessor(
        connection->pg, [](void*, const char*) {}, nullptr);
    try {
        migrate(*connection);
    } catch (...) {
        connection.reset();
        giveBack(nullptr);
        throw;
    }
    return connection;
}

void PostgresDatabase::giveBack(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard lock(mutex_);
        if (connection && PQstatus(connection->pg) == CONNECTION_OK)
            idle_.push_back(std::move(connection));
        else
            --open_;
    }
    returned_.notify_one();
}

void PostgresDatabase::migrate(Connection& connection) {
    {
        std::lock_guard lock(mutex_);
        if (migrated_) return;
    }
    const auto exec = [&](const char* sql) {
        Result result{PQexec(connection.pg, sql)};
        const ExecStatusType status = PQresultStatus(result.result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error("the database's schema cannot be made: " +
                                     messageOf(PQerrorMessage(connection.pg)));
        // The first value, for the one query that reads one.
        return status == PGRES_TUPLES_OK && PQntuples(result.result) > 0
                   ? std::optional<std::string>(PQgetvalue(result.result, 0, 0))
                   : std::nullopt;
    };
    exec("BEGIN");
    try {
        exec(SCHEMA_LOCK);
        exec("CREATE TABLE IF NOT EXISTS tc_schema(version integer NOT NULL)");
        const std::optional<std::string> stored = exec("SELECT version FROM tc_schema");
        if (!stored) exec("INSERT INTO tc_schema VALUES (0)");
        int version = stored ? std::atoi(stored->c_str()) : 0;
        if (version > POSTGRES_SCHEMA_VERSION)
            throw std::runtime_error("the database's schema (version " + std::to_string(version) +
                                     ") is newer than this program's");
        for (; version < POSTGRES_SCHEMA_VERSION; ++version) exec(MIGRATIONS[version]);
        exec(("UPDATE tc_schema SET version = " + std::to_string(POSTGRES_SCHEMA_VERSION)).c_str());
        exec("COMMIT");
    } catch (...) {
        PQclear(PQexec(connection.pg, "ROLLBACK"));
        throw;
    }
    std::lock_guard lock(mutex_);
    migrated_ = true;
}

SqlRows PostgresDatabase::run(const std::string& sql, const std::vector<SqlValue>& values,
                              bool binaryResults) {
    std::unique_ptr<Connection> connection = borrow();
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    for (const SqlValue& value : values) {
        data.push_back(value.bytes.data());
        lengths.push_back(int(value.bytes.size()));
        formats.push_back(value.binary ? 1 : 0);
    }
    Result result{PQexecParams(connection->pg, sql.c_str(), int(values.size()), nullptr, data.data(),
                               lengths.data(), formats.data(), binaryResults ? 1 : 0)};
    const ExecStatusType status = PQresultStatus(result.result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const std::string why = messageOf(PQerrorMessage(connection->pg));
        const bool lost = PQstatus(connection->pg) != CONNECTION_OK;
        giveBack(std::move(connection)); // a lost connection is closed rather than kept
        if (lost) throw RequestRefused(503, "the database cannot be reached: " + why);
        throw std::runtime_error("the database failed: " + why);
    }
    SqlRows rows(std::size_t(PQntuples(result.result)));
    const int columns = PQnfields(result.result);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < columns; ++c)
            rows[std::size_t(r)].push_back(
                PQgetisnull(result.result, r, c)
                    ? std::nullopt
                    : std::optional<std::string>(std::in_place, PQgetvalue(result.result, r, c),
                                                 std::size_t(PQgetlength(result.result, r, c))));
    giveBack(std::move(connection));
    return rows;
}

} // namespace tc
