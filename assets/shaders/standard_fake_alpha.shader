#shader Standard (Fake Alpha)
// After the water and before everything else, so that it shows through the sea but not through its rider.
#queue 1950
#property color _FakeAlphaColor 1 1 1 0.25
#include "standard_surface.glsl"

#pass HIDDEN
#ztest Greater
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha

#pass LIT

#ifdef FRAGMENT
void main() {
    fragColor = Surface();
#ifdef PASS_HIDDEN
    fragColor *= _FakeAlphaColor;
#endif
}
#endif
