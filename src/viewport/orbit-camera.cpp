#include "orbit-camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tc {

namespace {

constexpr Vec3 UP{0, 0, 1};
// Keeps the polar angle off the poles, where the view direction would meet the up axis.
constexpr double POLE_EPSILON = 1e-6;
// The eye stays this far above the ground plane z = 0 (feet): from under it the shed would be
// seen through the ground, upside down.
constexpr double GROUND_CLEARANCE = 0.5;
// One wheel notch changes the distance to the target by 5 %.
constexpr double ZOOM_PER_STEP = 0.95;

double degrees(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// Azimuth and polar angle about +z: theta = 0 looks from the south (-y) towards +y.
struct Spherical {
    double radius, theta, phi;
};

Spherical toSpherical(Vec3 offset) {
    double radius = length(offset);
    // Without this a camera sitting on its target would divide by zero below.
    if (radius == 0) return {0, 0, 0};
    // The clamp absorbs rounding: a ratio a hair beyond 1 would make acos return NaN and spoil the
    // pose.
    return {radius, std::atan2(offset.x, -offset.y), std::acos(std::clamp(offset.z / radius, -1.0, 1.0))};
}

Vec3 fromSpherical(const Spherical& s) {
    double ring = s.radius * std::sin(s.phi);
    return {ring * std::sin(s.theta), -ring * std::cos(s.theta), s.radius * std::cos(s.phi)};
}

// The camera's axes: right, up on screen, and forward (towards the target).
struct Basis {
    Vec3 right, up, forward;
};

// Forward and right are perpendicular unit vectors, so their cross product is already a unit up
// vector. Looking straight down, right falls back to +x and up comes out as +y.
Basis basisOf(Vec3 position, Vec3 target) {
    Vec3 forward = normalized(target - position);
    if (forward == Vec3{}) forward = {0, 1, 0};
    Vec3 right = normalized(cross(forward, UP));
    if (right == Vec3{}) right = {1, 0, 0}; // looking straight up or down
    return {right, cross(right, forward), forward};
}

} // namespace

std::optional<ViewOffset> sidebarViewOffset(const PixelRect& surface,
                                            const std::optional<PixelRect>& sidebar) {
    if (surface.width <= 0) return std::nullopt;
    double overlap = 0;
    if (sidebar)
        overlap = std::max(0.0, std::min(sidebar->right(), surface.right()) -
                                    std::max(sidebar->left, surface.left));
    if (overlap <= 0 || overlap >= surface.width) return std::nullopt;
    // The offset is negative because the sub-rectangle moves left for the image to move right.
    // With a surface from 0 to 1000 and a sidebar from 0 to 300, x is -150 and the target lands at
    // 650, the middle of 300 to 1000.
    return ViewOffset{surface.width, surface.height, -overlap / 2, 0, surface.width, surface.height};
}

CameraPose framedPose(const CameraPose& pose, const Bounds& model, double aspect, double uncoveredShare) {
    // Written as negated comparisons so that NaN is turned away too.
    if (model.isEmpty() || !(aspect > 0) || !(uncoveredShare > 0)) return pose;
    Vec3 back = normalized(pose.position - pose.target);
    if (back == Vec3{}) back = normalized(CAMERA_START_POSITION - CAMERA_START_TARGET);
    const Vec3 centre = model.center();
    // Only the direction matters here, so a point one unit back from the centre serves before the
    // distance is known.
    const Basis basis = basisOf(centre + back, centre);
    const double tanUp = std::tan(degrees(CAMERA_FOV_DEG) / 2) * (1 - 2 * FRAME_MARGIN);
    const double tanAcross = tanUp * aspect * std::min(uncoveredShare, 1.0);
    // A corner at (x, y) across the view and z along it, seen from distance d, fits when
    // |x| <= tanAcross (d + z) and |y| <= tanUp (d + z).
    double distance = 2 * CAMERA_NEAR;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? model.max.x : model.min.x, corner & 2 ? model.max.y : model.min.y,
                     corner & 4 ? model.max.z : model.min.z};
        const Vec3 r = p - centre;
        const double depth = dot(r, basis.forward);
        // Solves the fit condition for d at each corner and keeps the largest. A corner nearer
        // than the centre has negative depth and so pushes the camera further back. The starting
        // value keeps the camera off the target even for a box that is a single point.
        distance = std::max({distance, std::abs(dot(r, basis.right)) / tanAcross - depth,
                             std::abs(dot(r, basis.up)) / tanUp - depth});
    }
    return {centre + back * distance, centre};
}

