#shader Effects/Foam Decal
// A round patch of foam for a DecalProjector: the far faces of its box paint whatever lies in front of them inside it.
#cull Front
#ztest GreaterEqual
#include "surface_foam.glsl"
#include "scene_depth.glsl"

varying vec4 vRay;  // from the eye, in the box's space; w: its depth
flat varying vec3 vEye;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vEye = (inverse(uModel) * vec4(uCameraPosition, 1.0)).xyz;
    vRay = vec4(aPosition - vEye, gl_Position.w);
}
#else
void main() {
    vec3 inBox = vEye + vRay.xyz * (SceneDistance() / vRay.w);
    vec3 world = (uModel * vec4(inBox, 1.0)).xyz;
    float shape = smoothstep(0.5, 0.2, length(inBox.xy)) * smoothstep(0.5, 0.35, abs(inBox.z));
    fragColor = Lace(vec2(world.x + world.y, world.z) * _MainTex_ST.xy, shape * _TintColor.a);
}
#endif
