/*
 * Turns a request body into a JSON object and reads typed fields out of it, reporting a failed
 * check by throwing RequestRefused. readJsonBody comes first, because the field readers look up
 * keys and expect an object. The required readers share one lookup, while the optional ones do
 * their own so that a missing key and null mean the same. objectField and textField return
 * references into the body, which must outlive them.
 */
#include "request-fields.h"

#include "record-reader.h"
#include "service-replies.h"

namespace tc {
namespace {

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The value at key of a JSON object, refusing a missing key. Null counts as given here; the
// typed readers refuse it as a wrong type.
const Json& requiredValue(const Json& body, std::string_view key) {
    const auto found = body.find(key);
    if (found == body.end()) throw RequestRefused(400, "missing field " + quoted(key));
    return *found;
}

} // namespace

Json readJsonBody(const ServiceRequest& request) {
    if (request.multipart) throw RequestRefused(400, "the body must be JSON, not a multipart form");
    // Tested before parsing, so an oversized body is never parsed; one of exactly the limit
    // passes.
    if (request.body.size() > MAX_SERVICE_REQUEST_BYTES)
        throw RequestRefused(413, "the body is larger than " +
                                      std::to_string(MAX_SERVICE_REQUEST_BYTES >> 20) + " MiB");
    JsonRead read = readJsonText(request.body);
    if (!read.ok()) throw RequestRefused(400, "the body is not JSON: " + read.error);
    if (!read.value.is_object()) throw RequestRefused(400, "the body must be a JSON object");
    // read.value is a member, not a local variable, so without std::move the return would copy the
    // whole tree.
    return std::move(read.value);
}

const Json& objectField(const Json& body, std::string_view key) {
    const Json& value = requiredValue(body, key);
    if (!value.is_object()) throw RequestRefused(400, quoted(key) + " must be an object");
    return value;
}

const std::string& textField(const Json& body, std::string_view key) {
    const Json& value = requiredValue(body, key);
    if (!value.is_string()) throw RequestRefused(400, quoted(key) + " must be a string");
    // The type check above must stay first, since get_ref throws the JSON library's own exception
    // on a mismatch.
    return value.get_ref<const std::string&>();
}

std::string optionalTextField(const Json& body, std::string_view key, std::string_view fallback) {
    const auto found = body.find(key);
    if (found == body.end() || found->is_null()) return std::string(fallback);
    if (!found->is_string()) throw RequestRefused(400, quoted(key) + " must be a string");
    return found->get<std::string>();
}

std::vector<std::string> optionalTextListField(const Json& body, std::string_view key, std::size_t maxItems) {
    std::vector<std::string> texts;
    const auto found = body.find(key);
    if (found == body.end() || found->is_null()) return texts;
    if (!found->is_array()) throw RequestRefused(400, quoted(key) + " must be a list of strings");
    // Refused before any item is copied; exactly maxItems is allowed.
    if (found->size() > maxItems)
        throw RequestRefused(400, quoted(key) + " has more than " + std::to_string(maxItems) + " items");
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& item = (*found)[i];
        // The index counts from zero, so a bad third item under "notes" is reported as notes[2].
        if (!item.is_string())
            throw RequestRefused(400, std::string(key) + "[" + std::to_string(i) + "] must be a string");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count; // every byte but a continuation byte starts a character
    return count;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // Empty or all-space text ends here, which keeps npos out of the length below. For " ab "
    // first is 1 and last is 2, giving length 2.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace tc
