// A sky is drawn on a quad that fills the view, behind everything else. The direction through a point of the
// screen is linear in it, so the pixel stage gets it exact from the four corners.
#zwrite Off
#cull Off
#include "common.glsl"

#ifdef VERTEX
// Places the vertex and gives the direction seen through it, not normalised.
vec3 SkyVertex() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    return vec3(aPosition.x / uProjection[0][0], aPosition.y / uProjection[1][1], 1.0) * mat3(uView);
}
#endif
