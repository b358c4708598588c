// The debug screenshot upload: a multipart form of the view's PNG and the fields describing it.
#include "service-endpoints.h"
#include "service-replies.h"

#include <string_view>

namespace tc {
namespace {

constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};

const MultipartPart* partNamed(const ServiceRequest& request, std::string_view name) {
    for (const MultipartPart& part : request.parts)
        if (part.name == name) return &part;
    return nullptr;
}

} // namespace

ServiceReply serveDebugScreenshot(ServiceBackends& backends, const ServiceRequest& request) {
    if (!request.multipart) throw RequestRefused(400, "the body must be a multipart form");
    const MultipartPart* image = partNamed(request, "image");
    if (image == nullptr) throw RequestRefused(400, "missing part \"image\"");
    // The program uploads an empty image when its view could not be captured; the fields still
    // say what the user saw.
    if (!image->bytes.empty() && !std::string_view(image->bytes).starts_with(PNG_SIGNATURE))
        throw RequestRefused(400, "\"image\" must be a PNG image");
    if (!backends.screenshots)
        throw RequestRefused(503, "screenshots cannot be kept: " + backends.unavailable);

    Json fields = Json::object();
    for (const char* name : {"description", "view", "camera", "config"}) {
        const MultipartPart* part = partNamed(request, name);
        fields[name] = part != nullptr ? part->bytes : std::string();
    }
    fields["received"] = utcTimeText();
    const std::string name = backends.screenshots->save(image->bytes, fields);

    Json reply = Json::object();
    reply["path"] = "screenshots/" + name + ".png";
    return jsonReply(200, reply);
}

} // namespace tc
