// The light on foam and spray, so that all the effects agree. Water full of air scatters so much that it is never dark.
#include "common.glsl"

vec3 FoamInSun() {
    return min(uAmbientColor * 0.62 + uSunColor * 0.52 + 0.22, 1.0);
}

vec3 FoamInShade() {
    return min(uAmbientColor * vec3(0.50, 0.62, 0.62) + uSunColor * 0.12 + vec3(0.26, 0.34, 0.35), 1.0);
}

// Keeps the highest `amount` of an evenly spread noise.
float Erode(float noise, float amount, float softness) {
    return saturate((noise - 1.0 + amount * (1.0 + softness)) / softness);
}

#ifdef VERTEX
// Projects a point as if it were up to `distance` nearer, without moving it on the screen.
vec4 ProjectLifted(vec3 world, float distance) {
    vec3 toEye = uCameraPosition - world;
    return uViewProjection * vec4(world + toEye * min(distance / length(toEye), 0.6), 1.0);
}
#endif
