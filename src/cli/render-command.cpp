// `render`: the 3D view as the window would show it, drawn offscreen into a PNG.
#include "commands.h"
#include "display-application.h"
#include "json-text.h"
#include "offscreen-renderer.h"
#include "option-values.h"

#include <QBuffer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace tc::cli {

namespace {

// Encodes the PNG in memory and writes it with every step checked, so a full disk or a device
// that refuses the bytes (/dev/full) is an error, not a silent success.
void writePng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw UsageError("render failed: cannot encode the PNG");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw UsageError("cannot write file " + path + ": " + std::strerror(errno));
    const bool written =
        std::fwrite(png.constData(), 1, std::size_t(png.size()), file) == std::size_t(png.size()) &&
        std::fflush(file) == 0;
    const int writeError = errno;
    // The path stays as it is: it may be a device or the user's own file, not ours to delete.
    if (std::fclose(file) != 0 || !written)
        throw UsageError("cannot write file " + path + ": " + std::strerror(written ? errno : writeError));
}

std::string render(Arguments& args) {
    const std::string out = args.takeOption("--out");
    const std::string sizeText = args.takeOption("--size");
    const std::string view = args.takeOption("--view");
    const std::string cam = args.takeOption("--cam");
    const std::string groups = args.takeOption("--groups");
    const ShedConfig design = readDesign(args);
    if (out.empty()) throw UsageError("render needs --out FILE.png");
    const ViewSize viewSize = sizeText.empty() ? ViewSize{1400, 900} : parseViewSize(sizeText);
    const QSize size(viewSize.width, viewSize.height);
    // The view as the window shows it after choosing the mode: the envelope view has every group
    // on; --groups sets them all. Without --cam the start camera, aimed at the model as a rebuild
    // aims it.
    ViewState state = withViewMode(ViewState{}, parseView(view));
    if (!groups.empty()) state.groups = parseGroups(groups);
    const FramingResult result = generateShed(design);
    if (!cam.empty()) {
        state.camera = parseCamera(cam);
    } else if (Bounds box = viewBounds(result, state.mode); !box.isEmpty()) {
        state.camera.target = box.center();
    }

    DisplayApplication display("render");

    OffscreenRenderer renderer;
    if (!renderer.error().empty()) throw UsageError("render failed: " + renderer.error());
    renderer.setModel(result, design);
    OffscreenImage frame = renderer.render(state, size);
    if (frame.image.isNull()) throw UsageError("render failed: " + frame.error);
    writePng(frame.image, out);
    return toJsonText(Json{{"out", out},
                           {"width", size.width()},
                           {"height", size.height()},
                           {"view", std::string(viewModeName(state.mode))}},
                      0);
}

} // namespace

std::string renderCommand(Arguments& args) {
    // Whatever goes wrong (out of memory included) ends as one line and status 2.
    try {
        return render(args);
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception& e) {
        throw UsageError(std::string("render failed: ") + e.what());
    }
}

} // namespace tc::cli
