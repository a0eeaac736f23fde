/*
 * GLSL sources for four programs, each a vertex and fragment pair whose in and out names must
 * match. The mesh and shadow pairs place instanced geometry with the same formula, one shading it
 * against a shadow map and the other leaving just depth from the light's side. The world pair
 * draws textured, fogged triangles, and the overlay pair draws flat ones in screen pixels.
 * Attribute locations are fixed here, so vertex layouts have to follow them. Each #version
 * directly follows its opening parenthesis because GLSL ES 3.00 wants it on the first line.
 */
#pragma once
// The renderer's shaders, GLSL ES 3.00. Colours are in the palette's own space and leave premultiplied.
namespace shaders {

// The bevel offset is added after the stretch, so stretching a shape leaves its bevel width alone:
// position 0.5, stretch 4, bevel -1 and iStretch.w 0.1 give 1.9. A mirroring model has a negative
// determinant, which would turn the cofactor normals inward; handed flips them back. The shadow
// lookup starts slightly off the surface along the normal, to keep a face from shading itself.
// vShadow is never divided by w, so the light's projection must be orthographic.
inline constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
layout(location = 8) in vec4 iStretch;
layout(location = 9) in vec3 aBevel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec4 vEmission;
out vec3 vShadow;
out vec3 vWorld;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 m = mat3(model);
    // The cofactors turn normals correctly under any scale, without an inverse.
    vec3 c0 = cross(m[1], m[2]);
    vec3 c1 = cross(m[2], m[0]);
    vec3 c2 = cross(m[0], m[1]);
    float handed = dot(m[0], c0) < 0.0 ? -1.0 : 1.0;
    vec3 normal = normalize(mat3(c0, c1, c2) * aNormal * handed);
    vec4 world = model * vec4(aPosition * iStretch.xyz + aBevel * iStretch.w, 1.0);
    vWorld = world.xyz;
    vNormal = normal;
    vColor = iColor;
    vEmission = iEmission;
    vec4 shadow = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadow = shadow.xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vEmission;
in vec3 vShadow;
in vec3 vWorld;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;

float Sunlit() {
    if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
    float d = uShadowTexel * 1.25;
    float sum = texture(uShadowMap, vShadow + vec3(-d, -0.4 * d, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(d, 0.4 * d, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(-0.4 * d, d, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(0.4 * d, -d, 0.0));
    return sum * 0.25;
}

void main() {
    float flags = floor(vEmission.w + 0.5);
    bool unlit = flags >= 2.0;
    bool receives = mod(flags, 2.0) > 0.5;
    vec3 color = vColor.rgb;
    if (!unlit) {
        vec3 n = normalize(vNormal);
        // Light wraps a little past the terminator, so that sides turned from the sun stay soft rather than muddy.
        float direct = max((dot(n, uToSun) + 0.3) / 1.3, 0.0);
        float lit = 1.0;
        if (receives && direct > 0.0) lit = mix(1.0, Sunlit(), uShadowStrength);
        vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        color = color * (ambient + uSunColor * direct * lit) + vEmission.rgb;
    }
    if (uFog.y > uFog.x) {
        float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(color, uFogColor, fog);
    }
    fragColor = vec4(color * vColor.a, vColor.a);
}
)";

// Keep the position formula equal to MeshVertex's, or shadows come away from their meshes.
inline constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 8) in vec4 iStretch;
layout(location = 9) in vec3 aBevel;
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProjection * model * vec4(aPosition * iStretch.xyz + aBevel * iStretch.w, 1.0);
}
)";

// Depth is written without any shader output, but ES still needs a fragment stage to link.
inline constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions arrive in world space already, so there is no model matrix.
inline constexpr const char* WorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Texels are taken as premultiplied. Fog colour is scaled by alpha to match; otherwise clear
// texels would glow with fog.
inline constexpr const char* WorldFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    if (uFog.y > uFog.x) {
        float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor * color.a, fog);
    }
    fragColor = color;
}
)";

// Pixels run from the top left with y down: on an 800 × 600 screen, (0, 0) becomes (-1, 1) and
// (800, 600) becomes (1, -1).
inline constexpr const char* OverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
layout(location = 4) in vec4 aBox;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGrey;
out vec4 vBox;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
    vBox = aBox;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// When vBox.w is above zero, vUv doubles as the offset from the box's centre, vBox.xy is the half
// size less the corner radius, z the radius and w the edge width. With vBox (40, 10, 8, 1), the
// point (47.5, 0) lies 0.5 inside and gets half coverage.
inline constexpr const char* OverlayFragment = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in vec4 vColor;
in float vGrey;
in highp vec4 vBox;
uniform sampler2D uTexture;
uniform int uAlphaMask;
out vec4 fragColor;
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 texel = texture(uTexture, vUv);
    vec4 color = uAlphaMask == 1 ? tint * texel.a : tint * texel;
    if (vBox.w > 0.0) {
        // A rounded rectangle: opaque up to the inner side of its edge, clear beyond the outer one.
        highp vec2 q = abs(vUv) - vBox.xy;
        highp float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vBox.z;
        color *= clamp(-outside / vBox.w, 0.0, 1.0);
    }
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(grey), clamp(vGrey, 0.0, 1.0));
    fragColor = color;
}
)";

} // namespace shaders
