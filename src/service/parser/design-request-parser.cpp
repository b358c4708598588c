#include "design-request-parser.h"

#include "clause-readers.h"
#include "design-changes.h"
#include "request-terms.h"
#include "structure-question.h"

#include <exception>

namespace tc {

ParsedDesignRequest parseDesignRequest(std::string_view request, const ShedConfig& current) {
    try {
        if (std::optional<ParsedDesignRequest> answer = answerStructureQuestion(request, current)) return *answer;
        DesignChanges changes(current);
        OpeningClauseMemory memory;
        for (Clause& clause : readClauses(request)) {
            std::optional<std::string> name = takeName(clause, request);
            if (readOpeningClause(clause, changes, memory))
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
