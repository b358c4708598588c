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
// Damping: each DAMPING_STEP seconds the view takes ORBIT_DAMPING of the outstanding rotation and
// pan, whatever the frame rate, so a drag eases out in the same wall time at 10 frames a second
// as at 60. Motion that would move the view by less than about a pixel is applied at once.
inline constexpr double ORBIT_DAMPING = 0.1;
inline constexpr double DAMPING_STEP = 1.0 / 60;
inline constexpr double SETTLED_ANGLE = 1e-3; // radians; a pixel of a 900-pixel-high view is ~1e-3

// Share of the view left empty round the model on each side by "frame the shed".
inline constexpr double FRAME_MARGIN = 0.05;

// Where the camera stands and what it orbits about, in feet.
struct CameraPose {
    Vec3 position;
    Vec3 target;
    friend bool operator==(const CameraPose&, const CameraPose&) = default;
};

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

// "Frame the shed": the pose that looks at the centre of `model` from the pose's own viewing
// direction, just far enough back that every corner of the box lies inside the view with
// FRAME_MARGIN to spare. `aspect` is the view's width / height; `uncoveredShare` (0, 1] is the
// part of its width the sidebar leaves free, where the view offset centres the target. An empty
// box returns the pose unchanged; a pose with no direction looks from the start direction.
CameraPose framedPose(const CameraPose& pose, const Bounds& model, double aspect, double uncoveredShare);

class OrbitCamera {
  public:
    Vec3 position() const { return position_; }
    Vec3 target() const { return target_; }
    CameraPose pose() const { return {position_, target_}; }
    // Moves the camera or its target at once; the camera turns to the target on the next update().
    void setPosition(Vec3 p) { position_ = p; }
    void setTarget(Vec3 t) { target_ = t; }
    // Puts the camera at `pose` at once and drops any queued rotation, pan and zoom.
    void setPose(const CameraPose& pose);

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

    // Advances the damping by `seconds` of wall time (the time since the last update, or since the
    // motion was queued): applies the share 1 - (1 - ORBIT_DAMPING)^(seconds / DAMPING_STEP) of the
    // outstanding rotation and pan, all of it once what stays would be below SETTLED_ANGLE, and all
    // pending zoom; then faces the target. Zero seconds applies only the zoom. With nothing
    // outstanding the position stays where it is, so re-targeting only turns the camera.
    void update(double seconds);
    // True while queued rotation, pan or zoom is waiting for update().
    bool isMoving() const;

    // Re-targets on the centre of a model's box, keeping the position; an empty box changes nothing.
    void frameModel(const Bounds& model);
    // framedPose of this camera for `model`, with its aspect and the share of the width its view
    // offset leaves uncovered.
    CameraPose framedPose(const Bounds& model) const;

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
