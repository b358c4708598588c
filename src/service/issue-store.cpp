/*
 * Writes a list of labels as one JSON text and reads such a text back.
 */
#include "issue-store.h"

#include "json-text.h"
#include "record-reader.h"

namespace tc {

std::string labelsText(const std::vector<std::string>& labels) {
    Json list = Json::array();
    for (const std::string& label : labels) list.push_back(label);
    return toJsonText(list);
}

std::vector<std::string> labelsOf(const std::string& text) {
    std::vector<std::string> labels;
    const JsonRead read = readJsonText(text);
    if (!read.ok() || !read.value.is_array()) return labels;
    // Items that are not texts are passed over one by one, so the other labels of the list
    // survive.
    for (const Json& label : read.value)
        if (label.is_string()) labels.push_back(label.get<std::string>());
    return labels;
}

} // namespace tc
