#shader Particles
// Unlit and tinted. A _DstBlend of 1 makes them add light.
#queue 3000
#property color _TintColor 1 1 1 1
#property texture _MainTex white
#property float _DstBlend 10
#cull Off
#zwrite Off
#blend SrcAlpha _DstBlend
#include "common.glsl"

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    vColor = aColor * _TintColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
