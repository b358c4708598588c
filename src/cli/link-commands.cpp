// `link` writes the state link of a design; `config --link` shows what a link restores.
#include "commands.h"
#include "json-text.h"
#include "orbit-camera.h"
#include "state-link.h"

#include <iostream>

namespace tc::cli {

// Every option has a fallback: the envelope view, the start camera and DEFAULT_LINK_BASE. An empty
// string stands for an absent option.
std::string linkCommand(Arguments& args) {
    const std::string view = args.takeOption("--view");
    const std::string cam = args.takeOption("--cam");
    const std::string base = args.takeOption("--base");
    if (!view.empty() && view != "envelope" && view != "framing")
        throw UsageError("--view must be envelope or framing, not " + view);
    LinkCamera camera{{CAMERA_START_POSITION.x, CAMERA_START_POSITION.y, CAMERA_START_POSITION.z},
                      {CAMERA_START_TARGET.x, CAMERA_START_TARGET.y, CAMERA_START_TARGET.z}};
    if (!cam.empty()) {
        std::optional<LinkCamera> given = parseCameraText(cam);
        // The camera is replaced as a whole or not at all; text that does not parse is an error
        // and never falls back to the start camera.
        if (!given) throw UsageError("--cam needs six numbers x,y,z,tx,ty,tz in feet, not " + cam);
        camera = *given;
    }
    ShedConfig design = readDesign(args);
    return buildStateLink(base.empty() ? DEFAULT_LINK_BASE : base, design, view.empty() ? "envelope" : view,
                          camera);
}

// The caller must already have taken --link out of args, because takeFileOrNothing refuses options
// it does not know.
std::string restoredConfigText(const std::string& link, Arguments& args) {
    if (!args.takeOption("--template").empty() || !args.takeFileOrNothing().empty())
        throw UsageError("config --link takes no FILE or --template");
    StateLinkContents restored = readStateLink(link);
    // The warning goes to standard error, so standard output still holds nothing but the JSON
    // record.
    if (restored.configFailed) std::cerr << LINK_CONFIG_WARNING << std::endl;
    return toJsonText(restored.design, 2);
}

} // namespace tc::cli
