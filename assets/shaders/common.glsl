// What every shader is given. Colours are used as authored, with no conversion to linear light.

layout(std140) uniform View {
    mat4 uView;
    mat4 uProjection;
    mat4 uViewProjection;
    vec3 uCameraPosition;
    float uTime;
    vec3 uSunDirection;  // toward the sun
    float uNearClip;
    vec3 uSunColor;
    float uFarClip;
    vec3 uAmbientColor;
    float uPadding;
    vec3 uFogColor;
    float uFogDensity;
    vec4 uSkyTint;  // the "_Tint" of the camera's sky
    vec2 uTargetSize;
    vec2 uTargetOrigin;
};
uniform mat4 uModel;

#ifdef BAKING
// One pixel of the targets per vertex; the rows of uVertexData hold each attribute in turn, in that order.
uniform highp sampler2D uVertexData;
layout(location = 0) out vec4 baked0;
layout(location = 1) out vec4 baked1;
layout(location = 2) out vec4 baked2;
layout(location = 3) out vec4 baked3;
vec4 Attribute(int which) {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    return texelFetch(uVertexData, ivec2(pixel.x, pixel.y + which * (textureSize(uVertexData, 0).y / 7)), 0);
}
#define aPosition Attribute(0).xyz
#define aNormal Attribute(1).xyz
#define aTangent Attribute(2)
#define aUv0 Attribute(3).xy
#define aUv1 Attribute(4).xy
#define aUv2 Attribute(5).xy
#define aColor Attribute(6)
#elif defined(VERTEX)
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec4 aColor;
#ifdef BAKED
uniform highp sampler2D uBaked0;
uniform highp sampler2D uBaked1;
uniform highp sampler2D uBaked2;
uniform highp sampler2D uBaked3;
// What the bake worked out for this vertex.
vec4 Baked(highp sampler2D target) {
    int width = textureSize(target, 0).x;
    return texelFetch(target, ivec2(gl_VertexID % width, gl_VertexID / width), 0);
}
#endif
#endif

#ifdef VERTEX
#ifdef SKINNED
layout(location = 7) in vec4 aJoints;
layout(location = 8) in vec4 aWeights;
uniform mat4 uBones[48];
#endif

// From this vertex's space to the world's.
mat4 ModelMatrix() {
#ifdef SKINNED
    ivec4 joints = ivec4(aJoints);
    return uModel * (uBones[joints.x] * aWeights.x + uBones[joints.y] * aWeights.y +
                     uBones[joints.z] * aWeights.z + uBones[joints.w] * aWeights.w);
#else
    return uModel;
#endif
}

// Right under uneven and mirroring scales too.
vec3 WorldNormal(mat4 model, vec3 normal) {
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    return normalize(mat3(x, y, z) * (normal / max(vec3(dot(x, x), dot(y, y), dot(z, z)), 1e-12)));
}
#endif

#define saturate(x) clamp(x, 0.0, 1.0)

float FogAmount(float distance) {
    float thickness = distance * uFogDensity;
    return 1.0 - exp(-thickness * thickness);
}

// Filters a clamped float texture, by hand where the hardware can only fetch from it.
vec4 SampleBilinear(sampler2D map, vec2 uv) {
#ifdef FLOAT_FILTERING
    return textureLod(map, uv, 0.0);
#else
    ivec2 last = textureSize(map, 0) - 1;
    vec2 texel = clamp(uv * vec2(last + 1) - 0.5, vec2(0.0), vec2(last));
    ivec2 low = ivec2(texel), high = min(low + 1, last);
    vec2 share = fract(texel);
    return mix(mix(texelFetch(map, low, 0), texelFetch(map, ivec2(high.x, low.y), 0), share.x),
               mix(texelFetch(map, ivec2(low.x, high.y), 0), texelFetch(map, high, 0), share.x), share.y);
#endif
}
