// The game's lit look: a warm key from the sun, a cool fill from the sky, light thrown back by the sea, and a rim.
// The file that includes this one declares the passes.
#property color _Color 1 1 1 1
#property color _EmissionColor 0 0 0 1
#property texture _MainTex white
#property texture _DetailAlbedoMap white
#property float _Gloss 0.15
#property float _Rim 0.3
#property float _Cutoff 0.5
#property float _Cull 2
#property float _SrcBlend 1
#property float _DstBlend 0
#property float _ZWrite 1
#cull _Cull
#blend _SrcBlend _DstBlend
#zwrite _ZWrite
#include "common.glsl"

varying vec2 vUv;
varying vec4 vColor;
varying vec3 vNormal;
varying vec4 vToEye;  // w: fog

#ifdef VERTEX
invariant gl_Position;

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 toEye = uCameraPosition - world.xyz;
    vUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    vNormal = WorldNormal(model, aNormal);
    vToEye = vec4(normalize(toEye), FogAmount(length(toEye)));
    gl_Position = uViewProjection * world;
}
#else
const vec3 kBounce = vec3(0.86, 0.88, 0.80);
const vec3 kTerminatorWarmth = vec3(0.10, 0.035, 0.0);

vec3 Shade(vec3 albedo) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(normal, uSunDirection);
    float key = smoothstep(-0.2, 0.35, facing) * (0.72 + 0.28 * facing);
    vec3 fill = uAmbientColor * mix(kBounce, vec3(1.12), normal.y * 0.5 + 0.5);
    vec3 light = fill * (1.0 - 0.25 * key) + uSunColor * (0.66 * key + kTerminatorWarmth * 4.0 * key * (1.0 - key));

    float edge = 1.0 - saturate(dot(normal, vToEye.xyz));
    vec3 rim = (uSunColor * (0.5 + 0.4 * facing) + uAmbientColor * 0.5) * edge * edge * edge * _Rim;
    float aim = saturate(dot(normal, normalize(uSunDirection + vToEye.xyz)));
    vec3 glint = uSunColor * key * _Gloss * aim / (aim + (24.0 + 120.0 * _Gloss) * (1.0 - aim));
    return albedo * light + rim * (0.35 + 0.65 * albedo) + glint + _EmissionColor.rgb;
}

vec4 Surface() {
    vec4 albedo = vColor * texture(_MainTex, vUv);
#ifdef _ALPHATEST_ON
    if (albedo.a < _Cutoff) discard;
#endif
#ifndef _ALPHABLEND_ON
    albedo.a = 1.0;
#endif
    return vec4(mix(Shade(albedo.rgb * texture(_DetailAlbedoMap, vUv).rgb), uFogColor, vToEye.w), albedo.a);
}
#endif
