/*
 * Turns template data or a live object into new objects: the description or the source goes to a
 * SceneBuilder, which adds the tree, and PlaceAndFinish completes it. Loading keeps the raw data;
 * includes are expanded on first use.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateExpansion.h"

namespace driftline {
namespace {

SceneObject& PlaceAndFinish(SceneBuilder& builder, SceneObject& root, const std::optional<Pose>& pose) {
    // The pose is set before Finish, so create and enable calls already see the root in its final
    // place.
    if (pose) {
        root.SetPosition(pose->position);
        root.SetRotation(pose->rotation);
    }
    builder.Finish();
    return root;
}

}  // namespace

AssetRef<Template> Template::Load(const std::string& name) {
    auto loaded = std::make_shared<Template>();
    loaded->file = name + ".json";
    loaded->source = Assets::ReadJson(name);
    return loaded;
}

AssetRef<Template> Template::FromData(const DataReader& data) {
    auto written = std::make_shared<Template>();
    written->file = data.Place();
    written->source = data.Node();
    return written;
}

const DataNode& Template::Expanded() const {
    // Cached for the template's life, so a later change to source has no effect once this has run.
    if (!expanded_) expanded_ = ExpandTemplate(*this);
    return *expanded_;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, std::optional<Pose> pose) {
    SceneBuilder builder(source.file);
    return PlaceAndFinish(builder, builder.Add(source.Expanded(), parent), pose);
}

SceneObject& Clone(const SceneObject& source, SceneObject* parent, std::optional<Pose> pose) {
    SceneBuilder builder(source.name);
    return PlaceAndFinish(builder, builder.AddCopy(source, parent), pose);
}

}  // namespace driftline
