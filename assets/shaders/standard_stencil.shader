#shader Standard With Stencil
#include "stencil.glsl"
#include "standard_passes.glsl"
