#shader Canvas/Picture
#queue 3000
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#property texture _MainTex white
#include "canvas.glsl"
varying vec2 vUv;
varying vec2 vPoint;
flat varying vec3 vBox;  // half size, corner radius
#ifdef VERTEX
void main() {
    CanvasVertex();
    vUv = aUv0;
    vPoint = aUv1;
    vBox = vec3(aUv2, aTangent.x);
}
#else
void main() {
    vec4 texel = texture(_MainTex, vUv);
#ifdef _PREMULTIPLIED
    texel.rgb /= max(texel.a, 0.001);
#endif
    fragColor = texel * vColor;
#ifdef _ROUNDED
    fragColor.a *= saturate(0.5 - BoxDistance(vPoint, vBox.xy, vBox.z) / PixelSize(vPoint));
#endif
}
#endif
