#shader Ocean/Far Sea
#queue 1910
#include "sea.glsl"

varying vec3 vWorld;

#ifdef VERTEX
void main() {
    // The plane travels with the camera, so its edge is never reached.
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz + vec3(uCameraPosition.x, 0.0, uCameraPosition.z);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#else
void main() {
    float distance = length(vWorld - uCameraPosition);
    vec3 view = (vWorld - uCameraPosition) / distance;
    vec4 swell = Swell(vWorld.xz);
    vec4 ripple = Ripple(vWorld.xz + vec2(0.4, 0.3) * uTime, swell);
    vec2 slope = (0.62 * (swell.rg - 0.5) + 0.55 * (ripple.rg - 0.5) * Nearness(distance)) * _Ripples;
    vec3 body = mix(_DeepColor.rgb, _FaceColor.rgb, saturate(0.12 - 0.9 * slope.x)) * SeaLight();
    fragColor = vec4(Haze(Glaze(body, normalize(vec3(-slope.x, 1.0, -slope.y)), view, 1.0), view, distance), 1.0);
}
#endif
