#shader Effects/Foam Patch
// A round patch of foam on a flat mesh. The tint's alpha is how much foam is left.
#property float _Lift 0.8
#property float _Hollow 0  // 1 clears the middle, leaving a ring
#cull Off
#include "surface_foam.glsl"

varying vec4 vPatch;  // lace uv, place from -1 to 1

#ifdef VERTEX
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vPatch = vec4(world.xz * _MainTex_ST.xy, aUv0 * 2.0 - 1.0);
    gl_Position = ProjectLifted(world, _Lift);
}
#else
void main() {
    float radius = length(vPatch.zw);
    float shape = smoothstep(1.0, 0.55, radius) * mix(1.0, smoothstep(0.1, 0.65, radius), _Hollow);
    fragColor = Lace(vPatch.xy, shape * _TintColor.a);
}
#endif
