#shader Scenery
// Distant land, plants and buildings, coloured per vertex and lit per vertex: they stand far off, so the light and
// the haze change little across a triangle, and the pixels cost no more than a copy of the colour.
// The haze is the colour of the air behind each point, so the land melts into whatever sky the time of day gives.
#property float _HazeRange 6000
#property float _SrcBlend 1
#property float _DstBlend 0
#property float _ZWrite 1
#cull Off
#blend _SrcBlend _DstBlend
#zwrite _ZWrite
#include "common.glsl"
#include "atmosphere.glsl"

varying vec4 vColor;

#ifdef VERTEX
const vec3 kBounce = vec3(0.86, 0.88, 0.80);
const vec3 kTerminatorWarmth = vec3(0.10, 0.035, 0.0);

vec3 Light(vec3 normal) {
    float facing = dot(normal, uSunDirection);
    float key = smoothstep(-0.25, 0.45, facing) * (0.7 + 0.3 * facing);
    vec3 fill = uAmbientColor * mix(kBounce, vec3(1.12), normal.y * 0.5 + 0.5);
    return fill * (1.0 - 0.25 * key) + uSunColor * (0.7 * key + kTerminatorWarmth * 4.0 * key * (1.0 - key));
}

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 toPoint = world.xyz - uCameraPosition;
    // Authored in metres around the viewer, so the menus' nearer copy hazes as the run's does.
    float far = length(aPosition.xz) / _HazeRange;
    float haze = 1.0 - exp(-far * far * 1.1 - far * 0.2);
    vec3 behind = normalize(vec3(toPoint.x, max(toPoint.y, 0.02 * length(toPoint.xz)), toPoint.z));
    vec3 color = mix(aColor.rgb * Light(WorldNormal(model, aNormal)), AirColor(behind), haze);
    vColor = vec4(mix(color, uFogColor, FogAmount(length(toPoint))), aColor.a);
    gl_Position = uViewProjection * world;
}
#else
void main() { fragColor = vColor; }
#endif
