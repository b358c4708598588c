/*
 * Reads two design files, compares them and returns the differences as JSON, or as a table for
 * `--format text`.
 */
#include "commands.h"
#include "comparison-json.h"
#include "comparison-rows.h"
#include "json-text.h"
#include "work-load.h"

namespace tc::cli {

std::string compareCommand(Arguments& args) {
    // The format is checked before either file is read, and an empty one falls through to JSON at
    // the end.
    const std::string format = args.takeOption("--format");
    if (!format.empty() && format != "json" && format != "text")
        throw UsageError("--format: expected json or text, got \"" + format + "\"");
    const std::vector<std::string> files = args.takeFiles(2);
    const ShedConfig a = readDesignFile(files[0]);
    const ShedConfig b = readDesignFile(files[1]);
    // Each design must pass the work budget by itself, and the refusal starts with its file's path
    // to show which of the two was refused.
    for (std::size_t i = 0; i < 2; ++i)
        if (std::string refusal = workBudgetRefusal(i == 0 ? a : b); !refusal.empty())
            throw UsageError(files[i] + ": " + refusal);
    const DesignComparison comparison = compareDesigns(a, b);
    if (format == "text") return comparisonTable(comparison, files[0], files[1]);
    return toJsonText(comparisonJson(comparison), 2);
}

} // namespace tc::cli
