#shader Effects/Spray
// Particles of water. The sheet holds their relief in red, the order in which they dissolve in green and their cover
// in alpha. With the keyword SOFT they fade where they meet the sea.
#queue 3000
#property color _TintColor 1 1 1 1
#property texture _MainTex white
#property float _Shading 0.5   // how much darker the side away from the sun is
#property float _Dissolve 0.6  // how much is eaten away by the end of a life
#property float _Softness 0.6  // the depth, in units, over which SOFT fades
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "whitewater.glsl"
#include "scene_depth.glsl"

varying vec4 vSheet;  // uv, the share dissolved, the light
varying vec4 vShade;  // w: alpha
varying vec4 vSun;    // w: depth
varying float vHeight;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float depth = gl_Position.w, life = aUv1.x, size = aUv1.y;
    // One that would fill the view thins out and is then dropped: it would hide the ride and cost the most.
    float clearance = smoothstep(0.9, 2.2, depth / size) * smoothstep(0.6, 1.8, depth);
    if (clearance <= 0.0) gl_Position = vec4(0.0, 0.0, 2.0, 1.0);

    vHeight = aPosition.y;
    float fog = FogAmount(depth);
    vec4 tint = aColor * _TintColor;
    vSheet = vec4(aUv0, life * life * _Dissolve, 0.5 + 1.0 * dot(aNormal, normalize(uSunDirection + vec3(0.0, 1.0, 0.0))));
    vSun = vec4(mix(FoamInSun() * tint.rgb, uFogColor, fog), depth);
    vShade = vec4(mix(vSun.rgb, FoamInShade() * tint.rgb, _Shading * (1.0 - fog)), tint.a * clearance);
}
#else
void main() {
    vec4 sheet = texture(_MainTex, vSheet.xy);
    float alpha = sheet.a * vShade.a * saturate((sheet.g - vSheet.z) * 5.0 + 1.0 - 2.0 * vSheet.z);
#ifdef SOFT
    // Seen from low down, the level sea recedes too fast for its depth alone to hide the cut.
    alpha *= saturate(min(SceneDistance() - vSun.w, (vHeight + 0.6 * sheet.r - 0.6) * 1.5) / _Softness);
#endif
    fragColor = vec4(mix(vShade.rgb, vSun.rgb, saturate(vSheet.w + 0.45 * (sheet.r - 0.45))), alpha);
}
#endif
