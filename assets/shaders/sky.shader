#shader Sky
#property color _Tint 1 1 1 1
#property texture _Clouds clear
#property float _CloudCover 1
#include "sky_vertex.glsl"
#include "atmosphere.glsl"

varying vec3 vDirection;

#ifdef VERTEX
void main() { vDirection = SkyVertex(); }
#else
const float kPi = 3.14159265;
const float kCloudDrift = 0.0004;  // panoramas per second
const float kPanoramaHeight = 0.7; // the sine of the elevation at its top

void main() {
    vec3 direction = normalize(vDirection);
    vec3 color = AirColor(direction);
    float toSun = saturate(dot(direction, uSunDirection));
    // A soft halo round a disc that is a little warmer than white.
    color += uSunColor * (0.16 * pow(toSun, 9.0) + 0.3 * pow(toSun, 60.0));
    color = mix(color, mix(uSunColor, vec3(1.0), 0.55), smoothstep(0.9990, 0.9995, toSun));

    // The clouds are laid out around the sun, so each time of day has a sky of its own.
    float turn = (2.0 * atan(uSunDirection.x, uSunDirection.z) + 5.0 * uSunDirection.y) / kPi;
    vec2 uv = vec2(atan(direction.x, direction.z) / kPi + turn + uTime * kCloudDrift,
                   saturate(direction.y / kPanoramaHeight));
    vec4 cloud = textureLod(_Clouds, uv, 0.0);
    float sunOnRight = direction.z * uSunDirection.x - direction.x * uSunDirection.z;
    vec3 lit = mix(vec3(1.0, 0.80, 0.62), vec3(1.0), Daylight()) * _Tint.rgb;
    vec3 shaded = mix(vec3(0.56, 0.46, 0.64), vec3(0.60, 0.74, 0.90), Daylight()) * _Tint.rgb;
    vec3 cumulus = mix(shaded, lit, saturate(1.15 * cloud.r + (cloud.g - 0.5) * sunOnRight));
    float cover = _CloudCover * smoothstep(0.0, 0.035, direction.y);
    color = mix(color, lit, cloud.b * 0.6 * cover);
    fragColor = vec4(mix(color, cumulus, cloud.a * cover), 1.0);
}
#endif
