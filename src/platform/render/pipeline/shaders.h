#pragma once

// One shader draws everything. Lighting is already in the vertex colours, as software rasterisers pay dearly for
// each pixel's work; the macros TEXTURED, SHADOWED and HAZED add only what a draw needs.
namespace render {

inline constexpr const char* kVertexShader = R"(
uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform vec2 hazeSlopeAndStart;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 litColor;
layout(location = 3) in vec4 shadedColor;
out vec4 lit;
out vec3 uvAndHaze;
#if SHADOWED
out vec3 shaded;
out vec3 inShadowMap;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    lit = litColor;
    uvAndHaze = vec3(uv, (gl_Position.w - hazeSlopeAndStart.y) * hazeSlopeAndStart.x);
#if SHADOWED
    shaded = shadedColor.rgb;
    inShadowMap = (shadowProjection * vec4(position, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

inline constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 hazeColor;
in vec4 lit;
in vec3 uvAndHaze;
#if SHADOWED
in vec3 shaded;
in vec3 inShadowMap;
#endif
out vec4 result;

void main() {
    result = lit;
#if SHADOWED
    vec2 offCenter = abs(inShadowMap.xy - 0.5);
    float faded = clamp(max(offCenter.x, offCenter.y) * 12.0 - 5.0, 0.0, 1.0);
    result.rgb = mix(shaded, lit.rgb, max(texture(shadowMap, inShadowMap), faded));
#endif
#if TEXTURED
    result *= texture(picture, uvAndHaze.xy);
#endif
#if HAZED
    result.rgb = mix(result.rgb, hazeColor * result.a, clamp(uvAndHaze.z, 0.0, 1.0));
#endif
}
)";

}  // namespace render
