#shader Canvas/Glyph
#queue 3000
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#property texture _MainTex black
#include "canvas.glsl"
varying vec2 vUv;
flat varying vec4 vEdge;  // field value of the edge, softness, change of the field over one unit of u and of v
#ifdef VERTEX
void main() {
    CanvasVertex();
    vUv = aUv0;
    vEdge = aTangent;
}
#else
void main() {
    float width = max(PixelSize(vUv * vEdge.zw), vEdge.y);
    fragColor = vec4(vColor.rgb, vColor.a * saturate(0.5 + (texture(_MainTex, vUv).r - vEdge.x) / width));
}
#endif
