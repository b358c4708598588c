#include "record-reader.h"

#include "shed-templates.h"

#include <utility>
#include <vector>

namespace tc {

namespace {

// Keys and values in a trusted value such as DEFAULTS.
void tally(const Json& value, std::size_t& keys, std::size_t& values) {
    ++values;
    if (value.is_object()) keys += value.size();
    if (value.is_structured())
        for (const Json& item : value) tally(item, keys, values);
}

// Builds the value from the parser's events, keeping count as it goes and stopping at the first
// bound broken, so an over-deep or over-large text never becomes a value at all. The parser
// itself keeps its nesting on the heap, and so does this builder: nothing recurses.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
  public:
    Json root;
    std::string error;
    std::size_t keys = 0, values = 0;

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t&) override { return fail("not valid JSON"); } // JSON text holds none

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        if (++keys > MAX_RECORD_KEYS) return fail("more than " + std::to_string(MAX_RECORD_KEYS) + " keys");
        if (++open_.back().keys > MAX_OBJECT_KEYS)
            return fail("more than " + std::to_string(MAX_OBJECT_KEYS) + " keys in one object");
        key_ = std::move(name);
        return true;
    }

    // The parser counts characters from 1; the message gives the offset of the byte it stopped at
    // (the text's length when the text ends too soon).
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        return fail("not valid JSON at byte " + std::to_string(position > 0 ? position - 1 : 0));
    }

  private:
    // The containers still open, outermost first, with the keys each has had. Each points into its
    // parent, which gains no element while a child is open, so the pointers stay valid.
    struct Open {
        Json* container;
        std::size_t keys;
    };
    std::vector<Open> open_;
    std::string key_;

    bool fail(std::string reason) {
        if (error.empty()) error = std::move(reason);
        return false;
    }

    // Puts a value in the innermost open container (under the last key read) or makes it the root;
    // returns where it now lives, or nullptr when the value is one too many.
    Json* place(Json&& value) {
        if (++values > MAX_RECORD_VALUES) {
            fail("more than " + std::to_string(MAX_RECORD_VALUES) + " values");
            return nullptr;
        }
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back().container;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool put(Json&& value) { return place(std::move(value)) != nullptr; }

    bool open(Json&& container) {
        if (open_.size() == MAX_RECORD_DEPTH)
            return fail("nested deeper than " + std::to_string(MAX_RECORD_DEPTH) + " levels");
        Json* at = place(std::move(container));
        if (at == nullptr) return false;
        open_.push_back({at, 0});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }
};

// Reads text within the bounds; the builder that read it keeps the tally of keys and values.
JsonRead readBounded(std::string_view text, BoundedBuilder& builder) {
    if (text.size() > MAX_RECORD_BYTES)
        return {nullptr, "larger than " + std::to_string(MAX_RECORD_BYTES >> 20) + " MiB"};
    if (text.empty()) return {nullptr, "empty"};
    // The parser takes a NUL byte for the end of the text and would accept what stands before it.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return {nullptr, "not valid JSON at byte " + std::to_string(nul)};

    bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed || !builder.error.empty())
        return {nullptr, builder.error.empty() ? "not valid JSON" : std::move(builder.error)};
    return {std::move(builder.root), {}};
}

} // namespace

JsonRead readJsonText(std::string_view text) {
    BoundedBuilder builder;
    return readBounded(text, builder);
}

JsonRead readDesignRecord(std::string_view text) {
    BoundedBuilder builder;
    JsonRead read = readBounded(text, builder);
    if (!read.ok()) return read;
    if (!read.value.is_object()) return {nullptr, "not a JSON object"};

    // Merging over DEFAULTS adds the keys the record lacks, with their values; the merged record
    // must keep within the bounds too, or the program could store what it cannot read again.
    std::size_t rootKeys = read.value.size(), keys = builder.keys, values = builder.values;
    for (const auto& [key, value] : DEFAULTS.items())
        if (!read.value.contains(key)) {
            ++rootKeys, ++keys;
            tally(value, keys, values);
        }
    const char* merged = " once merged over the defaults";
    if (rootKeys > MAX_OBJECT_KEYS)
        return {nullptr, "more than " + std::to_string(MAX_OBJECT_KEYS) + " keys in one object" + merged};
    if (keys > MAX_RECORD_KEYS)
        return {nullptr, "more than " + std::to_string(MAX_RECORD_KEYS) + " keys" + merged};
    if (values > MAX_RECORD_VALUES)
        return {nullptr, "more than " + std::to_string(MAX_RECORD_VALUES) + " values" + merged};
    return read;
}

} // namespace tc
