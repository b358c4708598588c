/*
 * Turns input and state changes into frames. Setters and mouse handlers change the scene, the
 * camera or the aids and then call update(); paintGL later advances the damping, has the scene
 * draw into its own target and presents that to the widget. The swap leads to frameOnScreen, which
 * reports the timings and asks for the next frame while anotherFrame_ holds. GPU work outside
 * initializeGL and paintGL is wrapped in withContext. motionClock_, quick_, drewFirstFrame_ and
 * settledPose_ carry state from one frame to the next.
 */
#include "viewport-widget.h"

#include "click-pick.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// One wheel notch, in QWheelEvent's eighths of a degree.
constexpr double WHEEL_NOTCH = 120.0;

bool isPortrait(Qt::ScreenOrientation orientation) {
    return orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
}

} // namespace

ViewportWidget::ViewportWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    connect(this, &QOpenGLWidget::frameSwapped, this, &ViewportWidget::frameOnScreen);
    // paintGL restarts this single-shot timer after each quick frame, so a run of quick frames
    // less than 150 ms apart ends in one full frame. Clearing quick_ before update() is what makes
    // that frame full size.
    refine_.setSingleShot(true);
    refine_.setInterval(REFINE_AFTER_MS);
    connect(&refine_, &QTimer::timeout, this, [this] {
        quick_ = false;
        update();
    });
    watchOrientation();
    // A window of its own: a child moving over the view would make the view draw itself again on
    // every pointer move.
    tooltip_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    tooltip_->setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 20, 30, 220); color: #ffffff; "
                                           "border: 1px solid #ffaa22; border-radius: 4px; padding: 3px 6px; }"));
    tooltip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tooltip_->hide();
    scene_.setAids(aids_.sceneAids());
}

ViewportWidget::~ViewportWidget() {
    // The base class destroys the context in its own destructor, when scene_ is already gone, so
    // the GPU side has to be freed here.
    releaseGl();
}

void ViewportWidget::watchOrientation() {
    for (QScreen* screen : QGuiApplication::screens()) {
        // Shared so that the lambda, whose captures are const, can still change the value; each
        // screen keeps its own.
        auto portrait = std::make_shared<bool>(isPortrait(screen->orientation()));
        connect(screen, &QScreen::orientationChanged, this,
                [this, portrait](Qt::ScreenOrientation orientation) {
                    // A turn from landscape to inverted landscape keeps the shape, so it needs no
                    // extra resize.
                    if (isPortrait(orientation) == *portrait) return;
                    *portrait = isPortrait(orientation);
                    QTimer::singleShot(ORIENTATION_RESIZE_DELAY_MS, this, &ViewportWidget::resizeViewport);
                });
    }
}

// Runs `work` before returning, with or without a context, so lambdas may capture locals by
// reference. Not for use inside initializeGL or paintGL: doneCurrent() would leave the rest of the
// callback without a current context.
template <typename Work> void ViewportWidget::withContext(Work work) {
    // Before the first show there is no context yet and nothing on the GPU to touch.
    if (context()) makeCurrent();
    work();
    if (context()) doneCurrent();
}

void ViewportWidget::releaseGl() {
    withContext([&] { scene_.release(); });
}

void ViewportWidget::showViewState(const ViewState& state) {
    scene_.showViewState(state);
    update();
}

void ViewportWidget::rebuild(const FramingResult& result, const ShedConfig& design) {
    withContext([&] { scene_.rebuild(result, design); });
    aids_.rebuilt(design);
    aidsChanged();
    timings_.meshesMs = scene_.meshMs();
    inMotion(); // a slider drag rebuilds on every step
    // Also asks for the frame, which inMotion() does not do.
    applySidebarViewOffset(sidebar_);
}

void ViewportWidget::buildLayerMeshes(const LayerMap& layers, const ShedConfig& design) {
    withContext([&] { scene_.buildLayerMeshes(layers, design); });
    aids_.meshesReplaced();
    aidsChanged();
    timings_.meshesMs = scene_.meshMs();
    update();
}

