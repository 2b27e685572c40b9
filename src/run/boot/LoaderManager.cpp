#include "engine/canvas/controls/Slider.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"

namespace driftline {
namespace {

constexpr char kMenuScene[] = "MenuScene";
/// Where a load holds until it may go on.
constexpr float kLoadedProgress = 0.9f;
constexpr float kSplashSeconds = 2;

}  // namespace

/// Loads the menus behind a progress bar.
class LoaderManager : public Component {
public:
    Ref<Slider> slider;  ///< Optional.
    REFLECT(LoaderManager, slider)

    void OnStart() override { Scenes::LoadInBackground(kMenuScene); }

    void OnFrame() override {
        const float progress = Scenes::LoadProgress();
        if (slider) slider->value = progress;
        if (progress >= kLoadedProgress) Scenes::AllowActivation();
    }
};

/// Opens the menus after a fixed time, for a scene that shows no progress.
class LoadMainMenu : public Component {
public:
    REFLECT(LoadMainMenu)

    void OnStart() override {
        CallAfter(kSplashSeconds, [] { Scenes::Load(kMenuScene); });
    }
};

REGISTER_COMPONENT(LoaderManager)
REGISTER_COMPONENT(LoadMainMenu)

}  // namespace driftline
