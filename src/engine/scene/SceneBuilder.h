#pragma once

#include "engine/assets/DataReader.h"
#include "engine/scene/ComponentType.h"

namespace driftline {

/// Builds trees of objects in three rounds: all objects and components, then their fields (so that references can
/// point anywhere), then their create and enable calls.
class SceneBuilder {
public:
    /// `file` names the data in errors.
    explicit SceneBuilder(std::string file) : file_(std::move(file)) {}

    /// The description must be expanded, and outlive the builder.
    SceneObject& Add(const DataNode& description, SceneObject* parent);
    SceneObject& AddCopy(const SceneObject& original, SceneObject* parent);
    void Finish();

private:
    struct Described {
        Component* component;
        const ComponentType* type;
        const DataNode* fields;
    };

    SceneObject& CreateDormant(std::string name, SceneObject* parent);
    void ReadMember(SceneObject& object, const std::string& key, const DataReader& value);
    void AddComponent(SceneObject& object, std::string_view key, const DataReader& fields);
    void ReadFields(const Described& described) const;

    std::string file_;
    std::vector<Ref<SceneObject>> roots_;
    std::vector<Described> described_;
    std::vector<std::pair<const Component*, Component*>> copiedComponents_;
    CloneMap copies_;
};

}  // namespace driftline
