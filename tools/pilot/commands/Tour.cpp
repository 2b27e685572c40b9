#include "frontend/menu/MenusUIManager.h"
#include "engine/core/Log.h"
#include "pilot/Coach.h"
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "services/tutorial/TutorialEvent.h"
#include "services/tutorial/TutorialManager.h"
#include "engine/scene/Scenes.h"

namespace driftline {
namespace {

using enum MenuPanel;

constexpr float kSettleSeconds = 1;
constexpr float kRunToWaterSeconds = 1.2f;
/// Three heats with their banners and results, with nobody riding: the timer stands still after each fall.
constexpr float kStagePatience = 720;
/// For the lessons of a menu screen, each of which ends by the player's doing or by its own time-out.
constexpr float kLessonPatience = 120;

int CountTutorialsDone() {
    const auto steps = Scenes::Root().GetComponentsInChildren<TutorialEvent>(true);
    return static_cast<int>(std::ranges::count_if(
        steps, [](const TutorialEvent* step) { return TutorialManager::IsTutorialDone(step->Object().name); }));
}

class Tour {
public:
    explicit Tour(Pilot& pilot) : pilot_(pilot), hand_(pilot), lessons_(pilot) {
        pilot_.beforeFrame = [this] { lessons_.Watch(); };
    }
    ~Tour() { pilot_.beforeFrame = {}; }

    void Visit(std::string screen) {
        pilot_.RunSeconds(kSettleSeconds);
        pilot_.Shoot(screen);
        screens_.push_back(std::move(screen));
    }

    void FirstLaunch() {
        BootToMenus(pilot_);
        Visit("first_launch");
        if (MenusUIManager::Instance()->customizePanel) {
            AwaitScreen(pilot_, CUSTOMIZATION);
            Visit("character_creation");
            hand_.Tap("DoneButton");
        } else {
            BootToMainMenu(pilot_);
        }
        AwaitScreen(pilot_, MAIN_MENU);
        Visit("main_menu");
    }

    /// Does what the guide asks on this screen until the lessons are over.
    void Lessons(const char* picture) {
        pilot_.RunUntil([] { return TutorialManager::IsAnyTutorialRunning(); }, picture, kLessonPatience);
        TakeLessons(pilot_, hand_, kLessonPatience);
    }

    /// The lessons end by asking a player without an account to register; the tour puts it off.
    void RegisterPrompt() {
        const auto isAsked = [] {
            const SceneObject* later = Hand::FindWidget("PromptLater");
            return later && Hand::TapPoint(*later);
        };
        pilot_.RunUntil(isAsked, "the register prompt", kLessonPatience);
        Visit("register_prompt");
        hand_.Tap("PromptLater");
    }

    void BackToMainMenu() {
        while (MenusUIManager::Instance()->CurrentPanel() != MAIN_MENU) {
            pilot_.RunSeconds(kSettleSeconds);
            // The shop has a back button of its own.
            if (!hand_.TryTap("BackButton") && !hand_.TryTap("ShopBack")) MenusUIManager::Instance()->BackBtnPressed();
        }
        AwaitScreen(pilot_, MAIN_MENU);
    }

    void Options() {
        hand_.Tap("OptionsButton");
        AwaitScreen(pilot_, SETTINGS);
        Visit("options");
        hand_.Tap("CreditsButton");
        Visit("credits");
        hand_.Tap("CreditsClose");
        hand_.Tap("RegisterButton");
        AwaitScreen(pilot_, REGISTER);
        Visit("register");
        hand_.Tap("ToLoginButton");
        Visit("login");
        hand_.Tap("AccountBack");
        hand_.Tap("OptionsBack");
        AwaitScreen(pilot_, MAIN_MENU);
    }

    /// Every category of the wardrobe, the surfer's stats with a tooltip, and the shop.
    void Wardrobe() {
        hand_.Tap("CustomizeButton");
        AwaitScreen(pilot_, CUSTOMIZATION);
        Visit("customization");
        for (const char* category : {"HairButton", "ShirtsButton", "ShortsButton", "WetsuitsButton", "BoardsButton"}) {
            hand_.Tap(category);
            Visit(fmt::format("customization_{}", category));
        }
        hand_.Tap("StatsButton");
        Visit("stats_panel");
        hand_.Tap("BackButton");
        AwaitScreen(pilot_, MAIN_MENU);
        hand_.Tap("ShopButton");
        AwaitScreen(pilot_, SHOP);
        Visit("shop");
        hand_.Tap("ShopBack");
        AwaitScreen(pilot_, MAIN_MENU);
    }

    /// Rides the stage of that index at the first spot; its pictures are named after the stage.
    void Career(int stage) {
        const std::string row = fmt::format("StageRow{}", stage);
        const std::string suffix = stage == 0 ? "" : fmt::format("_{}", stage + 1);
        if (MenusUIManager::Instance()->CurrentPanel() != STAGE_SELECT) hand_.Tap("CareerButton");
        ShowStageList(("stage_select" + suffix).c_str());
        TakeLessons(pilot_, hand_, kSettleSeconds);
        // Rides as the lessons ask, and answers the guide when a lesson stops the ride.
        Rider rider(1, pilot_.Options().seed);
        pilot_.beforeFrame = [this, &rider] {
            lessons_.Watch();
            rider.Play();
        };
        // A tutorial leaves the cell for the player to open.
        if (!hand_.TryTap(row)) {
            hand_.Tap("StageCell");
            hand_.Tap(row);
        }
        pilot_.RunFrames(2);
        if (MenusUIManager::Instance()->CurrentPanel() == BOARD_EDIT) {
            Visit("board_edit" + suffix);
            hand_.Tap("DoneButton");
        }
        pilot_.RunSeconds(kRunToWaterSeconds);
        pilot_.Shoot("run_to_water" + suffix);
        screens_.push_back("GO_SURF");
        // Pictured once the first heat is under way, for the run fades in from black.
        pilot_.RunUntil(
            [] {
                const GameplayManager* run = GameplayManager::Instance();
                return run && run->heatTimeElapsed > kSettleSeconds;
            },
            "the first heat");
        Visit("run" + suffix);
        pilot_.RunUntil(
            [this] {
                hand_.TryTap("Next");
                return MenusUIManager::Instance() != nullptr;
            },
            "the end of the stage", kStagePatience);
        pilot_.beforeFrame = [this] { lessons_.Watch(); };
        ShowStageList(("stage_select_after_run" + suffix).c_str());
    }

    Report Result() const {
        for (const std::string& step : LessonsLeft()) Log::Warning("The tour left the lesson {} undone", step);
        return {{"screens", ListOf(screens_)}, {"tutorialsDone", {static_cast<double>(CountTutorialsDone())}}};
    }

private:
    void ShowStageList(const char* picture) {
        AwaitStageList(pilot_);
        Visit(picture);
    }

    Pilot& pilot_;
    Hand hand_;
    LessonCamera lessons_;
    std::vector<std::string> screens_;
};

}  // namespace

Report RunTour(Pilot& pilot) {
    Tour tour(pilot);
    tour.FirstLaunch();
    tour.Lessons("lesson_welcome");
    tour.Career(0);
    tour.BackToMainMenu();
    tour.Lessons("lesson_shop");
    tour.BackToMainMenu();
    tour.RegisterPrompt();
    // The first barrel is on the second stage, and the tube's lesson with it.
    tour.Career(1);
    tour.BackToMainMenu();
    tour.Options();
    tour.Wardrobe();
    return tour.Result();
}

}  // namespace driftline
