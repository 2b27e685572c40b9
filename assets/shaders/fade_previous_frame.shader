#shader Helpers/Fade Previous Frame
// Shows what its camera drew the frame before, a little darker, so that whatever moves in front leaves a fading trail.
#property texture _PrevFrame black
#property float _Fade 0.97
// Taken off as well, so that eight-bit colours, which a share alone may round back up, always fade out.
#property float _FadeStep 0.004
#cull Off
#include "common.glsl"

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = uViewProjection * ModelMatrix() * vec4(aPosition, 1.0);
}
#else
void main() {
    fragColor = vec4(max(texture(_PrevFrame, vUv).rgb * _Fade - _FadeStep, 0.0), 1.0);
}
#endif
