#include "shader-sources.h"

namespace tc {

const char* const LIT_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec2 texCoord;
// The depth pass and the lit pass share this shader; their depths must match to the last bit.
invariant gl_Position;
void main() {
    worldPosition = position;
    texCoord = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Light intensities are irradiance in the same units as the ambient term, and the diffuse BRDF is
// albedo / pi, so an ambient of 1.0 alone shows a surface at about a third of its linear albedo
// and the directional lights model the faces against it.
//
// Every face is flat, so its normal is the plane of the fragment's own triangle, taken from the
// screen-space derivatives of its position: no normal array is stored or uploaded, and the normal
// always faces the eye, which lights both faces from their own side.
//
// Ground fragments fade into the sky colour as their line of sight nears the edge of the ground
// square, so where the ground meets the sky is a soft gradient, a good part of the ground's depth
// on screen, instead of a hard line, from any point of view.
const char* const LIT_FRAGMENT_SHADER = R"(#version 330 core
const float PI = 3.14159265;
in vec3 worldPosition;
in vec2 texCoord;
uniform vec3 baseColor;   // linear
uniform float roughness;
uniform float metalness;
uniform float opacity;
uniform bool useColorMap;
uniform sampler2D colorMap; // sRGB texture, sampled as linear
uniform vec3 cameraPosition;
uniform vec3 ambientLight;
uniform vec3 lightDirections[3]; // unit vectors towards each light
uniform vec3 lightColors[3];
uniform vec2 skyFade;  // ground only: half the ground's size (ft), and the share of the way from
                       // the eye to the ground's edge where the fade starts; 0, 0 for no fade
uniform vec3 skyColor; // sRGB
uniform vec3 emissive; // linear, added unlit: the tint of a layer picked by the lumber labels
out vec4 fragColor;

vec3 linearToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    vec3 v = normalize(cameraPosition - worldPosition);
    vec3 albedo = baseColor;
    if (useColorMap) albedo *= texture(colorMap, texCoord).rgb;
    vec3 diffuse = albedo * (1.0 - metalness);
    vec3 f0 = mix(vec3(0.04), albedo, metalness);
    float alpha = max(roughness, 0.0525);
    alpha *= alpha;
    float a2 = alpha * alpha;
    float nDotV = max(abs(dot(n, v)), 1e-4);

    vec3 color = ambientLight * diffuse / PI;
    for (int i = 0; i < 3; ++i) {
        vec3 l = lightDirections[i];
        float nDotL = dot(n, l);
        if (nDotL <= 0.0) continue;
        vec3 h = normalize(l + v);
        float nDotH = max(dot(n, h), 0.0);
        float d = a2 / (PI * pow(nDotH * nDotH * (a2 - 1.0) + 1.0, 2.0));
        float visibility = 0.5 / (nDotL * sqrt(nDotV * nDotV * (1.0 - a2) + a2) +
                                  nDotV * sqrt(nDotL * nDotL * (1.0 - a2) + a2));
        vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(v, h), 0.0), 5.0);
        color += (diffuse / PI + fresnel * visibility * d) * lightColors[i] * nDotL;
    }
    vec3 srgb = linearToSrgb(color + emissive);
    if (skyFade.x > 0.0) {
        // How far along its line of sight, seen from above, the point lies towards the ground's edge.
        vec2 along = worldPosition.xy - cameraPosition.xy;
        vec2 direction = along / max(length(along), 1e-6);
        vec2 safe = max(abs(direction), vec2(1e-6));
        vec2 toEdges = (sign(direction) * skyFade.x - cameraPosition.xy) / (sign(direction) * safe);
        float share = length(along) / max(min(toEdges.x, toEdges.y), 1e-6);
        srgb = mix(srgb, skyColor, smoothstep(skyFade.y, 1.0, share));
    }
    fragColor = vec4(srgb, opacity);
}
)";

