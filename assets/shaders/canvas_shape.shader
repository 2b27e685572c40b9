#shader Canvas/Shape
#queue 3000
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "canvas.glsl"
varying vec2 vPoint;
varying vec4 vBorder;
flat varying vec2 vHalfSize;
flat varying vec3 vEdge;  // corner radius, border width, softness
#ifdef VERTEX
void main() {
    CanvasVertex();
    vPoint = aUv1;
    vHalfSize = aUv2;
    vEdge = aTangent.xyz;
    vBorder = vec4(aNormal, aTangent.w);
}
#else
void main() {
    float distance = BoxDistance(vPoint, vHalfSize, vEdge.x);
    float pixel = PixelSize(vPoint);
    float inside = saturate(0.5 - distance / max(pixel, vEdge.z));
    float fill = saturate(0.5 - (distance + vEdge.y) / pixel);
    fragColor = mix(vBorder, vColor, vEdge.y > 0.0 ? fill : 1.0);
    fragColor.a *= inside * inside * (3.0 - 2.0 * inside);
}
#endif