void ViewportWidget::disposeLayerMeshes() {
    // The GPU buffers go now, not at the next frame, so repeated edits never pile up.
    withContext([&] { scene_.disposeLayerMeshes(); });
    aids_.meshesReplaced();
    aidsChanged();
}

void ViewportWidget::frameModel() {
    scene_.frameModel();
    applySidebarViewOffset(sidebar_);
}

void ViewportWidget::setCameraPose(const CameraPose& pose) {
    camera().setPose(pose);
    motionClock_.invalidate();
    // Recording the pose as settled makes the comparison in paintGL find no change, so
    // cameraSettled stays silent.
    settledPose_ = pose;
    update();
}

void ViewportWidget::frameShed() {
    camera().setPose(camera().framedPose(modelBounds(layerObjects())));
    // settledPose_ keeps the old pose on purpose: the next paintGL sees the difference and emits
    // cameraSettled.
    motionClock_.invalidate();
    update();
}

void ViewportWidget::applySidebarViewOffset(std::optional<QRect> sidebar) {
    sidebar_ = sidebar;
    // The sidebar comes in window coordinates, so the view's own rectangle is expressed in them
    // too before the two are compared.
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const PixelRect surface{double(origin.x()), double(origin.y()), double(width()), double(height())};
    std::optional<PixelRect> covered;
    if (sidebar)
        covered = PixelRect{double(sidebar->x()), double(sidebar->y()), double(sidebar->width()),
                            double(sidebar->height())};
    camera().setViewOffset(sidebarViewOffset(surface, covered));
    update();
}

void ViewportWidget::resizeViewport() {
    const int w = width(), h = height();
    // A zero height would divide by zero in the aspect below.
    if (w <= 0 || h <= 0) return;
    camera().setAspect(double(w) / double(h));
    // A 1000 x 600 widget at pixel ratio 3 is capped to 2 and drawn at 2000 x 1200; at ratio 1.25
    // it is drawn at 1250 x 750.
    const double ratio = std::min(devicePixelRatioF(), MAX_PIXEL_RATIO);
    drawingSize_ = QSize(int(std::lround(w * ratio)), int(std::lround(h * ratio)));
    applySidebarViewOffset(sidebar_);
}

void ViewportWidget::invalidateTextures() {
    withContext([&] { scene_.invalidateTextures(); });
    update();
}

void ViewportWidget::toggleGrid() {
    scene_.toggleGrid();
    update();
}

void ViewportWidget::aidsChanged() {
    scene_.setAids(aids_.sceneAids());
    // Hides a tooltip that has lost its text; showing one needs the pointer position and is left
    // to placeTooltip().
    if (aids_.tooltip().empty()) tooltip_->hide();
    update();
}

void ViewportWidget::placeTooltip(QPointF pointer) {
    if (aids_.tooltip().empty()) {
        tooltip_->hide();
        return;
    }
    tooltip_->setText(QString::fromStdString(aids_.tooltip()));
    // Must come before the move, which uses the new height: with the pointer at (100, 200) and a
    // 24 px high label, the top left corner lands at (114, 166) and the bottom at 190.
    tooltip_->adjustSize();
    // 14 px right of the pointer, its bottom 10 px above it.
    tooltip_->move(mapToGlobal(QPoint(int(pointer.x()) + 14, int(pointer.y()) - 10 - tooltip_->height())));
    tooltip_->show();
    tooltip_->raise();
}

PixelRect ViewportWidget::viewRect() const {
    return {0, 0, double(width()), double(height())};
}

QString ViewportWidget::measuringPrompt() const {
    const std::string_view prompt = aids_.prompt();
    return QString::fromUtf8(prompt.data(), qsizetype(prompt.size()));
}

// `before` has to be read ahead of the change to the aids, or the comparison finds nothing to
// report.
void ViewportWidget::promptMayHaveChanged(const QString& before) {
    if (measuringPrompt() != before) emit measuringPromptChanged(measuringPrompt());
}

