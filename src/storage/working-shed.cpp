/*
 * Converts between stored text and the working shed. Reading and the readability check apply the
 * same test, a parse that succeeds and yields an object, so text that one refuses the other
 * refuses too. Missing fields inside an object do not make it unreadable.
 */
#include "working-shed.h"

#include "design-names.h"
#include "record-reader.h"

namespace tc {

std::optional<WorkingShedSnapshot> readWorkingShed(const std::optional<std::string>& stored) {
    if (!stored) return std::nullopt;
    JsonRead read = readJsonText(*stored);
    if (!read.ok() || !read.value.is_object()) return std::nullopt;
    const Json& record = read.value;
    WorkingShedSnapshot snapshot;
    snapshot.name = textOr(record, "name", "");
    auto config = record.find("config");
    // Any other config is left at its default, so hasConfig() tells the caller there is no design
    // to restore.
    if (config != record.end() && config->is_object()) snapshot.config = *config;
    snapshot.templateId = textOr(record, "template", "");
    snapshot.savedAt = numberOr(record, "savedAt", 0);
    return snapshot;
}

bool isReadableWorkingShed(std::string_view stored) {
    JsonRead read = readJsonText(stored);
    return read.ok() && read.value.is_object();
}

Json workingShedRecord(const ShedConfig& live, std::int64_t nowMs) {
    Json record = Json::object();
    record["name"] = shedNameOrDefault(live, MissingSize::substitute);
    record["config"] = live;
    record["template"] = DEFAULT_TEMPLATE_ID;
    record["savedAt"] = nowMs;
    return record;
}

} // namespace tc
