#include "design-request-parser.h"

#include "clause-readers.h"
#include "design-changes.h"
#include "request-terms.h"
#include "structure-question.h"

#include <exception>

namespace tc {

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A link, an address or percent-encoded text pasted into the box: its numbers are parts of the
// encoding ("%22" is a quote), never sizes, so none of it is read as a request.
bool looksLikeLink(std::string_view text) {
    if (text.find("://") != std::string_view::npos || text.find("www.") != std::string_view::npos)
        return true;
    int escapes = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '%' && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) ++escapes;
    return escapes >= 2;
}

QuantityUnit bareLengthOf(std::string_view units) {
    if (units == "m") return QuantityUnit::metres;
    if (units == "in") return QuantityUnit::inches;
    return QuantityUnit::none;
}

} // namespace

ParsedDesignRequest parseDesignRequest(std::string_view request, const ShedConfig& current,
                                       std::string_view units) {
    if (looksLikeLink(request))
        return {Json::object(), "That looks like a link or encoded text, not a request. Describe the change "
                                "in words, e.g. \"make it 12x16\"."};
    try {
        if (std::optional<ParsedDesignRequest> answer = answerStructureQuestion(request, current))
            return *answer;
        DesignChanges changes(current, bareLengthOf(units));
        OpeningClauseMemory memory;
        for (Clause& clause : readClauses(request)) {
            std::optional<std::string> name = takeName(clause, request);
            if (readRampClause(clause, changes) || readOpeningClause(clause, changes, memory))
                std::erase_if(clause.terms, [](const Term& t) { return t.used; });
            readSettingClause(clause, changes);
            if (name) changes.setValue("NAME", *name, "the name to \"" + *name + "\"");
        }
        return std::move(changes).finish(request);
    } catch (const std::exception&) {
        // Only running out of memory gets here; the service must still answer.
        return {Json::object(), "I couldn't read that request. Try a shorter one, e.g. \"make it 12x16\"."};
    }
}

} // namespace tc
