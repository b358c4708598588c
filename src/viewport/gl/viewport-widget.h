// The full-window 3D view: a QOpenGLWidget that draws the ViewportScene on demand, drives the
// orbit camera with the mouse (left drag rotates, right drag pans, the wheel zooms), tells a left
// click from a drag, and keeps the drawing size and view offset in step with its geometry.
//
// A frame is drawn only when something it shows has changed: a rebuild, a view state, a camera
// move or the damping still easing it, a resize, the view offset, textures, the grid or the
// selection outline. Another part that draws over the view (an overlay, a hover outline) asks for
// a frame with update(). With nothing changing the widget draws nothing and costs no CPU.
//
// The view state is not the widget's: its owner shows it with showViewState() and setCameraPose(),
// rebuilds when the view mode changed, and hears of camera moves through cameraSettled().
#pragma once

#include "measuring-aids.h"
#include "viewport-scene.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QOpenGLWidget>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <optional>

namespace tc {

// Device pixels per logical pixel are capped here to bound the fill cost on dense displays.
inline constexpr double MAX_PIXEL_RATIO = 2.0;

// Delay of the extra resize after a display orientation change (some platforms report late).
inline constexpr int ORIENTATION_RESIZE_DELAY_MS = 100;

// Under software GL a frame drawn while something moves (the camera easing, a drag, a slider's
// rebuilds) draws QUICK_FRAME_SCALE of the pixels each way, a quarter of the shading, scaled up on
// screen; REFINE_AFTER_MS after the last such frame the view is drawn again in full.
inline constexpr double QUICK_FRAME_SCALE = 0.5;
inline constexpr int REFINE_AFTER_MS = 150;

// Where a frame's time went, in milliseconds, for the step log of the workspace.
struct FrameTimings {
    double meshesMs = 0;   // CPU time of the build shown: layer meshes, edge overlays, visibility
    double uploadMs = 0;   // uploading that build's geometry; 0 unless this frame is its first
    double drawMs = 0;     // from the start of drawing to the frame on screen
    bool newBuild = false; // this frame is the first to show its build
};

class ViewportWidget : public QOpenGLWidget {
    Q_OBJECT
  public:
    explicit ViewportWidget(QWidget* parent = nullptr);
    ~ViewportWidget() override;

    // Shows the view mode, group switches and colour scheme of `state` at once (visibility and
    // colours; no rebuild, camera untouched). A changed view mode takes effect at the next rebuild,
    // which the owner of the view state runs.
    void showViewState(const ViewState& state);
    // One rebuild with the engine's result for `design`: dispose, build the layers of the view mode
    // last shown, re-target the orbit on the model (the camera keeps its position), re-apply the
    // view offset.
    void rebuild(const FramingResult& result, const ShedConfig& design);
    void buildLayerMeshes(const LayerMap& layers, const ShedConfig& design);
    void disposeLayerMeshes();
    void frameModel();

    // Where the camera stands and looks, now (mid-easing included).
    CameraPose cameraPose() const { return scene_.camera().pose(); }
    // Puts the camera at `pose` at once, dropping any easing; cameraSettled is not emitted for it.
    void setCameraPose(const CameraPose& pose);
    // "Frame the shed": the whole model in view from the present direction, beside the sidebar.
    // Applied at once; cameraSettled follows with the new pose.
    void frameShed();

    // Keeps the model centred in the part of the view that `sidebar` (window coordinates) leaves
    // uncovered; nothing means no expanded sidebar. Remembered and re-applied on every resize.
    void applySidebarViewOffset(std::optional<QRect> sidebar);
    // Matches the camera aspect and the drawing size to the widget; a zero size changes nothing.
    void resizeViewport();
    void invalidateTextures();
    void toggleGrid();
    // Draws the 12 edges of `box` (feet, as the layer meshes) round the selection, 2 pixels wide,
    // until replaced; nothing removes it. Kept through rebuilds.
    void setSelectionOutline(std::optional<Bounds> box);

