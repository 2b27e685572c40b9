#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "ocean/TangentCalculator.h"
#include "ocean/WaveAnimation.h"

namespace driftline {

class Worker;

struct AnimationClip;

class Camera;
class Light;
class Material;
class Mesh;
class MeshFilter;
class ParticleSystem;
class Renderer;
class WaveMetadata;
class WaveProfile;
struct Intersection2d;
struct Intersections2d;

/// The live wave: one shape drawn out along world z, each z showing another moment of its life, so that the break
/// peels as the clock runs. It never advances the clock itself.
///
/// Queries take world positions and work on the curves, not on the mesh. They apply the object's x, but not its y or z.
class WaveGenerator : public Component {
public:
    /// Slice shows the clock's cross-section on every row, Time the one of each row's z.
    enum class UpdateMode { None, Slice, Time };
    REFLECT_NESTED_ENUM(UpdateMode, None, Slice, Time)

    struct ParticleSystemEmitter {
        Ref<ParticleSystem> particleSystem;
        float particlesPerArea = 0;  ///< Per second and square unit of foam.

        REFLECT(ParticleSystemEmitter, particleSystem, particlesPerArea)
    };

    /// An emitter of the shape brought to life: a hidden ribbon that particles are born on, or a foam tube.
    struct GeneratedEmitter {
        Ref<SceneObject> root;           ///< The ribbon or the tube.
        Ref<SceneObject> emitterObject;  ///< The effect under a ribbon.
        Ref<ParticleSystem> ps;
    };
    using EmitterTable = std::map<std::string, GeneratedEmitter>;

    /// What a query answers when it knows of no water.
    static constexpr float kNoWater = std::numeric_limits<float>::max();
    static constexpr const char* kGpuShaderName = "Ocean/Water (GPU - V3)";

    AssetRef<WaveAnimation> initialWave;  ///< Played until a driver sets another.

    // Size.
    Vector2 nPoints{100, 100};    ///< Columns across the wave and rows along it.
    Vector3 pointSize{1, 1, 10};  ///< Scale of the cross-section, and the distance between rows.
    Vector3 initialPointSize{1, 1, 10};
    float timeScaleZ = 1;  ///< The wave time that the sheet's length spans; never 0.
    float offsetWaveZ = 0;

    // The sheet.
    UpdateMode renderMode = UpdateMode::Slice;
    bool gpuMesh = false;  ///< One flat mesh, which the material bends into the wave.
    bool enableSkirt = false;
    Vector2 skirtSize{10, 10};
    Vector2 uvScale{1, 1};
    bool renderColors = false;
    bool disableAlpha = false;
    Color edgeColor{0, 0, 0, 0};
    Ref<MeshFilter> meshFilter;
    AssetRef<Mesh> mesh;  ///< Drop it to have a new one built.
    bool rebuildWave = true;

    // Spray.
    bool genParticleEmitter = false;
    Vector2 particleRangeOffset{0.1f, 0.1f};
    float gpuMeshEmitterSize = 5;
    std::optional<EmitterTable> generatedEmitters;  ///< Ribbons.
    std::optional<EmitterTable> foamEmitters;       ///< Tubes.
    Ref<SceneObject> foamPS;

    // Spray without `gpuMesh`: particles are born on the foamy part of the sheet that is in view.
    Ref<MeshFilter> genParticleEmitterTarget;
    AssetRef<Mesh> meshParticles;
    Ref<Camera> frustumCulling;
    Ref<SceneObject> frustumCullingTransform;
    std::vector<ParticleSystemEmitter> foamParticleSystem;
    float maxEmission = 10000;

    // The material.
    AssetRef<Material> material;
    Ref<Renderer> farWaves;
    float foaminess = 1;
    bool autoOffset = true;
    Vector2 initialAutoOffsetDir{0};
    Vector2 autoOffsetDir{0};  ///< Across and along the wave; the pattern on the water flows against it.
    float autoOffsetSpeed = 0;
    Vector2 manualOffsetUV{0};
    Ref<Light> transmissionLight;
    float transmissionMaxDepth = 10;
    float transmissionPower = 1;
    Vector2 transmissionResolution{512, 256};
    AssetRef<Texture> transmissionTexture;

    // Older sources of the wave.
    AssetRef<WaveProfile> waveProfile;  ///< Answers the queries while there is no shape.
    bool waveAnimation = false;         ///< The wave is an animation clip, which `waveMetadata` describes.
    AssetRef<WaveMetadata> waveMetadata;

    /// The first active generator tagged "Playable".
    static WaveGenerator* GetPlayableWave();

    /// The clock: the wave time shown at z = -Length() / 2.
    float GetTime() const { return slice_; }
    float Slice() const { return slice_; }
    void SetTime(float t);
    /// Sets the clock without asking for a new mesh.
    void EditorSetSlice(float t) { slice_ = t; }

