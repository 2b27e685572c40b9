#pragma once

#include <optional>

#include "engine/assets/DataNode.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// The state behind `Scenes`: the tree of objects, and the load that waits for the end of the frame.
class World : public EngineService {
public:
    struct PendingLoad {
        std::string name;
        bool allowed = true;
        std::optional<DataNode> data;
    };

    void AdvanceLoad();
    void Keep(SceneObject& object);
    void DestroyObjects(bool persistentToo);

    SceneObject root;
    std::string sceneName;
    std::optional<PendingLoad> pending;
    Event<const std::string&> onLoaded;

private:
    void Activate(const PendingLoad& load);
};

}  // namespace driftline
