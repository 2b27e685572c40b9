#shader Canvas/Flat
#queue 3000
#cull Off
#zwrite Off
#blend SrcAlpha OneMinusSrcAlpha
#include "canvas.glsl"
#ifdef VERTEX
void main() { CanvasVertex(); }
#else
void main() { fragColor = vColor; }
#endif
