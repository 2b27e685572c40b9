// What the wave and the far sea have in common, so that no seam shows between them.
#property color _DeepColor 0.02 0.27 0.50 1
#property color _FaceColor 0.02 0.62 0.70 1
#property color _LipColor 0.50 0.97 0.80 1
#property float _Ripples 1
#property texture _MainTex grey
#include "common.glsl"
#include "atmosphere.glsl"

#ifndef VERTEX
const vec2 kSwellTile = vec2(47.0, 83.0);  // world units across and along the wave
const vec2 kRippleTile = vec2(7.0, 10.0);
const float kRippleRange = 95.0;
const float kHazeDistance = 700.0;

// The detail texture holds ripple slopes in red and green, foam lace in blue and billows in alpha.
vec4 Swell(vec2 place) { return texture(_MainTex, (place + vec2(-0.5, 0.2) * uTime) / kSwellTile); }
vec4 Ripple(vec2 place, vec4 swell) { return texture(_MainTex, place / kRippleTile + 0.08 * swell.rg); }
float Nearness(float distance) { return saturate(1.0 - distance / kRippleRange); }

vec3 SeaLight() { return 0.35 + 0.45 * uAmbientColor + 0.42 * uSunColor * (0.45 + 0.55 * Daylight()); }

// Lays the mirrored sky and the sun's glint over the colour of the water itself.
vec3 Glaze(vec3 body, vec3 normal, vec3 view, float openSky) {
    vec3 mirrored = reflect(view, normal);
    float grazing = 1.0 - saturate(-dot(view, normal));
    float fresnel = 0.03 + 0.42 * grazing * grazing * grazing * grazing;
    vec3 sky = AirColor(vec3(mirrored.x, abs(mirrored.y) + 0.05, mirrored.z));
    float glint = smoothstep(0.9972, 1.0, dot(mirrored, uSunDirection));
    return mix(body, mix(_LipColor.rgb * SeaLight(), sky, openSky), fresnel) + uSunColor * glint * glint * openSky * 0.75;
}

vec3 Haze(vec3 color, vec3 view, float distance) {
    return mix(color, AirColor(vec3(view.x, 0.0, view.z)), distance / (distance + kHazeDistance));
}
#endif
