// Draws the SceneAids of the window's view after the model: spheres hidden behind geometry, then
// labels and lines. Its programs and sprite textures live in the renderer's context.
#pragma once

#include "orbit-camera.h"
#include "scene-aids.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <map>
#include <memory>
#include <string>

namespace tc {

class AidsRenderer {
  public:
    // Compiles the programs in the current context; an empty text, or what failed.
    std::string initialize(QOpenGLExtraFunctions& gl);
    // Draws `aids` over the frame being drawn, `size` pixels large. Sprite textures are uploaded
    // the first time their image is seen and dropped once no aid shows it.
    void draw(const SceneAids& aids, const OrbitCamera& camera, const Mat4& viewProjection, QSize size);
    void release();

  private:
    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> sprite_, wide_, flat_;
    std::map<qint64, unsigned> textures_; // by QImage::cacheKey
};

// The measuring cursor facing the camera: a circle of SNAP_CURSOR_SEGMENTS segments and a cross,
// as lines in the plane spanned by `right` and `up`.
std::vector<AidLine> snapCursorLines(Vec3 center, Vec3 right, Vec3 up);

} // namespace tc
