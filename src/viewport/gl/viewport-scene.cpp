/*
 * Holds the shed's layer objects, camera, view state and outline on the CPU side, and passes them
 * to a renderer that owns the GPU copies. Building only marks the objects as pending; the next
 * rendered frame uploads them. That lets a scene be built before initialisation, or keep its
 * contents through a release and be uploaded again. Initialising, releasing, disposing and
 * rendering reach GL and need the context current. The ground picture is painted on a second
 * thread and collected by a later frame.
 */
#include "viewport-scene.h"

#include "layer-meshes.h"

#include <QOpenGLContext>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace tc {

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

namespace {

// The ground draws from the seed after the one the cache draws from, so the two never share a
// sequence.
RandomSource textureRandom(std::optional<std::uint64_t> seed, std::uint64_t offset) {
    // With seed 7 the layers draw from 7 and the ground from 8, the same on every run. Without a
    // seed the offset has no effect.
    return seed ? seededRandom(*seed + offset) : freshRandom();
}

} // namespace

ViewportScene::ViewportScene(std::optional<std::uint64_t> textureSeed)
    : textures_(textureRandom(textureSeed, 0)), design_(ShedConfig::object()), textureSeed_(textureSeed) {}

ViewportScene::~ViewportScene() {
    // Waiting on a future without a shared state is undefined, hence the check.
    if (groundImage_.valid()) groundImage_.wait(); // the drawing thread must not outlive the scene
}

// A drawing still held in the future is reused, so initialising twice does not start a second
// thread. The lambda owns its random source and touches no member, so it needs no lock.
std::string ViewportScene::initialize() {
    // Tens of milliseconds of painting that the first frame need not wait for: drawn beside it.
    if (!groundImage_.valid())
        groundImage_ = std::async(std::launch::async, [random = textureRandom(textureSeed_, 1)] {
            return drawGroundTexture(random);
        });
    uploadPending_ = true;
    std::string error = renderer_.initialize();
    renderer_.setOutline(outline_);
    return error;
}

void ViewportScene::release() {
    renderer_.release();
    // The objects stay in memory, so the first frame after another initialisation uploads them
    // again.
    uploadPending_ = true;
}

void ViewportScene::showViewState(const ViewState& state) {
    // Compared before the shown state is overwritten. Visibility is applied on every call, colours
    // only when the scheme differs. A new mode takes effect at the next rebuild, and the state's
    // camera is not applied.
    const bool recolour = state.scheme != shown_.scheme;
    shown_ = state;
    applyLayerVisibility(objects_, shown_.groups, design_);
    if (recolour) recolorLayerObjects(objects_, shown_.scheme, design_);
}

ViewState ViewportScene::viewState() const {
    ViewState state = shown_;
    // The stored camera may be stale, so the live pose replaces it.
    state.camera = camera_.pose();
    return state;
}

void ViewportScene::rebuild(const FramingResult& result, const ShedConfig& design) {
    disposeLayerMeshes();
    buildLayerMeshes(layersOfView(result, shown_.mode), design);
    frameModel();
}

void ViewportScene::buildLayerMeshes(const LayerMap& layers, const ShedConfig& design) {
    const auto start = std::chrono::steady_clock::now();
    design_ = design;
    // Repeated here because this method can be called without disposing first; the old GPU objects
    // must go before the list they were made from is replaced.
    renderer_.releaseObjects();
    objects_ = buildLayerObjects(layers, shown_.scheme, design_);
    applyLayerVisibility(objects_, shown_.groups, design_);
    uploadPending_ = true;
    meshMs_ = millisecondsSince(start);
}

void ViewportScene::disposeLayerMeshes() {
    renderer_.releaseObjects();
    objects_.clear();
}

void ViewportScene::frameModel() {
    camera_.frameModel(modelBounds(objects_));
}

void ViewportScene::setSelectionOutline(std::optional<Bounds> box) {
    outline_ = box;
    renderer_.setOutline(outline_);
}

// Both copies have to go: the cache would hand out the old pictures again, and textures left on
// the GPU would never ask for new ones.
void ViewportScene::invalidateTextures() {
    textures_.invalidateTextures();
    renderer_.releaseLayerTextures();
}

ViewportScene::FrameReport ViewportScene::renderFrame(QSize size, TextureDrawing drawing, double scale) {
    FrameReport report;
    // Nothing is consumed here, so a pending upload waits for the first frame after the renderer
    // is ready.
    if (!renderer_.isReady()) return report;
    if (uploadPending_) {
        const auto start = std::chrono::steady_clock::now();
        renderer_.uploadObjects(objects_);
        uploadPending_ = false;
        report.uploadMs = millisecondsSince(start);
    }
    // Drawing now blocks until the painting thread is done. A deferred frame only polls with a
    // zero timeout and goes on without the ground texture if it is not ready.
    if (!renderer_.hasGroundTexture() && groundImage_.valid() &&
        (drawing == TextureDrawing::now ||
         groundImage_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        renderer_.setGroundTexture(groundImage_.get());
        groundImage_ = {}; // the GPU copy is all that is needed: 4 MB less
    }
    // At scale 0.5, 320 by 200 is drawn as 160 by 100. The lower bound matters for tiny views: 1
    // pixel at 0.25 rounds to 0, which is no valid target size.
    const QSize drawn(std::max(1, int(std::lround(size.width() * scale))),
                      std::max(1, int(std::lround(size.height() * scale))));
    report.complete =
        renderer_.render({camera_, objects_, gridVisible_, textures_, design_, drawing, &aids_}, size, drawn);
    return report;
}

QImage ViewportScene::readBack() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Without a current context the result is a null image.
    return context ? renderer_.target().readBack(*context->extraFunctions()) : QImage();
}

} // namespace tc
