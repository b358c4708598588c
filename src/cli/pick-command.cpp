// `pick`: what a click at a pixel of a view selects, worked out on the CPU as the window does:
// the same layer objects, visibility, camera projection, ray cast and classification.
#include "click-pick.h"
#include "editing-commands.h"
#include "json-text.h"
#include "layer-meshes.h"
#include "option-values.h"

namespace tc::cli {

namespace {

// wall and index are left out when the record has none, while the other keys are always written.
// Props become an array of pairs rather than an object, which keeps their order and any repeated
// label.
Json recordJson(const SelectionRecord& record) {
    Json out = {{"type", selectionTypeName(record.type)}};
    if (!record.wall.empty()) out["wall"] = record.wall;
    // Tests whether an index is present, not its value, so index 0 is still written.
    if (record.index) out["index"] = *record.index;
    out["label"] = record.label;
    Json props = Json::array();
    for (const auto& [label, value] : record.props) props.push_back({{"label", label}, {"value", value}});
    out["props"] = std::move(props);
    Json actions = Json::array();
    for (const SelectionAction& action : record.actions) actions.push_back(action.label);
    out["actions"] = std::move(actions);
    out["deletable"] = record.deletable;
    return out;
}

} // namespace

std::string pickCommand(Arguments& args) {
    const std::string sizeText = args.takeOption("--size");
    const std::string cam = args.takeOption("--cam");
    const std::string at = args.takeOption("--at");
    const std::string view = args.takeOption("--view");
    const std::string groups = args.takeOption("--groups");
    // The design is read before the required options are checked, so when both are wrong the
    // design's error is the one reported.
    const ShedConfig design = readDesign(args);
    if (sizeText.empty()) throw UsageError("pick needs --size WxH");
    if (cam.empty()) throw UsageError("pick needs --cam x,y,z,tx,ty,tz");
    if (at.empty()) throw UsageError("pick needs --at PX,PY");
    const ViewSize size = parseViewSize(sizeText);
    const CameraPose pose = parseCamera(cam);
    // The pointer position in pixels from the view's top-left corner, as the window receives it.
    std::optional<std::vector<double>> pointer = numberList(at, 2);
    // Both edges count as inside: an 800x600 view accepts 0,0 and 800,600. Fractions of a pixel
    // are allowed.
    if (!pointer || (*pointer)[0] < 0 || (*pointer)[0] > size.width || (*pointer)[1] < 0 ||
        (*pointer)[1] > size.height)
        throw UsageError("--at needs PX,PY inside the " + sizeText + " view, not " + at);
    // The mode comes first because it sets the groups too; --groups then replaces them all.
    ViewState state = withViewMode(ViewState{}, parseView(view));
    if (!groups.empty()) state.groups = parseGroups(groups);

    // One framing result feeds both the layer objects and the rebuild facts, so the pick and its
    // description belong to the same model.
    const FramingResult framed = generateShed(design);
    std::vector<LayerObject> objects =
        buildLayerObjects(layersOfView(framed, state.mode), state.scheme, design);
    // Must happen before pickSelection receives the objects, or --groups would have no effect on
    // the result.
    applyLayerVisibility(objects, state.groups, design);
    OrbitCamera camera;
    // Without the casts, integer division would turn 1400 by 900 into an aspect of 1 instead of
    // about 1.56.
    camera.setAspect(double(size.width) / double(size.height));
    camera.setPosition(pose.position);
    camera.setTarget(pose.target);
    const PixelRect viewRect{0, 0, double(size.width), double(size.height)};
    std::optional<SelectionRecord> record = pickSelection(
        objects, camera, viewRect, {(*pointer)[0], (*pointer)[1]}, design, rebuildFactsOf(framed));
    // A click that selects nothing is a normal answer, printed as JSON null, not an error.
    return record ? toJsonText(recordJson(*record), 2) : "null";
}

} // namespace tc::cli
