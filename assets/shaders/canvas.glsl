// Shared by the canvas shaders. Derivatives keep edges one pixel wide at any scale and window size.
#include "common.glsl"
varying vec4 vColor;

#ifdef VERTEX
void CanvasVertex() {
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
/// Signed distance from p to a rounded box centred on the origin; negative inside.
float BoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

/// The size of one pixel in the units of p.
float PixelSize(vec2 p) { return length(dFdx(p)); }
#endif
