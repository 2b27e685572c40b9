#shader Unlit
#queue 3000
#property color _Color 1 1 1 1
#property texture _MainTex white
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "common.glsl"

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * ModelMatrix() * vec4(aPosition, 1.0);
}
#else
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
