#include "standard_surface.glsl"

// A fading body shows only its nearest surface, not the limbs behind it.
#pass NEAREST _ALPHABLEND_ON
#colormask Off
#zwrite On

#pass LIT

#ifdef FRAGMENT
void main() {
#ifdef PASS_NEAREST
    if (vColor.a < 0.01) discard;
    fragColor = vec4(0.0);
#else
    fragColor = Surface();
#endif
}
#endif
