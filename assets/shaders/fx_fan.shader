#shader Effects/Fan
// A FoamFan's sheet: whole at the rail, tearing into fingers and then drops toward its edge and with age.
#queue 3000
#property color _Color 1 1 1 1
#property color _TintColor 1 1 1 1
#property texture _MainTex white
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "whitewater.glsl"

varying vec3 vFan;  // time of the throw, place along the strand, strength

#ifdef VERTEX
void main() {
    vFan = vec3(aUv0.x, aUv1.x, aColor.a);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {
    float fingers = texture(_MainTex, vec2(vFan.x, vFan.y * 0.09)).g;
    float drops = texture(_MainTex, vec2(vFan.x * 2.0, vFan.y * 0.8)).b;
    float amount = vFan.z * smoothstep(1.0, 0.35, vFan.y) * smoothstep(-0.15, 0.2, vFan.y);
    float water = Erode(0.5 * (fingers + drops), amount, 0.3);
    vec3 color = mix(FoamInShade(), FoamInSun(), saturate(0.45 + 0.4 * vFan.y + 0.4 * fingers));
    fragColor = vec4(color * _Color.rgb * _TintColor.rgb, max(water, 0.25 * amount) * _TintColor.a);
}
#endif
