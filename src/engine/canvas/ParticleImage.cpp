#include "engine/canvas/Graphic.h"
#include "engine/canvas/draw/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

/// Paints the particle system on its object into the canvas, in canvas units. The system needs no material, and must
/// keep its particles in its own space.
class ParticleImage : public Graphic {
public:
    AssetRef<Sprite> sprite;

    REFLECT_DERIVED(ParticleImage, Graphic, sprite)

    ParticleImage() { raycastTarget = false; }

    void Paint(Painter& painter) override {
        const ParticleSystem* system = GetComponent<ParticleSystem>();
        if (!system || !sprite) return;
        for (const Particle& particle : system->Particles()) {
            const Vector2 center(particle.position);
            const float half = system->SizeOf(particle) / 2;
            painter.Fill({.kind = BrushKind::Picture,
                          .box = Rect::FromMinMax(center - half, center + half),
                          .colors = Uniform(color * system->ColorOf(particle)),
                          .texture = sprite->texture.get(),
                          .uv = sprite->uvRect});
        }
    }
};

REGISTER_COMPONENT(ParticleImage)

}  // namespace driftline
