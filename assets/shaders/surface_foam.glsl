// Foam that lies on the sea. It is drawn straight after the water, so the board and its rider cover it.
#queue 1925
#property color _TintColor 1 1 1 1
#property texture _MainTex white
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "whitewater.glsl"

#ifdef FRAGMENT
// Solid where `amount` is 1, opening into lace as it falls, over water that the bubbles make paler.
vec4 Lace(vec2 uv, float amount) {
    vec4 noise = texture(_MainTex, uv);
    float foam = Erode(0.72 * noise.r + 0.28 * noise.a, amount, 0.22);
    vec3 color = mix(FoamInShade() * vec3(0.8, 1.05, 1.05), FoamInSun(), foam * (0.7 + 0.3 * noise.g));
    return vec4(color * _TintColor.rgb, max(foam * 0.95, saturate(amount) * 0.5));
}
#endif