    // The aids of the view. The wall labels are always shown and follow every rebuild.
    // Lumber labels: while on, hovering a framing member outlines it and shows its name and
    // nominal size beside the pointer; a click on one tints its whole layer, a second click on
    // that layer removes the tint. Switching off hides and forgets all of it.
    void setLumberLabels(bool on);
    bool lumberLabels() const { return aids_.lumberLabels(); }
    // The measuring tool: while on, the orbit controls rest, the pointer is a crosshair, a cursor
    // snaps to corners near the pointer and two clicks draw a measurement. Switching off drops a
    // pending first point; drawn measurements stay until clearMeasurements().
    void setMeasuring(bool on);
    bool measuring() const { return aids_.measuring(); }
    void clearMeasurements();
    // "ft", "in" or "m": how measurement labels read (metres and millimetres for "m").
    void setMeasurementUnits(std::string_view units);
    // "📏 Pick 1st point…" or "📏 Pick 2nd point…" while measuring; empty while not.
    QString measuringPrompt() const;
    bool gridVisible() const { return scene_.gridVisible(); }
    const MeasuringAids& aids() const { return aids_; }
    // The hover tooltip (hidden while nothing is hovered): a small window of its own, in screen
    // coordinates, 14 px right of and 10 px above the pointer.
    const QLabel& hoverTooltip() const { return *tooltip_; }

    ViewportScene& scene() { return scene_; }
    OrbitCamera& camera() { return scene_.camera(); }
    const std::vector<LayerObject>& layerObjects() const { return scene_.layerObjects(); }
    // The drawing size in device pixels (the widget size times the capped pixel ratio).
    QSize drawingSize() const { return drawingSize_; }
    // The last frame drawn, at the size it was drawn (smaller for a quick frame); null before the
    // first frame.
    QImage grabFrame();
    // One full-size frame drawn now from the camera where it stands, with everything the view
    // shows (labels, measurements, outline), textures drawn first: what a screenshot saves. Null
    // before the view has an OpenGL context.
    QImage renderStill();

  signals:
    // The first frame has been drawn.
    void firstFrameDrawn();
    // A frame is on screen; what it cost.
    void frameDrawn(const tc::FrameTimings& timings);
    // The camera has come to rest at `pose` after moving by itself: the mouse, its easing, the
    // re-targeting of a rebuild, frameShed.
    void cameraSettled(const tc::CameraPose& pose);
    // The OpenGL side could not be set up; the view stays empty.
    void renderingFailed(const QString& why);
    // The left button was pressed and released at most 5 pixels apart (the camera still turned by
    // that much); `position` is where it was released, in widget pixels.
    void clicked(QPointF position);
    // The measuring tool's prompt changed: the tool went on or off, or a point was placed.
    void measuringPromptChanged(const QString& prompt);

  protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    template <typename Work> void withContext(Work work);
    void releaseGl();
    void watchOrientation();
    // Input queued camera motion: the damping's clock starts with it, and a frame is due.
    void cameraMotionQueued();
    // Something moves: frames may be quick until REFINE_AFTER_MS after the last one.
    void inMotion();
    void advanceCamera();
    void frameOnScreen();
    // Hands the aids to the scene and asks for a frame; moves the tooltip to `pointer`.
    void aidsChanged();
    void placeTooltip(QPointF pointer);
    void promptMayHaveChanged(const QString& before);
    PixelRect viewRect() const;

    ViewportScene scene_;
    QSize drawingSize_;
    std::optional<QRect> sidebar_;
    std::optional<QPoint> lastPointer_;
    QPointF pressedAt_; // where the button of the drag went down
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QElapsedTimer motionClock_; // valid while the camera has motion queued
    QElapsedTimer paintClock_;  // since the start of the frame being drawn
    std::optional<CameraPose> settledPose_;
    FrameTimings timings_;
    bool painted_ = false;      // paintGL ran since the last swap
    bool anotherFrame_ = false; // the frame just drawn asks for the next one
    bool drewFirstFrame_ = false;
    bool quick_ = false; // something moves: the next frames may be quick ones
    QTimer refine_;      // the full frame after the quick ones
    MeasuringAids aids_;
    QLabel* tooltip_ = nullptr;
};

} // namespace tc
