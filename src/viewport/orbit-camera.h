// The 3D view's camera: a perspective camera with +z up that orbits, pans and zooms about a
// target point, with damped rotation and pan, and the horizontal view offset that keeps the model
// centred beside the Customize sidebar.
#pragma once

#include "bounds.h"
#include "hit-test.h"
#include "vec3.h"

#include <array>
#include <optional>

namespace tc {

// Column-major 4 × 4 matrix, as glUniformMatrix4fv takes it without transposing.
using Mat4 = std::array<float, 16>;

inline constexpr double CAMERA_FOV_DEG = 50.0; // vertical
inline constexpr double CAMERA_NEAR = 0.1;
inline constexpr double CAMERA_FAR = 500.0;
inline constexpr Vec3 CAMERA_START_POSITION{25, -20, 15};
inline constexpr Vec3 CAMERA_START_TARGET{5, 6, 4};
inline constexpr double ORBIT_DAMPING = 0.1;

// A rectangle in window pixels.
struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
};

// A shift of the projected image: the view is rendered as the sub-rectangle at (x, y) of size
// width × height of a full view fullWidth × fullHeight.
struct ViewOffset {
    double fullWidth, fullHeight, x, y, width, height;
};

// The offset that centres the orbit target in the part of the drawing surface the sidebar leaves
// uncovered: the image moves right by half the overlap. Nothing (no offset) when the surface has
// no width, when there is no expanded sidebar, or when the sidebar covers none or all of it.
std::optional<ViewOffset> sidebarViewOffset(const PixelRect& surface,
                                            const std::optional<PixelRect>& sidebar);

class OrbitCamera {
  public:
    Vec3 position() const { return position_; }
    Vec3 target() const { return target_; }
    // Moves the camera or its target at once; the camera turns to the target on the next update().
    void setPosition(Vec3 p) { position_ = p; }
    void setTarget(Vec3 t) { target_ = t; }

    // Width / height of the drawing surface; values that are not positive are ignored.
    void setAspect(double aspect);
    double aspect() const { return aspect_; }
    void setViewOffset(const std::optional<ViewOffset>& offset) { viewOffset_ = offset; }
    const std::optional<ViewOffset>& viewOffset() const { return viewOffset_; }

    // Mouse input, in pixels of a viewport `viewportHeight` pixels high. Ignored while disabled.
    // Rotation and pan are queued and eased in by update(); a left drag rotates, a right drag pans.
    void rotate(double dxPixels, double dyPixels, double viewportHeight);
    void pan(double dxPixels, double dyPixels, double viewportHeight);
    // Wheel zoom, applied at once at the next update(): positive steps move towards the target,
    // negative away; one step is one wheel notch.
    void zoom(double steps);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // One frame: applies a tenth of the outstanding rotation and pan (keeping the rest for later
    // frames) and all pending zoom, then faces the target. With nothing outstanding the position
    // stays where it is, so re-targeting only turns the camera.
    void update();
    // True while queued rotation or pan is still large enough to move the view.
    bool isMoving() const;

    // Re-targets on the centre of a model's box and updates; an empty box changes nothing.
    void frameModel(const Bounds& model);

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const; // includes the view offset

    // The ray from the camera through a point given in normalised device coordinates of the view
    // (x, y in [-1, 1], y up), with the current projection and view offset.
    Ray rayThroughNdc(double ndcX, double ndcY) const;

  private:
    // The frustum's near-plane extents in camera space, after the view offset.
    struct Frustum {
        double left, right, top, bottom;
    };
    Frustum frustum() const;

    Vec3 position_ = CAMERA_START_POSITION;
    Vec3 target_ = CAMERA_START_TARGET;
    double aspect_ = 1.0;
    std::optional<ViewOffset> viewOffset_;
    bool enabled_ = true;

    // Outstanding motion: azimuth and polar angle (radians), pan (feet), zoom factor.
    double thetaDelta_ = 0, phiDelta_ = 0;
    Vec3 panDelta_;
    double zoomScale_ = 1.0;
};

} // namespace tc