void OrbitCamera::setPose(const CameraPose& pose) {
    position_ = pose.position;
    target_ = pose.target;
    thetaDelta_ = phiDelta_ = 0;
    panDelta_ = {};
    zoomScale_ = 1;
}

void OrbitCamera::setAspect(double aspect) {
    // NaN fails the comparison and infinity fails isfinite, so the last usable aspect stays in
    // force.
    if (aspect > 0 && std::isfinite(aspect)) aspect_ = aspect;
}

void OrbitCamera::rotate(double dxPixels, double dyPixels, double viewportHeight) {
    if (!enabled_ || viewportHeight <= 0) return;
    // A drag as long as the viewport is high makes a full turn: 90 pixels of 900 give 36 degrees.
    // Height scales both axes, so equal drags turn equally in either direction.
    thetaDelta_ -= 2 * std::numbers::pi * dxPixels / viewportHeight;
    phiDelta_ -= 2 * std::numbers::pi * dyPixels / viewportHeight;
}

void OrbitCamera::pan(double dxPixels, double dyPixels, double viewportHeight) {
    if (!enabled_ || viewportHeight <= 0) return;
    // Scale so that the point at the target's depth follows the pointer.
    double visibleHalfHeight = length(position_ - target_) * std::tan(degrees(CAMERA_FOV_DEG) / 2);
    Basis basis = basisOf(position_, target_);
    // The target moves against the pointer horizontally, so the scene moves with it. At distance
    // 10 the visible height is about 9.33, so one pixel of 900 pans about 0.0104.
    panDelta_ -= basis.right * (2 * dxPixels * visibleHalfHeight / viewportHeight);
    panDelta_ += basis.up * (2 * dyPixels * visibleHalfHeight / viewportHeight);
}

void OrbitCamera::zoom(double steps) {
    if (!enabled_) return;
    // Factors multiply, so two notches before an update give 0.9025.
    zoomScale_ *= std::pow(ZOOM_PER_STEP, steps);
}

void OrbitCamera::update(double seconds) {
    if (!isMoving()) return;
    Spherical s = toSpherical(position_ - target_);
    const double kept = std::pow(1 - ORBIT_DAMPING, std::max(seconds, 0.0) / DAMPING_STEP);
    // Pan is measured against the distance to the target, so a pixel means the same near and far.
    const double panScale = std::max(s.radius, CAMERA_NEAR);
    const bool settles = std::max(std::abs(thetaDelta_), std::abs(phiDelta_)) * kept < SETTLED_ANGLE &&
                         length(panDelta_) * kept < SETTLED_ANGLE * panScale;
    const double applied = settles ? 1 : 1 - kept;
    s.theta += thetaDelta_ * applied;
    s.phi = std::clamp(s.phi + phiDelta_ * applied, POLE_EPSILON, std::numbers::pi - POLE_EPSILON);
    s.radius *= zoomScale_;
    target_ += panDelta_ * applied;
    // Above the ground: the polar angle goes no lower than the clearance allows; when even looking
    // straight down the eye would be too low (the target panned under), eye and target rise.
    if (s.radius > 0) {
        const double lowest = std::acos(std::clamp((GROUND_CLEARANCE - target_.z) / s.radius, -1.0, 1.0));
        if (s.phi > lowest) {
            s.phi = std::max(lowest, POLE_EPSILON);
            phiDelta_ = std::min(phiDelta_, 0.0);
        }
    }
    position_ = target_ + fromSpherical(s);
    if (position_.z < GROUND_CLEARANCE) {
        const double rise = GROUND_CLEARANCE - position_.z;
        target_.z += rise;
        position_.z += rise;
        panDelta_.z = std::max(panDelta_.z, 0.0);
    }

    const double left = 1 - applied;
    thetaDelta_ *= left;
    phiDelta_ *= left;
    panDelta_ *= left;
    zoomScale_ = 1;
}

