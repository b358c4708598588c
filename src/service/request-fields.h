// Reading what a client sent: the JSON body of a request and the fields the endpoints take from
// it. Everything here is untrusted, so every reader checks the shape and refuses a request it
// cannot serve with RequestRefused (400, or 413 for a body over MAX_SERVICE_REQUEST_BYTES),
// its detail naming the field.
#pragma once

#include "config-readers.h"
#include "service-exchange.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

// The body of a JSON request as an object. Refuses a multipart form, a body over
// MAX_SERVICE_REQUEST_BYTES (413), text that is not JSON or breaks the bounds of readJsonText,
// and a value that is not an object.
Json readJsonBody(const ServiceRequest& request);

// The object at key. Refuses a missing key or a value of another type.
const Json& objectField(const Json& body, std::string_view key);

// The text at key. Refuses a missing key or a value of another type.
const std::string& textField(const Json& body, std::string_view key);

// The text at key, or `fallback` when the key is missing or null. Refuses other types.
std::string optionalTextField(const Json& body, std::string_view key, std::string_view fallback);

// The list of texts at key, empty when the key is missing or null. Refuses a value that is not a
// list, an item that is not text, and more than maxItems items.
std::vector<std::string> optionalTextListField(const Json& body, std::string_view key, std::size_t maxItems);

// The number of characters (code points) of UTF-8 text; a stray byte counts as one.
std::size_t characterCount(std::string_view text);

// Text without the white space (space, tab, CR, LF) at either end.
std::string trimmed(std::string_view text);

} // namespace tc
