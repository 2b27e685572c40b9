#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

/// The current scene, and the change to another. Scene "X" is the asset "scenes/X".
namespace driftline::Scenes {

/// Replaces the scene at the end of this frame.
void Load(std::string_view name);
/// Reads the scene in the next frame, then holds at progress 0.9 until AllowActivation.
void LoadInBackground(std::string_view name);
float LoadProgress();
void AllowActivation();

const std::string& CurrentName();
/// Raised with the scene's name after every create and enable, before any start.
Event<const std::string&>& OnLoaded();
/// Moves `object` to the top of the scene and lets it survive scene loads.
void KeepAcrossLoads(SceneObject& object);

/// The hidden parent of all the objects at the top.
SceneObject& Root();
// These find only what is on active objects.
SceneObject* FindObject(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
template <class T>
T* FindComponent() {
    return Root().GetComponentInChildren<T>();
}
template <class T>
std::vector<T*> FindComponents() {
    return Root().GetComponentsInChildren<T>();
}

}  // namespace driftline::Scenes