bool OrbitCamera::isMoving() const {
    return thetaDelta_ != 0 || phiDelta_ != 0 || panDelta_ != Vec3{} || zoomScale_ != 1;
}

void OrbitCamera::frameModel(const Bounds& model) {
    if (model.isEmpty()) return;
    target_ = model.center();
}

CameraPose OrbitCamera::framedPose(const Bounds& model) const {
    double uncovered = 1;
    if (viewOffset_ && viewOffset_->fullWidth > 0)
        uncovered = (viewOffset_->fullWidth + 2 * viewOffset_->x) / viewOffset_->fullWidth;
    // The qualifier is required: inside the class the member of the same name hides the free
    // function.
    return tc::framedPose(pose(), model, aspect_, uncovered);
}

OrbitCamera::Frustum OrbitCamera::frustum() const {
    double top = CAMERA_NEAR * std::tan(degrees(CAMERA_FOV_DEG) / 2);
    double height = 2 * top;
    double width = aspect_ * height;
    double left = -width / 2;
    if (viewOffset_ && viewOffset_->fullWidth > 0 && viewOffset_->fullHeight > 0) {
        const ViewOffset& v = *viewOffset_;
        // Offsets are in pixels of the full view, so they are scaled to near-plane units before
        // the width itself is cut down.
        left += v.x * width / v.fullWidth;
        top -= v.y * height / v.fullHeight;
        width *= v.width / v.fullWidth;
        height *= v.height / v.fullHeight;
    }
    return {left, left + width, top, top - height};
}

Mat4 OrbitCamera::viewMatrix() const {
    Basis b = basisOf(position_, target_);
    // Camera space looks down -z, so the third axis points away from the target.
    Vec3 back = b.forward * -1.0;
    auto f = [](double v) { return static_cast<float>(v); };
    return {f(b.right.x),
            f(b.up.x),
            f(back.x),
            0,
            f(b.right.y),
            f(b.up.y),
            f(back.y),
            0,
            f(b.right.z),
            f(b.up.z),
            f(back.z),
            0,
            f(-dot(b.right, position_)),
            f(-dot(b.up, position_)),
            f(-dot(back, position_)),
            1};
}

Mat4 OrbitCamera::projectionMatrix() const {
    Frustum fr = frustum();
    const double n = CAMERA_NEAR, far = CAMERA_FAR;
    auto f = [](double v) { return static_cast<float>(v); };
    Mat4 m{};
    m[0] = f(2 * n / (fr.right - fr.left));
    m[5] = f(2 * n / (fr.top - fr.bottom));
    // Non-zero only for an off-centre frustum. An x offset of -150 in a width of 1000 gives -0.3,
    // which puts the target at +0.3 in device coordinates.
    m[8] = f((fr.right + fr.left) / (fr.right - fr.left));
    m[9] = f((fr.top + fr.bottom) / (fr.top - fr.bottom));
    m[10] = f(-(far + n) / (far - n));
    m[11] = -1;
    m[14] = f(-2 * far * n / (far - n));
    return m;
}

Ray OrbitCamera::rayThroughNdc(double ndcX, double ndcY) const {
    Frustum fr = frustum();
    Basis b = basisOf(position_, target_);
    // Maps -1 to the left edge and 1 to the right, undoing the projection on the near plane. The
    // ray itself starts at the camera position.
    double x = fr.left + (ndcX + 1) / 2 * (fr.right - fr.left);
    double y = fr.bottom + (ndcY + 1) / 2 * (fr.top - fr.bottom);
    return {position_, normalized(b.right * x + b.up * y + b.forward * CAMERA_NEAR)};
}

} // namespace tc
