#include "postgres-screenshot-store.h"

#include "json-text.h"
#include "record-reader.h"
#include "service-replies.h"

#include <stdexcept>

namespace tc {

PostgresScreenshotStore::PostgresScreenshotStore(std::shared_ptr<PostgresDatabase> database,
                                                 std::int64_t maxBytes)
    : database_(std::move(database)), maxBytes_(maxBytes), random_(std::random_device{}()) {
    if (!database_) throw std::invalid_argument("PostgresScreenshotStore: no database");
}

std::string PostgresScreenshotStore::nextName() {
    std::lock_guard lock(mutex_);
    return screenshotName(++counter_, random_());
}

std::string PostgresScreenshotStore::save(const std::string& png, const Json& fields) {
    const std::string text = toJsonText(withValidText(fields), 2);
    const std::string size = std::to_string(png.size());
    // The total grows only while it stays within the limit, in the statement that stores the
    // screenshot, so servers storing at once cannot together pass it.
    // A name is the time, a counter and 32 random bits: two servers making the same one is
    // not worth a retry, and would only fail this one upload (the name is the key), never
    // replace another.
    const std::string name = nextName();
    const SqlRows rows = database_->run(
        "WITH grown AS (UPDATE tc_screenshot_total SET bytes = bytes + $4::bigint"
        " WHERE bytes + $4::bigint <= $5::bigint RETURNING bytes)"
        " INSERT INTO tc_screenshots(name, png, fields) SELECT $1, $2, $3 FROM grown RETURNING name",
        {{.bytes = name},
         {.bytes = png, .binary = true},
         {.bytes = text},
         {.bytes = size},
         {.bytes = std::to_string(maxBytes_)}});
    if (rows.empty())
        throw RequestRefused(507, "the screenshots stored take the " + std::to_string(maxBytes_) +
                                      " bytes allowed; no more can be kept");
    return name;
}

std::optional<StoredScreenshot> PostgresScreenshotStore::load(const std::string& name) {
    const SqlRows rows =
        database_->run("SELECT png, fields FROM tc_screenshots WHERE name = $1", {{.bytes = name}}, true);
    if (rows.empty() || !rows[0][0] || !rows[0][1]) return std::nullopt;
    const JsonRead fields = readJsonText(*rows[0][1]);
    if (!fields.ok()) throw std::runtime_error("the fields of " + name + " cannot be read");
    return StoredScreenshot{.png = *rows[0][0], .fields = fields.value};
}

} // namespace tc
