// The colour of the air, shared by the sky and the water that mirrors it. It follows the height of the sun.

// 0 with the sun on the horizon, 1 in full day.
float Daylight() { return smoothstep(0.06, 0.48, uSunDirection.y); }

vec3 AirColor(vec3 direction) {
    float day = Daylight();
    float sunward = 0.5 + 0.5 * dot(direction, uSunDirection);
    sunward *= sunward;
    vec3 horizon = mix(mix(vec3(0.93, 0.62, 0.62), vec3(1.0, 0.76, 0.42), sunward), vec3(0.78, 0.91, 0.97), day);
    vec3 middle = mix(vec3(0.62, 0.50, 0.70), vec3(0.33, 0.66, 0.94), day);
    vec3 zenith = mix(vec3(0.17, 0.24, 0.52), vec3(0.10, 0.38, 0.82), day);
    float low = 1.0 - saturate(direction.y);
    low *= low;
    float haze = low * low;
    return mix(mix(zenith, middle, low), horizon, haze * haze) * uSkyTint.rgb;
}
