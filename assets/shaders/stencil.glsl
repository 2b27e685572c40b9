// Makes a shader a stencil variant: see StencilSet.
#property float __stencilRef 0
#property float _StencilRef 0
#property float _StencilComp 8
#property float _StencilPass 0
#property float _StencilFail 0
#property float _StencilZFail 0
#property float _StencilReadMask 255
#property float _StencilWriteMask 255
#stencil _StencilRef _StencilComp _StencilPass _StencilFail _StencilZFail _StencilReadMask _StencilWriteMask
