// The opaque scene behind a transparent pixel.
#include "common.glsl"

#ifdef FRAGMENT
uniform sampler2D uSceneDepth;

// How far ahead of a perspective camera it lies.
float SceneDistance() {
    float stored = texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r;
    return uNearClip * uFarClip / (uFarClip - stored * (uFarClip - uNearClip));
}
#endif