    const AssetRef<WaveAnimation>& WaveFinal() const { return waveFinal_; }
    /// Also clears the spray and the scrolling. A shape that cannot be played is logged and leaves none.
    void SetWaveFinal(AssetRef<WaveAnimation> shape);
    /// For a wave that is an animation clip: the first clip of its object's animator, or none.
    const AnimationClip* GetAnimation() const;
    /// For a wave that is a keyframed profile: `t` as the profile remaps it.
    float AdjustPlayhead(float t) const;

    float Length() const { return nPoints.y * pointSize.z; }
    /// Wave time shown at world z: 0 is the unbroken swell, 1 spent foam. It falls toward +z.
    float GetCurveT(float posZ) const;
    float GetCurveT(Vector3 pos) const { return GetCurveT(pos.z); }
    float GetCurveT_Unclamped(float posZ) const;
    float GetCurveT_Unclamped(Vector3 pos) const { return GetCurveT_Unclamped(pos.z); }
    float GetZ(float t) const;

    /// The scaled cross-section at `pos.z`, or none. Read it at once: the next query of this shape overwrites it.
    WaveBezier* GetCurve(Vector3 pos) const;
    /// The same without its colours, which are an earlier section's: for a query of where the water is.
    WaveBezier* GetOutline(Vector3 pos) const;
    /// The crest beside `pos`, or at a wave time; the origin when there is no shape.
    Vector3 GetCrest(Vector3 pos) const;
    Vector3 GetCrest(float tCurve) const;
    /// From the crest to the line through the tube. Needs a shape.
    float GetPipeDistance(float t) const;

    /// How far `pos` is under the surface along `down`: negative in the air, kNoWater without a wave.
    float GetDepth(Vector3 pos, Vector3 down, Vector3* normal = nullptr, Color* color = nullptr) const;
    float GetY(Vector3 pos, Vector3 dir) const;
    Vector3 GetNormal(Vector3 pos) const;
    /// The distance to the surface along `dir`: negative from inside the water, kNoWater when none lies ahead.
    float Raycast(Vector3 pos, Vector3 dir, Vector3* normal = nullptr, Color* color = nullptr,
                  bool removeNegativeTRay = false) const;
    /// Every crossing of the line, in order along `dir`; absent when there is none. See Intersection2d.h.
    std::optional<Intersections2d> RaycastAll(Vector3 pos, Vector3 dir) const;

    void BuildWave();
    /// Destroys the ribbons and foam tubes; the next frame makes new ones.
    void ResetParticleSystems();
    /// Gives the sheet a copy of `water`, with the GPU shader when the sheet needs it, and the far sea one of `farSea`.
    /// Either may be absent.
    void UseMaterials(const AssetRef<Material>& water, const AssetRef<Material>& farSea);
    void UpdateMaterial(bool force);
    void RebuildTransmission();
    void ActualUpdate();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnFrame() override { ActualUpdate(); }

    REFLECT(WaveGenerator, initialWave, nPoints, pointSize, initialPointSize, timeScaleZ, offsetWaveZ, renderMode,
            gpuMesh, enableSkirt, skirtSize, uvScale, renderColors, disableAlpha, edgeColor, meshFilter,
            genParticleEmitter, particleRangeOffset, gpuMeshEmitterSize, genParticleEmitterTarget, frustumCulling,
            frustumCullingTransform, foamParticleSystem, maxEmission, farWaves, foaminess, autoOffset, autoOffsetDir,
            autoOffsetSpeed, transmissionLight, transmissionMaxDepth, transmissionPower, transmissionResolution,
            waveProfile, waveAnimation, waveMetadata)

private:
    WaveBezier* GetCurve(float t) const;
    WaveBezier* GetOutline(float t) const;
    /// Half the span of wave time that a row is averaged over; only the older sources have one.
    float InterpolationSpan() const;
    Vector3 PlaceCrest(float t, float z) const;
    Vector2 ToSection(Vector3 pos) const;

    bool CheckGrid();
    void FillRow(int row, int index);
    void AddSkirtColumns(int index, bool gpu, bool anchored);
    /// Triangles, normals and tangents, and the bounds that the GPU shader's bending needs.
    void FinishSheet(int columns, int rows);
    void FinishColors(bool particles);
    void BuildParticleMesh();

    void UpdateEmitters();
    void GenerateParticleEmitter();
    void GenerateCustomParticleSystems();
    void UpdateRibbon(const WaveAnimation::WaveEmmiter& emitter);
    void UpdateFoamTube(const WaveAnimation::WaveEmmiter& emitter);

    Renderer* SheetRenderer() const;
    void WriteTransmission();

    AssetRef<WaveAnimation> waveFinal_;
    float slice_ = 0;
    mutable AssetRef<WaveBezier> legacySection_;  ///< Keeps the profile's last answer alive for its reader.
    TangentCalculator tangents_;
    Vector3 meshGenPointSize_{0};
    bool prevGPUGen_ = false;
    std::optional<Vector2> refusedGrid_;  ///< Reported once, not at every frame.
    /// Builds the foam tubes while the frame goes on: the tube is the largest piece of a frame's own work.
    std::shared_ptr<Worker> tubeBuilder_;
};

}  // namespace driftline
