/*
 * Builds object trees from data or from existing objects without running any component code until
 * they are complete. Add and AddCopy create dormant objects with their components and note what is
 * still to be filled in; Finish then reads or copies the fields and has LifeCycle make the calls
 * that are due. Both kinds of work can share one builder. Finish must come last, and the data
 * nodes and copied originals must stay alive until then, because only pointers to them are kept.
 */
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

#include "engine/assets/ReadData.h"
#include "engine/scene/LifeCycle.h"

namespace driftline {

SceneObject& SceneBuilder::CreateDormant(std::string name, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    // Only the top of each new tree is listed, since Refresh covers what is below it.
    if (roots_.empty() || !object.IsWithin(*roots_.back())) roots_.emplace_back(object);
    // Create took over the parent's activity. Clearing it keeps Attach from running OnCreate
    // before the fields are read.
    object.active_ = false;
    return object;
}

SceneObject& SceneBuilder::Add(const DataNode& description, SceneObject* parent) {
    const DataReader unnamed(description, file_);
    const std::optional<DataReader> name = unnamed.FindMember("name");
    SceneObject& object = CreateDormant(name ? name->String() : "Object", parent);

    // The name is read first so that later errors can give the object's path as well as the file.
    const std::string place = fmt::format("{}: {}", file_, object.Path());
    const DataReader data(description, place);
    data.ForEachMember([&](const std::string& key, const DataReader& value) { ReadMember(object, key, value); });
    if (const DataNode* children = description.Find("children")) {
        for (const DataNode& child : *children->As<DataNode::List>()) Add(child, &object);
    }
    return object;
}

void SceneBuilder::ReadMember(SceneObject& object, const std::string& key, const DataReader& value) {
    // Add handles the name and the children itself. A null value counts as not written, so a
    // component given as null isn't added.
    if (key == "name" || key == "children" || value.IsNull()) return;
    if (key == "active") {
        object.activeSelf_ = value.Bool();
    } else if (key == "tag") {
        object.tag = value.String();
    } else if (key == "layer") {
        ReadData(value, object.layer);
    } else if (key == "position") {
        // The transform is written without invalidation because a new object's world matrix starts
        // out stale.
        ReadData(value, object.localPosition_);
    } else if (key == "rotation") {
        ReadData(value, object.localRotation_);
    } else if (key == "scale") {
        ReadData(value, object.localScale_);
    } else {
        AddComponent(object, key, value);
    }
}

void SceneBuilder::AddComponent(SceneObject& object, std::string_view key, const DataReader& fields) {
    // "Type#2" is a second component of a type.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type) fields.Fail("unknown component");
    described_.push_back({&object.Attach(type->create(), type->hooks), type, &fields.Node()});
}

void SceneBuilder::ReadFields(const Described& described) const {
    SceneObject& owner = described.component->Object();
    const std::string place = fmt::format("{}: {}: {}", file_, owner.Path(), described.type->name);
    const DataNode* enabled = described.fields->Find("enabled");
    // In the usual case the node is read in place; only one with "enabled" has to be copied.
    if (!enabled) return described.type->read(DataReader(*described.fields, place, &owner), *described.component);

    described.component->SetEnabled(DataReader(*enabled, place).Bool());
    DataNode ownFields = *described.fields;
    // The flag belongs to every component and isn't a field of the type, so the type's reader
    // doesn't get to see it.
    ownFields.As<DataNode::Object>()->erase("enabled");
    described.type->read(DataReader(ownFields, place, &owner), *described.component);
}

SceneObject& SceneBuilder::AddCopy(const SceneObject& original, SceneObject* parent) {
    const int childCount = original.ChildCount();  // Taken first: the copy may become one of them.
    SceneObject& copy = CreateDormant(original.name, parent);
    // Objects and components are both entered, since a reference may point to either.
    copies_[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    for (const auto& component : original.components_) {
        const ComponentType* type = ComponentType::Of(*component);
        // A component whose type isn't registered is left out of the copy.
        if (!type) continue;
        Component& twin = copy.Attach(type->create(), type->hooks);
        twin.SetEnabled(component->IsEnabled());
        copies_[component.get()] = &twin;
        copiedComponents_.emplace_back(component.get(), &twin);
    }
    for (int i = 0; i < childCount; ++i) AddCopy(original.Child(i), &copy);
    return copy;
}

void SceneBuilder::Finish() {
    for (const Described& described : described_) ReadFields(described);
    // By now `copies_` holds every twin, so references between copied trees can be redirected
    // whatever their order.
    for (const auto& [original, twin] : copiedComponents_) ComponentType::Of(*twin)->copy(*original, *twin, copies_);
    // Refresh may run OnCreate and OnEnable, which need all fields in place.
    Service<LifeCycle>().Refresh(roots_);
}

}  // namespace driftline
