/*
 * Turns the stored JSON text into designs that can be looked up by id, and builds records and ids
 * for new ones. readSavedDesigns parses the text, keeps the whole array and passes each entry
 * through designOf, which yields a design or leaves the entry to be counted as skipped. Nothing
 * here writes to the store.
 */
#include "saved-design.h"

#include "record-reader.h"

namespace tc {

namespace {

constexpr char BASE36_DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::optional<SavedDesign> designOf(const Json& record, std::size_t index) {
    if (!record.is_object()) return std::nullopt;
    std::string id = textOr(record, "id", "");
    if (id.empty()) return std::nullopt;
    SavedDesign design;
    design.id = std::move(id);
    design.name = textOr(record, "name", "");
    auto config = record.find("config");
    design.config = config != record.end() && config->is_object() ? *config : Json::object();
    design.templateId = textOr(record, "template", DEFAULT_TEMPLATE_ID);
    design.index = index;
    return design;
}

} // namespace

const SavedDesign* SavedDesignList::find(std::string_view id) const {
    if (id.empty()) return nullptr;
    // With duplicate ids the earliest entry wins. The pointer leads into designs, so changing that
    // vector can invalidate it.
    for (const SavedDesign& design : designs)
        if (design.id == id) return &design;
    return nullptr;
}

SavedDesignList readSavedDesigns(const std::optional<std::string>& stored) {
    SavedDesignList list;
    if (!stored) return list;
    JsonRead read = readJsonText(*stored);
    if (!read.ok() || !read.value.is_array()) {
        list.state = SavedDesignList::State::unreadable;
        list.problem = read.ok() ? "not a JSON array" : read.error;
        return list;
    }
    list.state = SavedDesignList::State::readable;
    list.records = std::move(read.value);
    // Skipped entries still use up an index: [design, 5, design] gives designs with index 0 and 2,
    // so index addresses records, not designs.
    for (std::size_t i = 0; i < list.records.size(); ++i) {
        if (auto design = designOf(list.records[i], i))
            list.designs.push_back(std::move(*design));
        else
            ++list.skipped;
    }
    return list;
}

bool isReadableDesignList(std::string_view stored) {
    JsonRead read = readJsonText(stored);
    return read.ok() && read.value.is_array();
}

Json savedDesignRecord(std::string_view id, std::string_view name, const ShedConfig& config,
                       std::string_view templateId) {
    Json record = Json::object();
    record["id"] = id;
    record["name"] = name;
    record["config"] = config;
    record["template"] = templateId;
    return record;
}

std::string designId(std::int64_t nowMs, const int (&randomDigits)[4]) {
    std::string digits;
    // Widened first, so the most negative time still has a magnitude.
    unsigned long long magnitude =
        nowMs < 0 ? 0ULL - static_cast<unsigned long long>(nowMs) : static_cast<unsigned long long>(nowMs);
    // Runs at least once, so time 0 gives "0". Remainders come lowest digit first, hence the
    // insertion at the front: 71 gives "z", then "1z".
    do {
        digits.insert(digits.begin(), BASE36_DIGITS[magnitude % 36]);
        magnitude /= 36;
    } while (magnitude > 0);
    if (nowMs < 0) digits.insert(digits.begin(), '-');
    // A negative digit has a negative remainder; adding 36 keeps the index in 0 to 35, so -1 picks
    // 'z' and 40 picks '4'.
    for (int digit : randomDigits) digits += BASE36_DIGITS[((digit % 36) + 36) % 36];
    return digits;
}

} // namespace tc
