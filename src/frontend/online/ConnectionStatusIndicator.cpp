#include "engine/animation/Animator.h"
#include "engine/scene/RegisterComponent.h"
#include "services/network/NetworkManager.h"

namespace driftline {

/// Shows whether the player is logged in, through the bool "Online" of an animator.
class ConnectionStatusIndicator : public Component {
public:
    Ref<Animator> anim;
    REFLECT(ConnectionStatusIndicator, anim)

    void SetStatus(bool isOnline) {
        prevStatus_ = isOnline;
        anim->SetBool("Online", isOnline);
    }

    void OnStart() override { SetStatus(true); }

    void OnFrame() override {
        if (NetworkManager::IsLogged() != prevStatus_) SetStatus(!prevStatus_);
    }

private:
    bool prevStatus_ = true;
};

REGISTER_COMPONENT(ConnectionStatusIndicator)

}  // namespace driftline
