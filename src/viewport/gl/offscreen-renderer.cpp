/*
 * Keeps one context and scene alive across many frames. Setters only store the model and outline;
 * render() makes the context current, passes on what is stale, draws, reads back and lets the
 * context go. A setup error is kept and returned by every later render().
 */
#include "offscreen-renderer.h"

#include "surface-format.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace tc {

OffscreenRenderer::OffscreenRenderer(std::optional<std::uint64_t> textureSeed)
    : surface_(std::make_unique<QOffscreenSurface>()), context_(std::make_unique<QOpenGLContext>()),
      scene_(textureSeed), design_(ShedConfig::object()) {
    surface_->setFormat(viewportSurfaceFormat());
    surface_->create();
    context_->setFormat(viewportSurfaceFormat());
    if (!surface_->isValid() || !context_->create() || !context_->makeCurrent(surface_.get())) {
        error_ = "cannot create an OpenGL 3.3 context";
        return;
    }
    error_ = scene_.initialize();
    context_->doneCurrent();
}

// The scene's GL objects are freed while the context still exists. If the context was never
// created, makeCurrent() fails and the release is skipped.
OffscreenRenderer::~OffscreenRenderer() {
    if (context_->makeCurrent(surface_.get())) {
        scene_.release();
        context_->doneCurrent();
    }
}

void OffscreenRenderer::setModel(const FramingResult& result, const ShedConfig& design) {
    result_ = result; // the layer arrays are shared, not copied
    design_ = design;
    // Forces a rebuild at the next frame even if its view mode is unchanged.
    builtMode_.reset();
}

void OffscreenRenderer::setSelectionOutline(std::optional<Bounds> box) {
    outline_ = box;
    // Handing over the box waits for render(), where the context is current for the upload.
    outlinePending_ = true;
}

OffscreenImage OffscreenRenderer::render(const ViewState& state, QSize size) {
    if (!error_.empty()) return {{}, error_};
    if (size.isEmpty()) return {{}, "the image size is empty"};
    if (!context_->makeCurrent(surface_.get())) return {{}, "cannot make the OpenGL context current"};
    // The same steps as the window: view state, rebuild when the mode's layers are not built,
    // the outline, the camera exactly as given, one frame.
    scene_.showViewState(state);
    // An empty builtMode_ differs from every mode. Only the last mode's build is remembered, so
    // frames in modes A, B, A rebuild three times.
    if (builtMode_ != state.mode) {
        scene_.rebuild(result_, design_);
        builtMode_ = state.mode;
    }
    if (outlinePending_) {
        scene_.setSelectionOutline(outline_);
        outlinePending_ = false;
    }
    OrbitCamera& camera = scene_.camera();
    camera.setAspect(double(size.width()) / double(size.height()));
    camera.setViewOffset(std::nullopt);
    camera.setPose(state.camera);
    scene_.renderFrame(size);
    OffscreenImage result{scene_.readBack(), {}};
    // Also catches a null image, whose 0 by 0 size cannot equal the non-empty size checked above.
    if (result.image.size() != size) result = {{}, "cannot draw an image of that size"};
    context_->doneCurrent();
    return result;
}

OffscreenImage OffscreenRenderer::render(const ShedConfig& design, const ViewState& state, QSize size) {
    setModel(generateShed(design), design);
    return render(state, size);
}

} // namespace tc
