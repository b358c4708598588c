// The documents the design service hands out, made by whoever can draw them: the program with its
// offscreen renderer, or the standalone server. The endpoints only validate and route.
#pragma once

#include "shed-engine.h"
#include "shed-templates.h"

#include <string>
#include <vector>

namespace tc {

struct ServiceDocument {
    std::string pdf;   // the document's bytes; empty on failure
    std::string error; // one line saying what failed, when pdf is empty
};

class ServiceDocuments {
  public:
    virtual ~ServiceDocuments() = default;

    // The priced build plan of `design` (already merged with mergeConfig).
    virtual ServiceDocument buildPlanPdf(const ShedConfig& design) = 0;
    // The priced materials document of `members` (the member list of the client's last rebuild)
    // for `design`.
    virtual ServiceDocument materialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) = 0;
};

} // namespace tc
