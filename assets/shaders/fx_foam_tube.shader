#shader Effects/Foam Tube
// Swells a FoamCylinder into a rolling heap of whitewater. Vertex alpha is its strength: at 0 it shrinks to nothing.
#queue 2900
#property texture _MainTex white
#property float _Radius 1  // of the mesh
#property float _Swell 1.5  // the radius at full strength
#blend SrcAlpha OneMinusSrcAlpha
#include "whitewater.glsl"
#include "scene_depth.glsl"

varying vec4 vUvs;
varying vec4 vState;  // light, how squarely it faces the eye, strength, depth

#ifdef VERTEX
void main() {
    vec3 axis = (uModel * vec4(aPosition - aNormal * _Radius, 1.0)).xyz;
    // Mapped from above and from the shore at once, which needs no seam, and tumbling toward the shore.
    float around = (aNormal.x - aNormal.y) * _Swell;
    vUvs = vec4(around * 0.11 - uTime * 0.23, axis.z * 0.09, around * 0.27 - uTime * 0.62, axis.z * 0.25 + 0.4);
    float heap = textureLod(_MainTex, vUvs.xy, 2.5).g;
    vec3 world = axis + aNormal * _Swell * sqrt(max(aColor.a, 0.0)) * (0.7 + 0.55 * heap);
    gl_Position = uViewProjection * vec4(world, 1.0);
    float light = 0.3 + 0.3 * dot(aNormal, uSunDirection) + 0.35 * aNormal.y;
    vState = vec4(light, dot(aNormal, normalize(uCameraPosition - world)), aColor.a, gl_Position.w);
}
#else
void main() {
    vec4 coarse = texture(_MainTex, vUvs.xy), fine = texture(_MainTex, vUvs.zw);
    float relief = 0.55 * coarse.g + 0.45 * fine.g;
    float solidity = min(min(vState.y * 1.7, vState.z * 5.0), (SceneDistance() - vState.w) * 1.1);
    float alpha = Erode(0.7 * relief + 0.3 * fine.b, solidity, 0.3);
    if (alpha < 0.02) discard;
    vec3 color = mix(FoamInShade(), FoamInSun(), saturate(vState.x + 0.9 * (relief - 0.35)));
    fragColor = vec4(mix(color, uFogColor, FogAmount(vState.w)), alpha);
}
#endif
