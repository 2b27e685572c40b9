#shader Standard
#include "standard_passes.glsl"
