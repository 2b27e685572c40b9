/*
 * Gives free functions over the World service, which holds the scene state. A load is only a
 * request stored in `pending`, for World to carry out; a newer request replaces one still waiting.
 * The finders walk the tree from the hidden root.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace driftline::Scenes {
namespace {

constexpr float kHeldProgress = 0.9f;

// The member pointer lets names and tags share one walk. Skipping an inactive child skips its
// whole subtree, which can't contain active objects.
SceneObject* FindActive(const SceneObject& parent, std::string SceneObject::*field, std::string_view wanted) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if ((*child).*field == wanted) return child.get();
        if (SceneObject* found = FindActive(*child, field, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

void Load(std::string_view name) {
    Service<World>().pending = World::PendingLoad{std::string(name)};
}

void LoadInBackground(std::string_view name) {
    Service<World>().pending = World::PendingLoad{std::string(name), /*allowed=*/false};
}

// Gives 0 until the data has been read, 0.9 while it waits, and 1 when no load is pending.
float LoadProgress() {
    const auto& pending = Service<World>().pending;
    if (!pending) return 1;
    return pending->data ? kHeldProgress : 0;
}

void AllowActivation() {
    // May come before the data has been read; without a pending load it does nothing.
    if (auto& pending = Service<World>().pending) pending->allowed = true;
}

const std::string& CurrentName() {
    return Service<World>().sceneName;
}

Event<const std::string&>& OnLoaded() {
    return Service<World>().onLoaded;
}

void KeepAcrossLoads(SceneObject& object) {
    Service<World>().Keep(object);
}

SceneObject& Root() {
    return Service<World>().root;
}

SceneObject* FindObject(std::string_view name) {
    return FindActive(Root(), &SceneObject::name, name);
}

// Objects start with an empty tag, so an empty `tag` finds the first active untagged one.
SceneObject* FindWithTag(std::string_view tag) {
    return FindActive(Root(), &SceneObject::tag, tag);
}

}  // namespace driftline::Scenes
