// ServiceDocuments for the endpoint tests: records what each call received and answers with fixed
// bytes, or with a failure when told to.
#pragma once

#include "service-documents.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tc::test {

class FakeDocuments final : public ServiceDocuments {
  public:
    std::string failure; // non-empty: every call fails with this error
    bool throws = false; // every call throws, as a faulty document maker might
    std::vector<ShedConfig> designs;
    std::vector<std::vector<MemberRecord>> memberLists;

    ServiceDocument buildPlanPdf(const ShedConfig& design) override {
        designs.push_back(design);
        if (throws) throw std::runtime_error("renderer lost");
        if (!failure.empty()) return {.pdf = "", .error = failure};
        return {.pdf = "%PDF-1.4 plan", .error = ""};
    }
    ServiceDocument materialsPdf(const std::vector<MemberRecord>& members,
                                 const ShedConfig& design) override {
        memberLists.push_back(members);
        designs.push_back(design);
        if (throws) throw std::runtime_error("renderer lost");
        if (!failure.empty()) return {.pdf = "", .error = failure};
        return {.pdf = "%PDF-1.4 materials", .error = ""};
    }
};

} // namespace tc::test
