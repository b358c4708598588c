/*
 * Turns pointer events and settings into a small stored state, and that state into the list of
 * things to draw. Moves refresh the hover box, tooltip and snap point, clicks add measuring points
 * or toggle a layer's tint, and sceneAids() assembles a new list from whatever is held. The
 * setters and pointer handlers report whether something shown changed, so old state is compared
 * before it is overwritten. Lookups kept per mesh last until meshesReplaced(), which rebuilt()
 * also calls.
 */
#include "measuring-aids.h"

#include "aid-images.h"
#include "framing-labels.h"

namespace tc {

namespace {

// The 12 edges of a box, as lines.
void appendBoxEdges(std::vector<AidLine>& lines, const Bounds& box, Rgb color, double widthPx) {
    auto corner = [&](int i) {
        return Vec3{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    };
    // Bits 0, 1 and 2 of i choose max over min on x, y and z. An edge is added only from the end
    // whose axis bit is clear, so none appears twice: i = 1 with axis 2 joins corners 1 and 3,
    // while i = 3 skips axis 2.
    for (int i = 0; i < 8; ++i)
        for (int axis : {1, 2, 4})
            if (!(i & axis)) lines.push_back({corner(i), corner(i | axis), color, widthPx});
}

bool sameBox(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->min == b->min && a->max == b->max);
}

} // namespace

// Images pair with labels by index and are drawn only here. rebuilt() replaces the labels but
// keeps the images, so the labels' order and text must not depend on the design.
MeasuringAids::MeasuringAids() : wallLabels_(wallLabels(ShedConfig::object())) {
    for (std::size_t k = 0; k < wallLabels_.size(); ++k) wallImages_[k] = wallLabelImage(wallLabels_[k].text);
}

void MeasuringAids::rebuilt(const ShedConfig& design) {
    wallLabels_ = wallLabels(design);
    design_ = design;
    meshesReplaced();
}

// A picked first point and the finished measurements survive, since they are stored as coordinates
// and not as references to a mesh.
void MeasuringAids::meshesReplaced() {
    hideHover();
    tintedLayer_.clear();
    snap_.reset();
    corners_.clear();
    vertexMaps_.clear();
}

bool MeasuringAids::hideHover() {
    const bool shown = hoverBox_ || !tooltip_.empty();
    hoverBox_.reset();
    tooltip_.clear();
    return shown;
}

bool MeasuringAids::setLumberLabels(bool on) {
    if (on == lumberLabels_) return false;
    lumberLabels_ = on;
    // Switching on draws nothing by itself; the outline and tooltip wait for the next pointer
    // move.
    if (on) return false;
    // hideHover() has to stand left of the ||, or a present tint would short-circuit it and leave
    // the outline up.
    const bool changed = hideHover() || !tintedLayer_.empty();
    tintedLayer_.clear();
    return changed;
}

bool MeasuringAids::setMeasuring(bool on) {
    if (on == measuring_) return false;
    measuring_ = on;
    if (on) return true; // the prompt appears
    // Leaving the tool drops a half-made measurement but keeps the finished ones.
    snap_.reset();
    firstPoint_.reset();
    return true;
}

bool MeasuringAids::clearMeasurements() {
    const bool changed = !measurements_.empty() || firstPoint_;
    measurements_.clear();
    measurementImages_.clear();
    firstPoint_.reset();
    return changed;
}

bool MeasuringAids::setUnits(std::string_view units) {
    if (units == units_) return false;
    units_ = std::string(units);
    // Each label is made again from the stored end points, and its image is replaced at the same
    // index to keep the two vectors paired.
    for (std::size_t k = 0; k < measurements_.size(); ++k) {
        measurements_[k] = measurementGeometry(measurements_[k].line.from, measurements_[k].line.to, units_);
        measurementImages_[k] = measurementLabelImage(measurements_[k].label);
    }
    return !measurements_.empty();
}

std::string_view MeasuringAids::prompt() const {
    if (!measuring_) return {};
    return firstPoint_ ? PICK_SECOND_PROMPT : PICK_FIRST_PROMPT;
}

// Builds a mesh's map on first use. The returned reference points into a vector, so a later call
// that adds a map can invalidate it; use it at once.
const VertexMap& MeasuringAids::vertexMapOf(const LayerData& mesh) {
    for (const auto& [held, map] : vertexMaps_)
        if (held == mesh) return map;
    vertexMaps_.emplace_back(mesh, VertexMap(*mesh));
    return vertexMaps_.back().second;
}

bool MeasuringAids::pointerMoved(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                                 const PixelRect& view, PixelPoint pointer) {
    bool changed = false;
    if (lumberLabels_) {
        // Both stay empty when there is no ray or no hit, so moving off the framing clears the
        // previous outline and tooltip.
        std::optional<Bounds> box;
        std::string tooltip;
        if (std::optional<Ray> ray = rayThroughPixel(camera, view, pointer)) {
            const std::vector<MeshHit> hits = raycastAllSolids(objects, *ray, 1, isLabelledFramingPart, &corners_);
            if (!hits.empty()) {
                const LayerObject& object = objects[hits[0].objectIndex];
                box = connectedMemberBox(*object.positions, vertexMapOf(object.positions), hits[0].triangle);
                tooltip = lumberTooltipText(object.partName, design_);
            }
        }
        changed = !sameBox(box, hoverBox_) || tooltip != tooltip_;
        hoverBox_ = box;
        tooltip_ = std::move(tooltip);
    }
    // Not an else: with both tools on, a move updates the hover and the snap point, whereas
    // clicked() lets measuring take the click.
    if (measuring_) {
        const std::optional<Vec3> snap = snapToVertex(objects, camera, view, pointer, &corners_);
        changed = changed || snap != snap_;
        snap_ = snap;
    }
    return changed;
}

bool MeasuringAids::pointerLeft() {
    const bool changed = hideHover() || snap_;
    snap_.reset();
    return changed;
}

bool MeasuringAids::clicked(const std::vector<LayerObject>& objects, const OrbitCamera& camera,
                            const PixelRect& view, PixelPoint pointer) {
    if (measuring_) {
        // Snaps afresh at the click's own position instead of trusting snap_, which dates from the
        // last move. If no point is found, a waiting first point stays.
        const std::optional<Vec3> snap = snapToVertex(objects, camera, view, pointer, &corners_);
        const std::optional<Vec3> point = measuringPoint(objects, camera, view, pointer, snap, &corners_);
        if (!point) return false;
        if (!firstPoint_) {
            firstPoint_ = point;
            return true;
        }
        measurements_.push_back(measurementGeometry(*firstPoint_, *point, units_));
        measurementImages_.push_back(measurementLabelImage(measurements_.back().label));
        firstPoint_.reset();
        return true;
    }
    if (!lumberLabels_) return false;
    const std::optional<Ray> ray = rayThroughPixel(camera, view, pointer);
    if (!ray) return false;
    const std::vector<MeshHit> hits = raycastAllSolids(objects, *ray, 1, isLabelledFramingPart, &corners_);
    if (hits.empty()) return false;
    const std::string_view layer = objects[hits[0].objectIndex].partName;
    // A second click on the tinted layer removes the tint; a click on another layer moves it
    // there, as only one name is held.
    if (layer == tintedLayer_)
        tintedLayer_.clear();
    else
        tintedLayer_ = std::string(layer);
    return true;
}

SceneAids MeasuringAids::sceneAids() const {
    SceneAids aids;
    for (std::size_t k = 0; k < wallLabels_.size(); ++k)
        aids.sprites.push_back(
            {wallLabels_[k].position, WALL_LABEL_WIDTH_FT, WALL_LABEL_HEIGHT_FT, wallImages_[k], false});
    for (std::size_t k = 0; k < measurements_.size(); ++k) {
        const MeasurementGeometry& m = measurements_[k];
        aids.lines.push_back({m.line.from, m.line.to, MEASURE_COLOR, MEASURE_LINE_PX});
        if (m.ticks)
            for (const Segment& tick : *m.ticks) aids.lines.push_back({tick.from, tick.to, MEASURE_COLOR, MEASURE_LINE_PX});
        aids.sprites.push_back(
            {m.labelPosition, MEASURE_LABEL_WIDTH_FT, MEASURE_LABEL_HEIGHT_FT, measurementImages_[k], true});
        for (Vec3 end : {m.line.from, m.line.to}) aids.spheres.push_back({end, MEASURE_END_SPHERE_FT, MEASURE_COLOR});
    }
    if (firstPoint_) aids.spheres.push_back({*firstPoint_, MEASURE_END_SPHERE_FT, MEASURE_COLOR});
    if (hoverBox_) appendBoxEdges(aids.lines, *hoverBox_, HOVER_OUTLINE_COLOR, MEASURE_LINE_PX);
    // snap_ is passed on only while the tool is on; otherwise the cursor stays empty.
    if (measuring_) aids.snapCursor = snap_;
    aids.tintedLayer = tintedLayer_;
    return aids;
}

} // namespace tc