void ViewportWidget::setLumberLabels(bool on) {
    if (on == aids_.lumberLabels()) return;
    aids_.setLumberLabels(on);
    // Without tracking, Qt sends moves only while a button is down and hovering would go
    // unnoticed. Both aids need it, so switching one off keeps it while the other is on.
    setMouseTracking(aids_.lumberLabels() || aids_.measuring());
    aidsChanged();
}

void ViewportWidget::setMeasuring(bool on) {
    if (on == aids_.measuring()) return;
    const QString before = measuringPrompt();
    aids_.setMeasuring(on);
    // A disabled camera also sends mouseMoveEvent down its hover branch while a button is held, so
    // the measuring cursor keeps following.
    camera().setEnabled(!on);
    if (on)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    setMouseTracking(aids_.lumberLabels() || aids_.measuring());
    aidsChanged();
    promptMayHaveChanged(before);
}

void ViewportWidget::clearMeasurements() {
    const QString before = measuringPrompt();
    if (aids_.clearMeasurements()) aidsChanged();
    promptMayHaveChanged(before);
}

void ViewportWidget::setMeasurementUnits(std::string_view units) {
    if (aids_.setUnits(units)) aidsChanged();
}

void ViewportWidget::setSelectionOutline(std::optional<Bounds> box) {
    withContext([&] { scene_.setSelectionOutline(box); });
    update();
}

QImage ViewportWidget::grabFrame() {
    QImage frame;
    withContext([&] { frame = scene_.readBack(); });
    return frame;
}

QImage ViewportWidget::renderStill() {
    if (!context()) return {};
    QImage frame;
    withContext([&] {
        // Bypasses paintGL, so the damping does not advance, and the fixed scale of 1 gives full
        // size even while quick_ is set.
        scene_.renderFrame(drawingSize_, TextureDrawing::now, 1);
        frame = scene_.readBack();
    });
    return frame;
}

void ViewportWidget::initializeGL() {
    // The context is destroyed with the widget's window; free the GPU side while it still exists.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewportWidget::releaseGl,
            Qt::UniqueConnection);
    if (std::string error = scene_.initialize(); !error.empty())
        emit renderingFailed("OpenGL set-up failed: " + QString::fromStdString(error));
    resizeViewport();
}

void ViewportWidget::resizeGL(int, int) {
    resizeViewport();
}

void ViewportWidget::cameraMotionQueued() {
    // A clock already running is left alone, so time since the last advance still counts when more
    // input arrives during the easing.
    if (!motionClock_.isValid()) motionClock_.start();
    inMotion();
    update();
}

void ViewportWidget::inMotion() {
    // The first frame is drawn in full, whatever happens before it.
    quick_ = drewFirstFrame_ && scene_.isSoftware();
}

void ViewportWidget::advanceCamera() {
    // The damping runs on wall time since the motion was queued or last advanced, so it eases out
    // in the same time however long the frames take.
    const double seconds = motionClock_.isValid() ? double(motionClock_.nsecsElapsed()) * 1e-9 : 0;
    if (motionClock_.isValid()) motionClock_.restart();
    camera().update(seconds);
    // Stops the clock at rest. Otherwise a drag after 10 idle seconds would find it still running
    // and hand the damping all 10 seconds in one step.
    if (!camera().isMoving()) motionClock_.invalidate();
}

