// GLSL 3.30 sources of the viewport's programs. Geometry arrives in world coordinates (feet),
// so no program has a model matrix.
#pragma once

namespace tc {

// Lit flat surfaces: position (location 0) and texture coordinate (2); the normal comes from the
// triangle's plane. A metal/roughness model with a Lambert diffuse and a GGX specular term under
// one ambient and three directional lights; colours and textures are sRGB in, lighting runs in
// linear space, output is sRGB, optionally faded into the sky colour with distance.
extern const char* const LIT_VERTEX_SHADER;
extern const char* const LIT_FRAGMENT_SHADER;

// Unlit lines: position (location 0) and an sRGB colour (1), per vertex or one constant; every
// point is drawn `towardsEye` feet nearer the camera along its eye ray.
extern const char* const LINE_VERTEX_SHADER;
extern const char* const LINE_FRAGMENT_SHADER;

// With LINE_FRAGMENT_SHADER: the selection outline's strips (outline-geometry.h), the edge's two
// ends at locations 0 and 1 and the corner at 2, widened on screen to `halfWidth` pixels each side
// of the edge in a frame of `frameSize` pixels, in one sRGB `color`. The edge is drawn `towardsEye`
// feet nearer the camera along its eye rays like the lines, the strip's sides nearer still as
// `slant` says.
extern const char* const OUTLINE_VERTEX_SHADER;

// Camera-facing textured quads (wall and measurement labels): the centre at location 0, the
// corner's offset in feet along `cameraRight` and `cameraUp` at 1, the texture coordinate at 2.
extern const char* const SPRITE_VERTEX_SHADER;
extern const char* const SPRITE_FRAGMENT_SHADER;

// With LIT_VERTEX_SHADER: depth only, for the pass that lets every pixel be shaded once.
extern const char* const DEPTH_FRAGMENT_SHADER;

} // namespace tc
