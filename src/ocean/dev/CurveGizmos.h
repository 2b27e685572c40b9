#pragma once

#include "engine/scene/SceneObject.h"
#include "ocean/curves/Curve.h"

namespace driftline {

/// Marks a curve's place in the debug view.
class EditableCurve : public Component {
public:
    AssetRef<Curve> curve;
    float displayDirLength = 0;
    float displayNormalLength = 0;

    void OnCreate() override;

    REFLECT(EditableCurve, curve, displayDirLength, displayNormalLength)

private:
    void DrawGizmos();
};

/// Marks the crest beside its object in the debug view.
class CrestAnalyzer : public Component {
public:
    void OnCreate() override;

private:
    void DrawGizmos();
};

}  // namespace driftline