// Each point moves along its own eye ray, so it keeps its place on screen and only comes nearer in
// depth: edges win the depth test against the faces they lie on, while anything more than that
// distance behind a surface stays hidden.
const char* const LINE_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform float towardsEye; // feet
out vec3 lineColor;
void main() {
    lineColor = color;
    vec3 nearer = position + normalize(cameraPosition - position) * towardsEye;
    gl_Position = viewProjection * vec4(nearer, 1.0);
}
)";

const char* const LINE_FRAGMENT_SHADER = R"(#version 330 core
in vec3 lineColor;
out vec4 fragColor;
void main() { fragColor = vec4(lineColor, 1.0); }
)";

// Both ends are projected and the strip is built round the edge as it lies on screen: across it by
// the half width, and past each end by as much, so two edges meeting at a box corner close it. An
// end behind the camera is first moved along the edge to the near plane, where its projection is
// still on the edge's line on screen.
//
// Where the edge lies on a face seen at a slant (the bottom edges on the ground), the half of the
// strip towards the eye covers nearer parts of that face and would be hidden, leaving a line half
// as wide. So each side vertex comes nearer by as much as a face at `slant` (the cotangent of its
// angle to the line of sight) comes nearer over the side's distance from the edge on screen: the
// strip shows whole on any face seen at a steeper angle, while the edge itself is depth-tested as
// the lines are.
const char* const OUTLINE_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 start;
layout(location = 1) in vec3 end;
layout(location = 2) in vec2 corner; // x: 0 at the start, 1 at the end; y: the side, -1, 0 or 1
uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform float towardsEye; // feet
uniform float slant;      // cotangent of the flattest view of a face the sides stay in front of
uniform float pixelSpan;  // feet a pixel spans one foot from the eye
uniform vec2 frameSize;   // pixels
uniform float halfWidth;  // pixels
uniform vec3 color;
out vec3 lineColor;

vec4 project(vec3 p) {
    vec3 toEye = cameraPosition - p;
    float sideFeet = abs(corner.y) * halfWidth * pixelSpan * length(toEye);
    float nearer = towardsEye + slant * sideFeet;
    return viewProjection * vec4(p + normalize(toEye) * nearer, 1.0);
}

void main() {
    lineColor = color;
    vec4 a = project(start);
    vec4 b = project(end);
    float frontA = a.z + a.w; // negative behind the near plane
    float frontB = b.z + b.w;
    if (frontA < 0.0 && frontB < 0.0) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0); // beyond the far plane: clipped away
        return;
    }
    if (frontA < 0.0) a = mix(a, b, frontA / (frontA - frontB));
    if (frontB < 0.0) b = mix(b, a, frontB / (frontB - frontA));
    vec2 along = (b.xy / b.w - a.xy / a.w) * frameSize;
    along = dot(along, along) > 1e-12 ? normalize(along) : vec2(1.0, 0.0);
    vec2 pixels = (along * (2.0 * corner.x - 1.0) + vec2(-along.y, along.x) * corner.y) * halfWidth;
    vec4 at = corner.x < 0.5 ? a : b;
    gl_Position = vec4(at.xy + pixels * 2.0 / frameSize * at.w, at.zw);
}
)";

// Camera-facing sprites: the sprite's centre (location 0) and the corner's offset from it in feet
// along the camera's right and up (location 1), with its texture coordinate (2).
const char* const SPRITE_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 center;
layout(location = 1) in vec2 offset;
layout(location = 2) in vec2 uv;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 spriteUv;
void main() {
    spriteUv = uv;
    gl_Position = viewProjection * vec4(center + cameraRight * offset.x + cameraUp * offset.y, 1.0);
}
)";

// The label image as drawn, its alpha blended over the frame.
const char* const SPRITE_FRAGMENT_SHADER = R"(#version 330 core
in vec2 spriteUv;
uniform sampler2D image;
out vec4 fragColor;
void main() {
    vec4 texel = texture(image, spriteUv);
    if (texel.a < 0.004) discard;
    fragColor = texel;
}
)";

// The depth pass writes depth only: no colour, nothing to compute per fragment.
const char* const DEPTH_FRAGMENT_SHADER = R"(#version 330 core
void main() {}
)";

} // namespace tc
