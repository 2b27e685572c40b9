#pragma once

#include "engine/animation/model/ModelFile.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Places the nodes of a model file as children of its object.
class Model : public Component {
public:
    AssetRef<ModelFile> file;
    REFLECT(Model, file)

    void OnCreate() override;
};

}  // namespace driftline