void ViewportWidget::paintGL() {
    paintClock_.start();
    advanceCamera();
    // The first frame shows textures that are not drawn yet in their base colours; the next one,
    // asked for at once, draws them.
    const ViewportScene::FrameReport report =
        scene_.renderFrame(drawingSize_, drewFirstFrame_ ? TextureDrawing::now : TextureDrawing::deferred,
                           quick_ ? QUICK_FRAME_SCALE : 1);
    if (quick_) refine_.start();
    // Uses the uncapped pixel ratio, unlike drawingSize_: at ratio 3 a 1000 x 600 widget is drawn
    // at 2000 x 1200 and stretched over 3000 x 1800.
    const QSize shown(int(std::lround(width() * devicePixelRatioF())),
                      int(std::lround(height() * devicePixelRatioF())));
    scene_.frameTarget().present(*context()->extraFunctions(), defaultFramebufferObject(), shown);

    timings_.newBuild = report.uploadMs > 0;
    timings_.uploadMs = report.uploadMs;
    anotherFrame_ = camera().isMoving() || !report.complete;
    painted_ = true;
    // settledPose_ starts empty and so differs from every pose: unless setCameraPose() came first,
    // the first frame at rest emits cameraSettled too.
    if (!camera().isMoving() && settledPose_ != camera().pose()) {
        settledPose_ = camera().pose();
        emit cameraSettled(*settledPose_);
    }
    if (!drewFirstFrame_) {
        drewFirstFrame_ = true;
        emit firstFrameDrawn();
    }
}

void ViewportWidget::frameOnScreen() {
    // The window also swaps when only the widgets over the view changed.
    if (!painted_) return;
    painted_ = false;
    // Upload time is reported separately: 30 ms since the start of painting with 12 ms of upload
    // gives 18 ms.
    timings_.drawMs = double(paintClock_.nsecsElapsed()) * 1e-6 - timings_.uploadMs;
    emit frameDrawn(timings_);
    // Only while something still changes by itself; otherwise the view rests until asked.
    if (anotherFrame_) update();
}

void ViewportWidget::mousePressEvent(QMouseEvent* event) {
    // The first button down owns the drag; a second one pressed meanwhile is ignored, and so is
    // its release.
    if (dragButton_ == Qt::NoButton &&
        (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        dragButton_ = event->button();
        pressedAt_ = event->position();
        lastPointer_ = pressedAt_.toPoint();
    }
    event->accept();
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!lastPointer_ || !camera().enabled()) {
        // Hovering (or pressing while measuring): only a change of what the aids show draws.
        const QPointF at = event->position();
        if (aids_.pointerMoved(layerObjects(), camera(), viewRect(), {at.x(), at.y()})) aidsChanged();
        placeTooltip(at);
        return;
    }
    // Both ends are whole pixels and the rounded point is kept, so rounding errors do not add up
    // over a drag.
    const QPoint now = event->position().toPoint(), delta = now - *lastPointer_;
    lastPointer_ = now;
    if (dragButton_ == Qt::LeftButton)
        camera().rotate(delta.x(), delta.y(), height());
    else
        camera().pan(delta.x(), delta.y(), height());
    cameraMotionQueued();
}

void ViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != dragButton_) return;
    dragButton_ = Qt::NoButton;
    lastPointer_.reset();
    const QPointF releasedAt = event->position();
    if (event->button() == Qt::LeftButton &&
        isClick({pressedAt_.x(), pressedAt_.y()}, {releasedAt.x(), releasedAt.y()})) {
        const QString before = measuringPrompt();
        if (aids_.clicked(layerObjects(), camera(), viewRect(), {releasedAt.x(), releasedAt.y()})) aidsChanged();
        promptMayHaveChanged(before);
        // Comes after the aids have taken the click, so listeners see their new state.
        emit clicked(releasedAt);
    }
}

void ViewportWidget::leaveEvent(QEvent* event) {
    if (aids_.pointerLeft()) aidsChanged();
    // Needed even when pointerLeft() reports no change, as aidsChanged() is then not called.
    tooltip_->hide();
    QOpenGLWidget::leaveEvent(event);
}

void ViewportWidget::wheelEvent(QWheelEvent* event) {
    // Division in double keeps partial notches: an angle delta of 60 zooms by 0.5.
    camera().zoom(event->angleDelta().y() / WHEEL_NOTCH);
    cameraMotionQueued();
    event->accept();
}

} // namespace tc
