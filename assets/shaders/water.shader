#shader Ocean/Water (GPU - V3)
#queue 1900
// The sheet is seen from the air alone, which its front faces look into, in the tube too; every face turned away lies
// behind one turned toward the eye.
#cull Back
#bake 4
#property texture _Displacement black
#property texture _Normals black
#property texture _ToCrest black
#property texture _FoamMap black
#property vector _WaveParams 50 0.003 1 1
#property float _Slice 0
#property vector _Foaminess 1 0 0 0
#property vector _ManualOffsetUV 0 0 0 0
#include "sea.glsl"

varying vec3 vWorld;
varying vec3 vNormal;
varying vec2 vPlace;  // on the water's skin, in world units: across and along the wave
varying vec3 vBody;
varying vec4 vState;  // foam, open sky, how much of a wall this is, opacity

#ifdef VERTEX
const float kLip = 5.0 / 12.0;  // see LookupBaker.h
const float kShore = 113.333;    // unscaled x of every shape's shoreward end
const float kTimeStep = 0.004;

vec2 Lookup(sampler2D map, float t, float u) {
    float side = float(textureSize(map, 0).x);
    return SampleBilinear(map, (saturate(vec2(t, u)) * (side - 1.0) + 0.5) / side).xy;
}

float FoamAt(float t, float row) { return textureLod(_FoamMap, vec2(t, row), 0.0).r; }

// Lays the sheet over the wave's shape and colours it; everything but the projection.
void Shape() {
    // Rows crowd round the rider, where the lip is, and reach twice as far at the ends.
    float fromMiddle = 2.0 * aUv1.x - 1.0;
    vec3 world = (uModel * vec4(aPosition.xy, aPosition.z * (0.5 + 1.5 * fromMiddle * fromMiddle), 1.0)).xyz;
    float t = saturate(_Slice - _WaveParams.y * (world.z + _WaveParams.x));
    float u = aUv1.y;
    vec2 size = _WaveParams.zw;
    vec2 moved = Lookup(_Displacement, t, u) * size;
    vec2 across = normalize(Lookup(_Normals, t, u) * size.yx + vec2(0.0, 1e-5));
    vec2 perTime = (Lookup(_Displacement, t + kTimeStep, u) - Lookup(_Displacement, t - kTimeStep, u)) * size;
    vec3 normal = normalize(vec3(across, dot(across, perTime) * _WaveParams.y / (2.0 * kTimeStep)));
    vec2 toCrest = Lookup(_ToCrest, t, u) * size.x;

    // The pattern is laid out from the shore over the true length of the water, and rejoins the sea behind the wave.
    float x = world.x + moved.x;
    float shoreX = uModel[3].x + kShore * size.x;
    float fromShore = Lookup(_ToCrest, t, 1.0).x * size.x - toCrest.x;
    vPlace = vec2(mix(x, shoreX - fromShore, smoothstep(0.02, 0.25, u) * step(u, 0.999)), world.z);
    world.xy += moved;

    float foam = (FoamAt(t, aUv2.y - 0.012) + 2.0 * FoamAt(t, aUv2.y) + FoamAt(t, aUv2.y + 0.008)) / 4.0 * _Foaminess.x;
    float billow = textureLod(_MainTex, (vPlace + vec2(4.0, 1.0) * uTime) / 26.0, 3.0).a;
    float raised = smoothstep(0.3, 2.5, world.y);
    // Only the lip and what lies behind it may boil: the face must stay where the surface queries say it is.
    float boil = smoothstep(0.6, 1.0, foam) * (1.0 - smoothstep(-0.8, 0.4, toCrest.x));
    world.y += boil * smoothstep(0.2, 1.2, world.y) * (billow - 0.25) * 4.0 * size.y;
    float edge = (1.0 - smoothstep(0.0, 0.9, abs(toCrest.x))) * smoothstep(0.1, 0.4, foam);
    float rag = textureLod(_MainTex, vec2(uTime * 0.11, (world.z + 2.0 * uTime) / 13.0), 2.0).a - 0.5;
    world.y += edge * rag * 1.6 * size.y;
    foam = max(foam, (1.0 - smoothstep(0.0, 1.3, abs(toCrest.x))) * min(2.6 * FoamAt(t, 0.245 + 0.5 * kLip), 0.78) * _Foaminess.x);

    float underLip = smoothstep(0.0, 1.5, Lookup(_Displacement, t, kLip).x * size.x + uModel[3].x - x) *
                     smoothstep(0.0, 0.6, toCrest.x);
    float turquoise = exp(-toCrest.y / 5.0) * smoothstep(0.0, 2.2, world.y);
    float glow = exp(-toCrest.y / 1.05) * raised;
    vBody = mix(mix(_DeepColor.rgb, _FaceColor.rgb, saturate(0.12 + 1.15 * turquoise)), _LipColor.rgb, 0.95 * glow);
    vBody += uSunColor * _LipColor.rgb * 0.3 * glow * pow(saturate(dot(normalize(world - uCameraPosition), uSunDirection)), 6.0);
    vBody = mix(vBody, 0.85 * mix(_DeepColor.rgb, _FaceColor.rgb, 0.55), 0.75 * underLip * smoothstep(0.7, 3.0, toCrest.y));
    vBody = mix(vBody, mix(_FaceColor.rgb, _LipColor.rgb, 0.45), 0.75 * smoothstep(0.1, 0.9, foam));
    vState = vec4(foam, 1.0 - 0.85 * underLip, smoothstep(0.03, 0.5, 1.0 - across.y), 1.0 - glow);
    vWorld = world;
    vNormal = normal;
}

