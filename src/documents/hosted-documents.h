// The documents the design service makes on request: the priced build plan behind every "Get Build
// Plan" button, and the materials document. Requests go through the network seam, so the service
// may be in-process or on a server; the replies' handling is the same either way.
#pragma once

#include "http-client.h"
#include "shed-engine.h"
#include "shed-templates.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

class HostedDocuments {
  public:
    struct Hooks {
        std::function<void(std::string_view event, const Json& properties)> track{};
        // The floating "Get Build Plan" button: "Generating..." and disabled while true.
        std::function<void(bool generating)> showGenerating{};
        // Shows a received document in the system's PDF viewer; returns "" or why it could not.
        std::function<std::string(const std::string& pdf, const std::string& fileName)> openPdf{};
        // Asks where to save `fileName`; nothing when the user cancelled.
        std::function<std::optional<std::string>(const std::string& fileName)> chooseSavePath{};
        // Writes the bytes to the path all or nothing; returns "" or why not.
        std::function<std::string(const std::string& path, const std::string& bytes)> writeFile{};
        std::function<void(const std::string& message)> alert{};
    };

    // `baseAddress` gives the service base address at the moment of each request ("" for the
    // in-process service). The client must outlive this object.
    HostedDocuments(HttpClient& client, std::function<std::string()> baseAddress, Hooks hooks);

    // "Get Build Plan": asks for the priced build plan of `design` and opens it. Failures end in
    // the alert "Could not generate build plan: {message}"; the floating button reads "Get Build
    // Plan" again whatever the outcome.
    void getBuildPlan(const ShedConfig& design);

    // The materials document of `members` (the last rebuild's) for `design`, saved where the user
    // chooses under "tavish-corrow-materials-{W}x{D}.pdf". Failures end in the alert "PDF download
    // failed: {message}".
    void downloadPdf(const std::vector<MemberRecord>& members, const ShedConfig& design);

  private:
    HttpClient& client_;
    std::function<std::string()> baseAddress_;
    Hooks hooks_;
};

} // namespace tc
