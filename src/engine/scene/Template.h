#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/assets/DataReader.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// A tree of objects kept as data. The assets that it names load when it is instantiated.
class Template : public Asset {
public:
    static AssetRef<Template> Load(const std::string& name);
    /// For a template written in place.
    static AssetRef<Template> FromData(const DataReader& data);

    /// The description with every template that it includes filled in.
    const DataNode& Expanded() const;

    std::string file;
    DataNode source;

private:
    mutable std::optional<DataNode> expanded_;
};

/// A world position and rotation.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

/// Builds the objects, then runs their create and enable calls. Without a pose the root keeps its local transform.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr, std::optional<Pose> pose = {});
/// Copies a live tree: transforms and reflected fields, with the references inside it pointing at the copies.
SceneObject& Clone(const SceneObject& source, SceneObject* parent = nullptr, std::optional<Pose> pose = {});

}  // namespace driftline
