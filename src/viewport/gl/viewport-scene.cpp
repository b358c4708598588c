#include "viewport-scene.h"

#include "layer-meshes.h"

#include <QOpenGLContext>

namespace tc {

ViewportScene::ViewportScene() : design_(ShedConfig::object()) {}

std::string ViewportScene::initialize() {
    return renderer_.initialize(drawGroundTexture(freshRandom()));
}

void ViewportScene::release() {
    renderer_.release();
    uploadPending_ = true;
}

void ViewportScene::rebuild(const FramingResult& result, const ShedConfig& design) {
    disposeLayerMeshes();
    buildLayerMeshes(layersOfView(result, view_), design);
    frameModel();
}

void ViewportScene::buildLayerMeshes(const LayerMap& layers, const ShedConfig& design) {
    design_ = design;
    renderer_.releaseObjects();
    objects_ = buildLayerObjects(layers, scheme_, design_);
    uploadPending_ = true;
    applyLayerVisibility();
}

void ViewportScene::disposeLayerMeshes() {
    renderer_.releaseObjects();
    objects_.clear();
}

void ViewportScene::frameModel() {
    camera_.frameModel(modelBounds(objects_));
}

void ViewportScene::setView(ViewMode mode) {
    view_ = mode;
    if (mode == ViewMode::envelope) switches_ = ALL_GROUPS_ON;
}

void ViewportScene::setGroupSwitch(std::string_view group, bool on) {
    std::optional<std::size_t> index = layerGroupIndex(group);
    if (!index) return;
    switches_[*index] = on;
    applyLayerVisibility();
}

void ViewportScene::applyLayerVisibility() {
    tc::applyLayerVisibility(objects_, switches_, design_);
}

void ViewportScene::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    recolorLayerObjects(objects_, scheme_, design_);
}

void ViewportScene::invalidateTextures() {
    textures_.invalidateTextures();
    renderer_.releaseLayerTextures();
}

void ViewportScene::renderFrame(QSize size) {
    if (uploadPending_ && renderer_.isReady()) {
        renderer_.uploadObjects(objects_);
        uploadPending_ = false;
    }
    renderer_.render({camera_, objects_, gridVisible_, textures_, design_}, size);
}

QImage ViewportScene::readBack() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? renderer_.target().readBack(*context->extraFunctions()) : QImage();
}

} // namespace tc
