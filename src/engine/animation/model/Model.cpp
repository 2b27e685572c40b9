#include "engine/animation/model/Model.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

void Model::OnCreate() {
    // A clone comes with the children already.
    if (!file || file->root.children.empty() || Object().Find(file->root.children.front().name)) return;
    for (const ModelNode& node : file->root.children) node.Instantiate(Object());
}

REGISTER_COMPONENT(Model)

}  // namespace driftline
