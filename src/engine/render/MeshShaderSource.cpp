/*
 * Holds the GLSL text for drawing meshes, as a vertex and a fragment stage linked by the four
 * v-variables. The vertex stage moves each corner to world space and then to the screen; the
 * fragment stage colours the surface there. Neither text has a #version line, and the lit path
 * exists only if LIT is defined ahead of it.
 */
#include "engine/render/ShaderSources.h"

namespace rn::ShaderSources {

// The model matrix arrives as four column attributes and the normal matrix as three, so both can
// change per instance within one draw. uTiling scales uv by xy, then shifts it by zw: 0.5 with
// scale 2 and shift 0.25 becomes 1.25.
const char* const kMeshVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormalMatrix0;
layout(location = 9) in vec3 aNormalMatrix1;
layout(location = 10) in vec3 aNormalMatrix2;

uniform mat4 uViewProjection;
uniform vec4 uTiling;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(aNormalMatrix0, aNormalMatrix1, aNormalMatrix2) * aNormal;
    vUv = aUv * uTiling.xy + uTiling.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)glsl";

// Diffuse gives 1 facing the light, 0.25 / 1.25 = 0.2 at right angles, and 0 from a dot product of
// -0.25 down. Point lights need a range above zero; at half of it fade is 0.75 and counts squared
// as 0.5625, and from the full range on it is 0. MarkZones runs on the lit colour, so zones keep
// their brightness in the dark, and later zones blend over earlier ones. Emission is added last
// and is not dimmed by either.
const char* const kMeshFragment = R"glsl(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform vec3 uEmission;

#ifdef LIT
const int kMaxPointLights = 8;
// Light reaching a surface at right angles still gives some light: soft, low-poly friendly.
const float kWrap = 0.25;
// Surfaces seen edge on catch a little more of the sky, so dark figures keep an outline at night.
const float kRim = 0.5;

uniform vec3 uEye;  // the camera's position
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPosition[kMaxPointLights];  // xyz position, w range
uniform vec3 uPointColor[kMaxPointLights];

float Diffuse(vec3 normal, vec3 towardsLight) {
    return max((dot(normal, towardsLight) + kWrap) / (1.0 + kWrap), 0.0);
}

// Ground zones (GroundZone): a point is inside when the line of sight from the eye to it passes
// within the sphere's radius of its centre. Materials that take no zones get a count of 0.
const int kMaxZones = 8;
// The rim's width, measured across the line of sight, and the fill's share of the rim's alpha.
const float kZoneRim = 0.1;
const float kZoneFill = 0.35;

uniform int uZoneCount;
uniform vec4 uZoneSphere[kMaxZones];  // xyz centre, w radius
uniform vec4 uZoneColor[kMaxZones];

vec3 MarkZones(vec3 color) {
    vec3 sight = vWorldPosition - uEye;
    vec3 along = sight / max(length(sight), 1e-4);
    for (int i = 0; i < uZoneCount; ++i) {
        vec3 toCentre = uZoneSphere[i].xyz - uEye;
        float miss = length(toCentre - max(dot(toCentre, along), 0.0) * along);
        float radius = uZoneSphere[i].w;
        float soft = fwidth(miss);
        float inside = 1.0 - smoothstep(radius - soft, radius + soft, miss);
        float rim = inside * smoothstep(radius - kZoneRim - soft, radius - kZoneRim + soft, miss);
        color = mix(color, uZoneColor[i].rgb, uZoneColor[i].a * max(rim, kZoneFill * inside));
    }
    return color;
}
#endif

out vec4 fragColor;

void main() {
    vec4 base = texture(uMainTexture, vUv) * uColor * vColor;
#ifdef LIT
    vec3 n = normalize(vNormal);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    light += uSunColor * Diffuse(n, uSunDirection);
    float edgeOn = 1.0 - max(dot(n, normalize(uEye - vWorldPosition)), 0.0);
    light += uAmbientSky * (kRim * edgeOn * edgeOn * edgeOn);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosition[i].xyz - vWorldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - pow(distance / uPointPosition[i].w, 2.0), 0.0, 1.0);
        light += uPointColor[i] * fade * fade * Diffuse(n, toLight / max(distance, 1e-4));
    }
    base.rgb = MarkZones(base.rgb * light);
#endif
    fragColor = vec4(base.rgb + uEmission, base.a);
}
)glsl";

}  // namespace rn::ShaderSources
