/*
 * GLSL sources for unlit drawing: the vertex stage places and tiles, the fragment stage multiplies
 * texture, uniform colour and vertex colour.
 */
#include "engine/render/ShaderSources.h"

namespace rn::ShaderSources {

// uTiling holds scale in xy and offset in zw: (2, 2, 0.5, 0) takes uv (1, 1) to (2.5, 2).
const char* const kUnlitVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec4 uTiling;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv * uTiling.xy + uTiling.zw;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

const char* const kUnlitFragment = R"glsl(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTexture;
uniform vec4 uColor;

out vec4 fragColor;

void main() {
    fragColor = texture(uMainTexture, vUv) * uColor * vColor;
}
)glsl";

}  // namespace rn::ShaderSources
