// Questions about whether the design will stand, such as "will it hold 40 psf of snow?": answered
// with the structure checks' verdict, never with a design change.
#pragma once

#include "design-request-parser.h"

#include <optional>

namespace tc {

// The answer when `request` asks whether the design carries a snow load (a number with psf,
// pounds or lb and the word snow), else nothing. The answer's config is empty.
std::optional<ParsedDesignRequest> answerStructureQuestion(std::string_view request,
                                                           const ShedConfig& current);

} // namespace tc
