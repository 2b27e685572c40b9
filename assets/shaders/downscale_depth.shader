#shader Helpers/DownscaleDepth
// Gives a smaller target the depth of the view just drawn, so that effects drawn there hide behind the scene.
#cull Off
#ztest Always
#include "common.glsl"

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#else
uniform sampler2D uSceneDepth;

void main() {
    gl_FragDepth = texture(uSceneDepth, vUv).r;
    fragColor = vec4(0.0);
}
#endif