#if defined(BAKING)
void main() {
    Shape();
    baked0 = vec4(vWorld, vPlace.x);
    baked1 = vec4(vNormal, vPlace.y);
    baked2 = vec4(vBody, 0.0);
    baked3 = vState;
}
#else
void main() {
#ifdef BAKED
    vec4 worldAndAcross = Baked(uBaked0), normalAndAlong = Baked(uBaked1);
    vWorld = worldAndAcross.xyz;
    vNormal = normalAndAlong.xyz;
    vPlace = vec2(worldAndAcross.w, normalAndAlong.w);
    vBody = Baked(uBaked2).rgb;
    vState = Baked(uBaked3);
#else
    Shape();
#endif
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#endif
#else
const vec2 kStreakTile = vec2(34.0, 6.0);

void main() {
    float distance = length(vWorld - uCameraPosition);
    vec3 view = (vWorld - uCameraPosition) / distance;
    float wall = vState.z;
    vec2 flowing = vPlace + _ManualOffsetUV.xy;
    vec4 swell = Swell(vPlace);
    vec4 ripple = Ripple(flowing, swell);
    vec4 streak = texture(_MainTex, vec2(flowing.x + 3.0 * uTime, flowing.y + 0.25 * vPlace.x) / kStreakTile);

    vec2 slope = 0.62 * (swell.rg - 0.5) * (1.0 - 0.7 * wall) + 0.55 * (ripple.rg - 0.5) * Nearness(distance) * (1.0 - 0.15 * wall);
    slope = (slope + vec2(0.0, 0.4 * wall * (streak.g - 0.5))) * _Ripples;
    vec3 normal = normalize(vNormal - slope.x * vec3(vNormal.y, -vNormal.x, 0.0) - vec3(0.0, 0.0, slope.y));

    vec3 body = vBody + (_FaceColor.rgb - _DeepColor.rgb) * max(-0.9 * slope.x, -0.2);
    body += (_LipColor.rgb - _DeepColor.rgb) * wall * (streak.g - 0.5) * (0.42 - 0.27 * vState.w);
    vec3 color = Glaze(body * SeaLight(), normal, view, vState.y);

    // Foam eats into the lace from its threads outward, so it turns back into lace as it thins.
    float lace = mix(0.82 * ripple.b + 0.18 * swell.b, streak.b, 0.35 * wall);
    float foam = smoothstep(0.0, 0.34, lace + 1.2 * vState.x - 1.0);
    foam = max(foam, 0.2 * wall * smoothstep(0.72, 1.0, lace));  // faint threads drawn up the face
    float foamLight = saturate(0.28 + 0.3 * dot(normal, uSunDirection) + 0.42 * ripple.a + 0.25 * lace);
    vec3 white = mix(vec3(0.58, 0.80, 0.90), vec3(1.04), foamLight) * min(SeaLight() + 0.14, 1.0);
    fragColor = vec4(Haze(mix(color, white, foam), view, distance), 1.0);
}
#endif
