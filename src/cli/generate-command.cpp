#include "cli-output.h"
#include "commands.h"
#include "gltf-file.h"
#include "json-text.h"
#include "member-records-json.h"
#include "obj-file.h"
#include "shed-engine.h"

#include <algorithm>
#include <limits>

namespace tc::cli {

namespace {

Json bboxOf(const std::vector<float>& data) {
    float lo[3], hi[3];
    std::fill(lo, lo + 3, std::numeric_limits<float>::infinity());
    std::fill(hi, hi + 3, -std::numeric_limits<float>::infinity());
    for (std::size_t i = 0; i < data.size(); ++i) {
        lo[i % 3] = std::min(lo[i % 3], data[i]);
        hi[i % 3] = std::max(hi[i % 3], data[i]);
    }
    return Json::array({lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]});
}

// Stands in a --full summary for each layer's float array until the text is written: a JSON value
// of millions of numbers would take several times the floats' own memory, so the arrays are
// written straight from the engine's into the text. No other text of the summary starts with U+0001.
constexpr const char* DATA_MARK = "\x01";
constexpr std::string_view DATA_MARK_TEXT = "\"\\u0001\""; // the mark as toJsonText writes it

Json layersJson(const LayerMap& map, bool full) {
    Json out = Json::object();
    for (const auto& [name, data] : map) {
        Json layer = {{"triangles", data->size() / 9}, {"bbox", bboxOf(*data)}};
        if (full) layer["data"] = DATA_MARK;
        out[std::string(name)] = std::move(layer);
    }
    return out;
}

// The summary's text with each data mark, in layer order, replaced by that layer's floats.
std::string withLayerData(const std::string& summary, const FramingResult& result) {
    std::size_t floats = 0;
    for (const LayerMap* map : {&result.envelope, &result.framing})
        for (const auto& layer : *map) floats += layer.second->size();
    std::string text;
    text.reserve(summary.size() + 20 * floats); // a float and its comma take up to about 20 characters
    std::size_t from = 0;
    for (const LayerMap* map : {&result.envelope, &result.framing})
        for (const auto& [name, data] : *map) {
            const std::size_t mark = summary.find(DATA_MARK_TEXT, from);
            text.append(summary, from, mark - from);
            text += '[';
            for (std::size_t i = 0; i < data->size(); ++i) {
                if (i > 0) text += ',';
                text += jsNumberText((*data)[i]);
            }
            text += ']';
            from = mark + DATA_MARK_TEXT.size();
        }
    text.append(summary, from);
    return text;
}

Json levelsJson(const Levels& l) {
    return {{"skid_bot", l.skid_bot},
            {"skid_top", l.skid_top},
            {"joist_h", l.joist_h},
            {"joist_bot", l.joist_bot},
            {"joist_top", l.joist_top},
            {"subfloor_top", l.subfloor_top},
            {"floor", l.floor},
            {"bot_plate_bot", l.bot_plate_bot},
            {"bot_plate_top", l.bot_plate_top},
            {"top_plate1_top", l.top_plate1_top},
            {"top_plate1_bot", l.top_plate1_bot},
            {"top_plate2_top", l.top_plate2_top},
            {"top_plate2_bot", l.top_plate2_bot},
            {"stud_bot", l.stud_bot},
            {"stud_top", l.stud_top},
            {"eave", l.eave},
            {"rise", l.rise},
            {"ridge", l.ridge}};
}

// Wavefront OBJ, one group per layer, in feet. Envelope layers first, then the framing layers
// that are not already written (skids are in both maps). Written in pieces of about a megabyte.
// The library's name beside the OBJ: its name with ".mtl" in place of ".obj" (or added).
std::string mtlPathFor(const std::string& objPath) {
    const std::size_t slash = objPath.find_last_of('/');
    const std::size_t dot = objPath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? objPath.substr(0, dot) : objPath) + ".mtl";
}

void writeText(const std::string& path, const std::string& text) {
    OutputFile out(path);
    out.write(text);
    out.close();
}

} // namespace

std::string generateCommand(Arguments& args) {
    bool full = args.takeFlag("--full");
    std::string objPath = args.takeOption("--obj");
    std::string glbPath = args.takeOption("--glb");
    ShedConfig config = readDesign(args);
    FramingResult result = generateShed(config);
    if (!objPath.empty() || !glbPath.empty()) {
        // The whole shed as the window's envelope view shows it at start: every layer, default colours.
        const std::vector<SceneLayer> layers = sceneLayers(result, config, ViewState{});
        if (!objPath.empty()) {
            const std::string mtlPath = mtlPathFor(objPath);
            const ObjFiles files = writeObj(layers, mtlPath.substr(mtlPath.find_last_of('/') + 1));
            writeText(objPath, files.obj);
            writeText(mtlPath, files.mtl);
        }
        if (!glbPath.empty()) {
            const GlbBytes glb = writeGlb(layers);
            if (glb.bytes.empty()) throw UsageError("cannot write the glTF file: " + glb.error);
            writeText(glbPath, glb.bytes);
        }
    }

    Json openings = Json::array();
    for (const auto& o : result.selectionMeta.openings)
        openings.push_back({{"type", o.type},
                            {"wall", o.wall},
                            {"index", o.index},
                            {"s", o.s},
                            {"e", o.e},
                            {"zBot", o.zBot},
                            {"zTop", o.zTop}});
    Json out = {{"zEave", result.zEave},
                {"zRidge", result.zRidge},
                {"levels", levelsJson(result.levels)},
                {"envelope", layersJson(result.envelope, full)},
                {"framing", layersJson(result.framing, full)},
                {"members", memberRecordsJson(result.members)},
                {"selectionMeta",
                 {{"openings", openings},
                  {"wallT", result.selectionMeta.wallT},
                  {"zFloor", result.selectionMeta.zFloor}}}};
    return full ? withLayerData(toJsonText(out), result) : toJsonText(out, 2);
}

} // namespace tc::cli
