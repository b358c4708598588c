// The full-window 3D view: a QOpenGLWidget that draws the ViewportScene continuously at the
// display rate, drives the orbit camera with the mouse (left drag rotates, right drag pans, the
// wheel zooms) and keeps the drawing size and view offset in step with its geometry.
#pragma once

#include "viewport-scene.h"

#include <QOpenGLWidget>
#include <QPoint>
#include <QRect>
#include <optional>

namespace tc {

// Device pixels per logical pixel are capped here to bound the fill cost on dense displays.
inline constexpr double MAX_PIXEL_RATIO = 2.0;

// Delay of the extra resize after a display orientation change (some platforms report late).
inline constexpr int ORIENTATION_RESIZE_DELAY_MS = 100;

class ViewportWidget : public QOpenGLWidget {
    Q_OBJECT
  public:
    explicit ViewportWidget(QWidget* parent = nullptr);
    ~ViewportWidget() override;

    // One rebuild with the engine's result for `design` (dispose, build the current view's layers,
    // frame the model, re-apply the view offset).
    void rebuild(const FramingResult& result, const ShedConfig& design);
    void buildLayerMeshes(const LayerMap& layers, const ShedConfig& design);
    void disposeLayerMeshes();
    void frameModel();
    // Keeps the model centred in the part of the view that `sidebar` (window coordinates) leaves
    // uncovered; nothing means no expanded sidebar. Remembered and re-applied on every resize.
    void applySidebarViewOffset(std::optional<QRect> sidebar);
    // Matches the camera aspect and the drawing size to the widget; a zero size changes nothing.
    void resizeViewport();

    ViewMode view() const { return scene_.view(); }
    // Switches the view mode (the envelope view turns every group on) and asks for a rebuild.
    void setView(ViewMode mode);
    // Flips one layer group's switch and re-applies visibility; no rebuild.
    void toggleLayer(std::string_view group);
    void applyLayerVisibility();
    void setColorScheme(ColorScheme scheme);
    void invalidateTextures();
    void toggleGrid() { scene_.toggleGrid(); }

    ViewportScene& scene() { return scene_; }
    OrbitCamera& camera() { return scene_.camera(); }
    const std::vector<LayerObject>& layerObjects() const { return scene_.layerObjects(); }
    // The drawing size in device pixels (the widget size times the capped pixel ratio).
    QSize drawingSize() const { return drawingSize_; }
    // The last frame drawn, as shown; null before the first frame.
    QImage grabFrame();

  signals:
    // The view mode changed; the owner of the design runs its rebuild.
    void rebuildRequested();
    // The first frame has been drawn.
    void firstFrameDrawn();
    // The OpenGL side could not be set up; the view stays empty.
    void renderingFailed(const QString& why);

  protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    template <typename Work> void withContext(Work work);
    void releaseGl();
    void watchOrientation();

    ViewportScene scene_;
    QSize drawingSize_;
    std::optional<QRect> sidebar_;
    std::optional<QPoint> lastPointer_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    bool drewFirstFrame_ = false;
};

} // namespace tc
