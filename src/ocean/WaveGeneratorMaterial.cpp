/*
 * Gives the sheet its own material and passes the wave's state to the shader. ActualUpdate ends
 * each frame with UpdateMaterial(true), which fetches the renderer's own material and, for a GPU
 * sheet with a shape, writes the lookup maps, the clock and the scale into it. The transmission
 * texture is made separately, on request, by RebuildTransmission.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "ocean/WaveGenerator.h"

namespace driftline {

Renderer* WaveGenerator::SheetRenderer() const {
    return meshFilter ? meshFilter->GetComponent<Renderer>() : GetComponent<Renderer>();
}

// Copies keep later settings out of the shared assets. The forced update at the end is needed
// because `material` would otherwise still be the one just replaced.
void WaveGenerator::UseMaterials(const AssetRef<Material>& water, const AssetRef<Material>& farSea) {
    if (Renderer* renderer = SheetRenderer(); renderer && water) {
        const AssetRef<Material> copy = water->Copy();
        const bool displaces = copy->shader && copy->shader->name.find("GPU") != std::string::npos;
        if (gpuMesh && !displaces) copy->shader = Shader::Find(kGpuShaderName);
        renderer->SetMaterial(copy);
    }
    if (farWaves && farSea) farWaves->SetMaterial(farSea->Copy());
    UpdateMaterial(true);
}

void WaveGenerator::UpdateMaterial(bool force) {
    if (!force && material) {
        WriteTransmission();
    } else if (Renderer* renderer = SheetRenderer()) {
        material = renderer->OwnMaterial();
    }
    if (!material || !gpuMesh || !waveFinal_) return;

    WaveAnimation& shape = *waveFinal_;
    // The maps are missing for a new shape and after ForgetBuilt, so they are made on first use.
    if (!shape.displacementMap || !shape.normalMap || !shape.toCrestMap) shape.RefreshTextures(false);
    material->SetTexture("_Displacement", shape.displacementMap);
    material->SetTexture("_Normals", shape.normalMap);
    material->SetTexture("_ToCrest", shape.toCrestMap);
    material->SetTexture("_FoamMap", shape.foamDensityTexture);

    // With a length of 1000, no offset and timeScaleZ 1 the first two values are 500 and 0.001.
    const float length = Length() - offsetWaveZ;
    material->SetVector("_WaveParams", {length / 2, timeScaleZ / length, pointSize.x, pointSize.y});
    material->SetFloat("_Slice", slice_);
    // Only x belongs to this class; the other three components are read back and kept.
    Vector4 foam = material->GetVector("_Foaminess");
    foam.x = foaminess;
    material->SetVector("_Foaminess", foam);
    material->SetVector("_ManualOffsetUV", {manualOffsetUV, 0, 0});
}

void WaveGenerator::WriteTransmission() {
    if (transmissionTexture) material->SetTexture("_Transmission", transmissionTexture);
    if (!transmissionLight) return;
    // The light's z is dropped, since sections lie in the x-y plane: (0, -0.6, 0.8) becomes (0,
    // -1, 0).
    const Vector3 across(Vector2(transmissionLight->Object().Forward()), 0);
    material->SetVector("_TransmissionLightDirection", {Normalized(across), 0});
}

void WaveGenerator::RebuildTransmission() {
    // Dropped first, so that a refused size leaves no outdated texture.
    transmissionTexture = nullptr;
    if (!transmissionLight || !waveFinal_) return;
    const glm::ivec2 size(transmissionResolution);
    transmissionTexture = waveFinal_->GenerateTransmission(transmissionLight, size.x, size.y, transmissionMaxDepth,
                                                           transmissionPower, *this);
}

}  // namespace driftline
