#include "engine/scene/RegisterComponent.h"
#include "services/sound/SoundManager.h"

namespace driftline {

/// Lets scenes, buttons and animation events play a sound by name.
class SoundTrigger : public Component {
public:
    /// For animation events, which pass nothing.
    void Play() { SoundManager::Play(sound); }
    void PlaySound(const std::string& soundName) { SoundManager::Play(soundName); }

    // Not at enabling: a scene's sounds stop once it has loaded, after every object was enabled.
    void OnStart() override {
        if (playOnStart) Play();
    }

    std::string sound;
    bool playOnStart = false;
    REFLECT(SoundTrigger, sound, playOnStart)
};

REGISTER_COMPONENT(SoundTrigger, Play, PlaySound)

}  // namespace driftline
