/*
 * Replaces one scene by another when AdvanceLoad is called. A pending load that is allowed is read
 * if needed and activated; one that isn't is read ahead and waits. Activate destroys the old
 * objects, builds the new ones, then raises onLoaded and runs starts before it clears up.
 */
#include "engine/scene/World.h"

#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/core/Timeline.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateExpansion.h"

namespace driftline {
namespace {

std::string FileOf(const std::string& sceneName) {
    return "scenes/" + sceneName + ".json";
}

DataNode ReadScene(const std::string& name) {
    const DataNode scene = Assets::ReadJson("scenes/" + name);
    const std::string file = FileOf(name);
    const DataReader data(scene, file);
    return ExpandObjects(data.Member("objects"));
}

}  // namespace

void World::AdvanceLoad() {
    if (!pending) return;
    if (pending->allowed) {
        // Taken out of pending first, so that a load requested by code that Activate runs is kept
        // for the next call.
        PendingLoad load = *std::exchange(pending, std::nullopt);
        if (!load.data) load.data = ReadScene(load.name);
        Activate(load);
    } else if (!pending->data) {
        pending->data = ReadScene(pending->name);
    }
}

void World::Activate(const PendingLoad& load) {
    DestroyObjects(false);
    sceneName = load.name;
    Service<Timeline>().sceneLoadTime = Service<Timeline>().frameTime;

    SceneBuilder builder(FileOf(load.name));
    for (const DataNode& object : *load.data->As<DataNode::List>()) builder.Add(object, nullptr);
    // After the loop, so that create calls find the whole scene built.
    builder.Finish();
    onLoaded.Raise(sceneName);
    Service<LifeCycle>().RunStarts();

    // Only now, so that what both scenes use stays loaded.
    Service<LifeCycle>().CollectGarbage();
    Assets::DropUnused();
    // What the last scene freed goes back to the system, which would otherwise go on counting it as the game's.
    malloc_trim(0);
}

void World::Keep(SceneObject& object) {
    // DestroyObjects looks at the flag on the root's direct children alone, so a nested object is
    // moved up first.
    object.SetParent(nullptr);
    object.persistent_ = true;
}

void World::DestroyObjects(bool persistentToo) {
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& object : root.Children()) {
        if (persistentToo || !object->persistent_) doomed.emplace_back(object.get());
    }
    Service<LifeCycle>().DestroyNow(doomed);
}

}  // namespace driftline
