// The state of the view's aids and what the pointer does to them: the wall labels, the lumber
// labels (hover outline, tooltip and layer tint), the measuring tool (snap cursor, first point,
// drawn measurements). It turns pointer moves and clicks into changes of that state and gives the
// SceneAids to draw; the widget forwards its events here and redraws only when told something
// shown changed.
#pragma once

#include "click-pick.h"
#include "layer-objects.h"
#include "measurement.h"
#include "member-box.h"
#include "scene-aids.h"
#include "snapping.h"

#include <QImage>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

inline constexpr Rgb HOVER_OUTLINE_COLOR = 0xFFAA22;
inline constexpr Rgb MEASURE_COLOR = 0xFFDD44;
inline constexpr double MEASURE_LINE_PX = 2;
inline constexpr double WALL_LABEL_WIDTH_FT = 5.5, WALL_LABEL_HEIGHT_FT = 1.4;
inline constexpr double MEASURE_LABEL_WIDTH_FT = 2.5, MEASURE_LABEL_HEIGHT_FT = 0.65;

// The prompts of the measuring tool.
inline constexpr std::string_view PICK_FIRST_PROMPT = "📏 Pick 1st point…";
inline constexpr std::string_view PICK_SECOND_PROMPT = "📏 Pick 2nd point…";

class MeasuringAids {
  public:
    MeasuringAids();

    // After every rebuild: the wall labels move to the new WIDTH and DEPTH, and the hover outline,
    // tooltip and tint go (the meshes they named are gone); measurements stay.
    void rebuilt(const ShedConfig& design);
    // The layer meshes were replaced or emptied: hover state and tint reset, per-mesh maps dropped.
    void meshesReplaced();

    // Each returns true when something drawn changed.
    bool setLumberLabels(bool on);
    bool setMeasuring(bool on);
    bool clearMeasurements();
    // "ft", "in" or "m": the labels of the measurements, drawn and to come.
    bool setUnits(std::string_view units);

    // A pointer move over the view (`view` in the same pixels as `pointer`). True when the hover
    // outline, the snap cursor or the tooltip changed.
    bool pointerMoved(const std::vector<LayerObject>& objects, const OrbitCamera& camera, const PixelRect& view,
                      PixelPoint pointer);
    // The pointer left the view: the tooltip, outline and cursor hide. True when any was shown.
    bool pointerLeft();
    // A click: a measuring point while measuring, otherwise the lumber-label tint while the labels
    // are on. True when something drawn changed.
    bool clicked(const std::vector<LayerObject>& objects, const OrbitCamera& camera, const PixelRect& view,
                 PixelPoint pointer);

    bool lumberLabels() const { return lumberLabels_; }
    bool measuring() const { return measuring_; }
    // The measuring tool's prompt; empty while it is off.
    std::string_view prompt() const;
    // The hover tooltip's text; empty while hidden.
    const std::string& tooltip() const { return tooltip_; }
    const std::optional<Bounds>& hoverBox() const { return hoverBox_; }
    const std::string& tintedLayer() const { return tintedLayer_; }
    const std::optional<Vec3>& snapPoint() const { return snap_; }
    const std::optional<Vec3>& firstPoint() const { return firstPoint_; }
    const std::vector<MeasurementGeometry>& measurements() const { return measurements_; }

    SceneAids sceneAids() const;

  private:
    const VertexMap& vertexMapOf(const LayerData& mesh);
    bool hideHover();

    std::string units_ = "ft";
    ShedConfig design_ = ShedConfig::object(); // sizes the lumber in the tooltip
    std::array<WallLabel, 4> wallLabels_;
    std::array<QImage, 4> wallImages_;

    bool lumberLabels_ = false;
    std::optional<Bounds> hoverBox_;
    std::string tooltip_;
    std::string tintedLayer_;

    bool measuring_ = false;
    std::optional<Vec3> snap_;
    std::optional<Vec3> firstPoint_;
    std::vector<MeasurementGeometry> measurements_;
    std::vector<QImage> measurementImages_;

    MeshCornerCache corners_;
    std::vector<std::pair<LayerData, VertexMap>> vertexMaps_;
};

} // namespace tc
