/*
 * Draws a scene's aids on top of a rendered view: small spheres, screen-widened lines and textured
 * labels that turn to the camera. Three shader programs are built once by initialize, which must
 * succeed before draw is of use; release gives up the programs and the cached textures. Each draw
 * uploads its vertex data afresh and frees it again, while label textures stay cached from one
 * draw to the next as long as some sprite still shows their image. Spheres come first, then
 * depth-tested labels, then lines, then the labels that ignore depth.
 */
#include "aids-renderer.h"

#include "gpu-geometry.h"
#include "outline-geometry.h"
#include "shader-program.h"
#include "shader-sources.h"

#include <cmath>
#include <numbers>
#include <set>

namespace tc {

namespace {

// With 8, a step is 45° round and 22.5° from pole to pole, giving 8 × 8 × 2 = 128 triangles, or
// 384 points per sphere.
constexpr int SPHERE_SEGMENTS = 8;

// An unlit sphere's triangles, SPHERE_SEGMENTS round and as many from pole to pole.
void appendSphere(std::vector<float>& to, const AidSphere& sphere) {
    // Ring 0 is the +z pole and ring SPHERE_SEGMENTS the -z pole. Step SPHERE_SEGMENTS comes back
    // to step 0 up to rounding, which closes the sphere.
    auto at = [&](int ring, int step) {
        const double polar = std::numbers::pi * ring / SPHERE_SEGMENTS;
        const double azimuth = 2 * std::numbers::pi * step / SPHERE_SEGMENTS;
        return sphere.center + Vec3{std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                                    std::cos(polar)} *
                                   sphere.radius;
    };
    for (int ring = 0; ring < SPHERE_SEGMENTS; ++ring)
        for (int step = 0; step < SPHERE_SEGMENTS; ++step) {
            const Vec3 a = at(ring, step), b = at(ring + 1, step), c = at(ring + 1, step + 1),
                       d = at(ring, step + 1);
            // Splits the patch along its a-c diagonal. In ring 0, a and d are both the pole, so
            // the second triangle has no area and draws nothing.
            for (Vec3 p : {a, b, c, a, c, d}) appendPoint(to, p);
        }
}

} // namespace

// Builds a ring of chords and a two-stroke cross in the plane of `right` and `up`. Both must be
// perpendicular unit vectors for the ring to be round and its radius true; draw passes the
// camera's axes, so the cursor faces the screen.
std::vector<AidLine> snapCursorLines(Vec3 center, Vec3 right, Vec3 up) {
    std::vector<AidLine> lines;
    auto onCircle = [&](int k) {
        const double angle = 2 * std::numbers::pi * k / SNAP_CURSOR_SEGMENTS;
        return center + (right * std::cos(angle) + up * std::sin(angle)) * SNAP_CURSOR_RADIUS_FT;
    };
    for (int k = 0; k < SNAP_CURSOR_SEGMENTS; ++k)
        lines.push_back({onCircle(k), onCircle(k + 1), SNAP_CURSOR_COLOR, 1.5});
    // The constant is half a stroke: each stroke reaches that far to both sides of the centre.
    lines.push_back({center - right * SNAP_CURSOR_CROSS_FT, center + right * SNAP_CURSOR_CROSS_FT,
                     SNAP_CURSOR_COLOR, 1.5});
    lines.push_back(
        {center - up * SNAP_CURSOR_CROSS_FT, center + up * SNAP_CURSOR_CROSS_FT, SNAP_CURSOR_COLOR, 1.5});
    return lines;
}

// Returns an empty string on success, else the build error. Each program is built only if the one
// before it succeeded, so testing the last one covers all three. `gl` is kept by pointer and must
// outlive its use here, up to release.
std::string AidsRenderer::initialize(QOpenGLExtraFunctions& gl) {
    gl_ = &gl;
    std::string error;
    sprite_ = buildProgram(SPRITE_VERTEX_SHADER, SPRITE_FRAGMENT_SHADER, error, "aid");
    if (sprite_) wide_ = buildProgram(OUTLINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER, error, "aid");
    if (wide_) flat_ = buildProgram(LINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER, error, "aid");
    if (!flat_) return error;
    // Aids lie where they are: no nudge towards the eye, no slanted sides (lines ignore depth).
    wide_->bind();
    wide_->setUniformValue("towardsEye", 0.0f);
    wide_->setUniformValue("slant", 0.0f);
    flat_->bind();
    flat_->setUniformValue("towardsEye", 0.0f);
    flat_->release();
    sprite_->bind();
    // Sampler 0 matches the GL_TEXTURE0 unit that draw selects before binding label textures.
    sprite_->setUniformValue("image", 0);
    sprite_->release();
    return {};
}

// Expects depth testing to be on at entry, since the spheres and the first label pass rely on it
// without enabling it.
void AidsRenderer::draw(const SceneAids& aids, const OrbitCamera& camera, const Mat4& viewProjection,
                        QSize size) {
    if (!gl_ || !sprite_) return;
    QOpenGLExtraFunctions& gl = *gl_;
    const Mat4 view = camera.viewMatrix();
    // The matrix is stored column by column, so elements 0, 4, 8 form its first row: the camera's
    // right axis in world space. The uniforms are transposed for the same reason, as QMatrix4x4
    // reads its array row by row.
    const Vec3 right{view[0], view[4], view[8]}, up{view[1], view[5], view[9]};
    const Vec3 eye = camera.position();

    // End spheres: unlit, hidden behind geometry.
    if (!aids.spheres.empty()) {
        flat_->bind();
        flat_->setUniformValue("viewProjection", QMatrix4x4(viewProjection.data()).transposed());
        flat_->setUniformValue("cameraPosition", float(eye.x), float(eye.y), float(eye.z));
        for (const AidSphere& sphere : aids.spheres) {
            std::vector<float> positions;
            appendSphere(positions, sphere);
            GpuGeometry geometry(gl, GL_TRIANGLES, {{0, 3, positions.data(), positions.size()}});
            // The geometry supplies attribute 0 only, so this constant value of attribute 1
            // colours every vertex of the sphere.
            gl.glVertexAttrib3f(1, channel(sphere.color, 16), channel(sphere.color, 8),
                                channel(sphere.color, 0));
            geometry.draw(gl);
            geometry.release(gl);
        }
    }

    // Lines over everything, widened on screen, one draw per colour and width; drawn under the
    // labels that are also over everything, so a dimension line never crosses its own text.
    auto drawLines = [&] {
        std::vector<AidLine> lines = aids.lines;
        if (aids.snapCursor) {
            const std::vector<AidLine> cursor = snapCursorLines(*aids.snapCursor, right, up);
            lines.insert(lines.end(), cursor.begin(), cursor.end());
        }
        if (!lines.empty()) {
            wide_->bind();
            wide_->setUniformValue("viewProjection", QMatrix4x4(viewProjection.data()).transposed());
            wide_->setUniformValue("cameraPosition", float(eye.x), float(eye.y), float(eye.z));
            wide_->setUniformValue("frameSize", float(size.width()), float(size.height()));
            // For a perspective projection this is the world height of one pixel at unit depth:
            // with 1000 pixels and a vertical scale of 2, 2 / (1000 × 2) = 0.001.
            wide_->setUniformValue("pixelSpan", 2.0f / (float(size.height()) * camera.projectionMatrix()[5]));
            std::vector<bool> drawn(lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (drawn[i]) continue;
                std::vector<float> starts, ends, corners;
                for (std::size_t j = i; j < lines.size(); ++j) {
                    if (drawn[j] || lines[j].color != lines[i].color || lines[j].widthPx != lines[i].widthPx)
                        continue;
                    drawn[j] = true;
                    // Every corner carries both end points, so the vertex shader has the line's
                    // whole direction when it widens the strip.
                    for (const auto& [end, side] : STRIP_CORNERS) {
                        appendPoint(starts, lines[j].from);
                        appendPoint(ends, lines[j].to);
                        corners.push_back(end);
                        corners.push_back(side);
                    }
                }
                wide_->setUniformValue("halfWidth", float(lines[i].widthPx / 2));
                wide_->setUniformValue("color", channel(lines[i].color, 16), channel(lines[i].color, 8),
                                       channel(lines[i].color, 0));
                GpuGeometry strips(gl, GL_TRIANGLES,
                                   {{0, 3, starts.data(), starts.size()},
                                    {1, 3, ends.data(), ends.size()},
                                    {2, 2, corners.data(), corners.size()}});
                strips.draw(gl);
                strips.release(gl);
            }
        }
    };

    // Labels: blended, premultiplied; none writes depth.
    gl.glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by alpha, as the upload
    // format below ensures.
    gl.glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.glDepthMask(GL_FALSE);
    sprite_->bind();
    sprite_->setUniformValue("viewProjection", QMatrix4x4(viewProjection.data()).transposed());
    sprite_->setUniformValue("cameraRight", float(right.x), float(right.y), float(right.z));
    sprite_->setUniformValue("cameraUp", float(up.x), float(up.y), float(up.z));
    gl.glActiveTexture(GL_TEXTURE0);
    // Image keys used in this draw; textures whose key is not among them are deleted at the end.
    std::set<qint64> shown;
    // Depth-tested sprites first, then those over everything, so the latter stay on top.
    for (bool overEverything : {false, true}) {
        // The lines need neither depth test nor blending and bind another program, so blending and
        // the sprite program are set again afterwards. The sprite uniforms persist in their
        // program.
        if (overEverything) {
            gl.glDisable(GL_DEPTH_TEST);
            gl.glDisable(GL_BLEND);
            drawLines();
            gl.glEnable(GL_BLEND);
            sprite_->bind();
            gl.glActiveTexture(GL_TEXTURE0);
        }
        for (const AidSprite& sprite : aids.sprites) {
            if (sprite.overEverything != overEverything || sprite.image.isNull()) continue;
            const qint64 key = sprite.image.cacheKey();
            shown.insert(key);
            // The key follows the image's contents: sprites sharing an image share one texture,
            // and an edited image gets a new key and so a new upload.
            auto [slot, fresh] = textures_.try_emplace(key, 0u);
            if (fresh) {
                // Flipped because QImage starts at the top row while texture coordinate v = 0 is
                // the first row uploaded, which the quad puts at its bottom edge.
                const QImage image =
                    sprite.image.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
                GLuint id = 0;
                gl.glGenTextures(1, &id);
                gl.glBindTexture(GL_TEXTURE_2D, id);
                gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                                GL_UNSIGNED_BYTE, image.constBits());
                // Without this the default filter would expect mipmaps, which are not uploaded,
                // and the texture would be incomplete.
                gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                slot->second = id;
            }
            gl.glBindTexture(GL_TEXTURE_2D, slot->second);
            const float w = float(sprite.width / 2), h = float(sprite.height / 2);
            std::vector<float> centers, offsets, uvs;
            const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            // Corner signs scale the half sizes and map to 0..1 for the texture: a sprite 4 wide
            // has x offsets -2 and 2, with u 0 and 1.
            for (const auto& [cx, cy] : corners) {
                appendPoint(centers, sprite.center);
                offsets.push_back(cx * w);
                offsets.push_back(cy * h);
                uvs.push_back((cx + 1) / 2);
                uvs.push_back((cy + 1) / 2);
            }
            GpuGeometry quad(gl, GL_TRIANGLES,
                             {{0, 3, centers.data(), centers.size()},
                              {1, 2, offsets.data(), offsets.size()},
                              {2, 2, uvs.data(), uvs.size()}});
            quad.draw(gl);
            quad.release(gl);
        }
    }
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    // Erasing returns the next entry, so the iterator advances by hand only when a texture is
    // kept.
    for (auto it = textures_.begin(); it != textures_.end();)
        if (shown.count(it->first)) {
            ++it;
        } else {
            gl.glDeleteTextures(1, &it->second);
            it = textures_.erase(it);
        }
    // Leaves fixed state behind, whatever held at entry: blending off, depth writes and depth test
    // on.
    gl.glDisable(GL_BLEND);

    gl.glDepthMask(GL_TRUE);
    gl.glEnable(GL_DEPTH_TEST);
}

// Needs the GL context current, as it deletes GL objects. Clearing `gl_` makes later draws return
// at once until initialize runs again, and a repeated release does nothing.
void AidsRenderer::release() {
    if (gl_)
        for (auto& [key, id] : textures_) gl_->glDeleteTextures(1, &id);
    textures_.clear();
    sprite_.reset();
    wide_.reset();
    flat_.reset();
    gl_ = nullptr;
}

} // namespace tc
