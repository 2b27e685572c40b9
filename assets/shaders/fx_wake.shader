#shader Effects/Wake
// The top of a WakeTrail: two ridges of foam with churned water between them.
#property float _Lift 1.2  // how far under the changing surface it still shows
#include "surface_foam.glsl"

varying vec4 vWake;  // lace uv, place across from -1 to 1, strength

#ifdef VERTEX
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vWake = vec4(vec2(world.x + world.y, world.z) * _MainTex_ST.xy, aUv0.x * 2.0 - 1.0, aColor.a);
    gl_Position = ProjectLifted(world, _Lift);
}
#else
void main() {
    float across = abs(vWake.z);
    float ridges = mix(0.45 + 0.55 * vWake.w * vWake.w, 1.0, smoothstep(0.15, 0.6, across));
    fragColor = Lace(vWake.xy, vWake.w * ridges * smoothstep(1.0, 0.6, across));
}
#endif
