// `render`: the 3D view as the window would show it, drawn offscreen into a PNG.
#include "commands.h"
#include "json-text.h"
#include "offscreen-render.h"
#include "surface-format.h"

#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tc::cli {

namespace {

// Larger frames than this are refused before any GPU memory is asked for.
constexpr int MAX_RENDER_SIDE = 8192;

QSize parseSize(const std::string& text) {
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto [afterW, errW] = std::from_chars(text.data(), end, w);
    bool ok = errW == std::errc() && afterW != end && *afterW == 'x';
    if (ok) {
        auto [afterH, errH] = std::from_chars(afterW + 1, end, h);
        ok = errH == std::errc() && afterH == end;
    }
    if (!ok || w < 1 || h < 1 || w > MAX_RENDER_SIDE || h > MAX_RENDER_SIDE)
        throw UsageError("--size needs WIDTHxHEIGHT in pixels, 1 to " + std::to_string(MAX_RENDER_SIDE) +
                         ", not " + text);
    return {w, h};
}

CameraPose parseCamera(const std::string& text) {
    double v[6];
    std::istringstream in(text);
    std::string item;
    int count = 0;
    while (std::getline(in, item, ',')) {
        double value = 0;
        auto [after, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (count == 6 || error != std::errc() || after != item.data() + item.size() || !std::isfinite(value))
            count = 7;
        else
            v[count++] = value;
    }
    if (count != 6) throw UsageError("--cam needs six numbers x,y,z,tx,ty,tz in feet, not " + text);
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
}

// "none", or a comma list of the layer groups to show; every other group is switched off.
GroupSwitches parseGroups(const std::string& text) {
    GroupSwitches switches{};
    if (text == "none") return switches;
    std::istringstream in(text);
    std::string group;
    while (std::getline(in, group, ',')) {
        std::optional<std::size_t> index = layerGroupIndex(group);
        if (!index) throw UsageError("unknown layer group " + group + " in --groups");
        switches[*index] = true;
    }
    return switches;
}

ViewMode parseView(const std::string& text) {
    if (text.empty() || text == "envelope") return ViewMode::envelope;
    if (text == "framing") return ViewMode::framing;
    throw UsageError("--view must be envelope or framing, not " + text);
}

// Qt's own chatter (missing runtime folder and the like) would break the one-line error contract,
// and a fatal start-up failure (no X server answering at DISPLAY) must end as one line and status
// 2, not as an abort.
void cliMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static QString lastWarning;
    if (type == QtWarningMsg) lastWarning = message;
    if (type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg) return;
    const QString reason = (lastWarning.isEmpty() ? message : lastWarning).section('\n', 0, 0);
    std::fprintf(stderr, "render needs an X display: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

std::string renderCommand(Arguments& args) {
    const std::string out = args.takeOption("--out");
    const std::string size = args.takeOption("--size");
    const std::string view = args.takeOption("--view");
    const std::string cam = args.takeOption("--cam");
    const std::string groups = args.takeOption("--groups");
    OffscreenRequest request;
    request.design = readDesign(args);
    if (out.empty()) throw UsageError("render needs --out FILE.png");
    if (!size.empty()) request.size = parseSize(size);
    request.view = parseView(view);
    if (!cam.empty()) request.camera = parseCamera(cam);
    if (!groups.empty()) request.switches = parseGroups(groups);

    // Without a display Qt's xcb platform would abort; an unreachable one is caught by the handler.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        throw UsageError("render needs an X display: DISPLAY is not set");
    qInstallMessageHandler(cliMessageHandler);
    qputenv("QT_QPA_PLATFORM", "xcb"); // GL needs the real X platform, whatever the caller set
    useViewportSurfaceFormat();
    int argc = 1;
    char name[] = "tavish-corrow-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    OffscreenResult result = renderOffscreen(request);
    if (result.image.isNull()) throw UsageError("render failed: " + result.error);
    if (!result.image.save(QString::fromStdString(out), "PNG")) throw UsageError("cannot write file " + out);
    return toJsonText(Json{{"out", out},
                           {"width", request.size.width()},
                           {"height", request.size.height()},
                           {"view", std::string(viewModeName(request.view))}},
                      0);
}

} // namespace tc::cli
