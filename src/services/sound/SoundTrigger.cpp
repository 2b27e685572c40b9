#include "engine/scene/RegisterComponent.h"
#include "services/sound/SoundManager.h"

namespace driftline {

/// Lets buttons and animation events play a sound by name.
class SoundTrigger : public Component {
public:
    void PlaySound(const std::string& soundName) { SoundManager::Play(soundName); }

    void OnEnable() override {
        if (!playOnEnable.empty()) PlaySound(playOnEnable);
    }

    std::string playOnEnable;
    REFLECT(SoundTrigger, playOnEnable)
};

REGISTER_COMPONENT(SoundTrigger, PlaySound)

}  // namespace driftline
