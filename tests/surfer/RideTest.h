/*
 * Puts a surfer on a wave, with the host, display and controls around him replaced by recording or
 * idle versions, and steers him with simulated fingers. StandUp has to run first, as it fills the
 * references that the other helpers use. Finger 0 is the steering thumb and finger 5 does the taps
 * and holds, so the two can overlap. What the surfer reports ends up in RecordingRun for the tests
 * to read. Helpers turn seconds into frames at 30 a second, the rate that StandUp sets.
 */
#pragma once

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "support/EngineTest.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"
#include "surfer/host/TimingCircle.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {

/// Carries the wave toward the shore, peels it, and keeps what the surfer reports.
struct RecordingRun : RunHost {
    struct Move {
        Score source;
        MovePerformance grade;
        float factor;
        bool operator==(const Move&) const = default;
    };

    // Drifts the wave at 7 units a second in any mode, but moves its time on just while the surfer
    // rides: 20 seconds of carving add 0.4. Neither reference is checked, so both must be set
    // before the first frame.
    void OnStep() override {
        wave->Object().SetPosition(wave->Object().Position() + kRight * 7.0f * Time::Delta());
        if (surfer->surfMode == SurfMode::Surfing) wave->SetTime(wave->GetTime() + 0.02f * Time::Delta());
    }
    void AddScore(Score type, float) override { opened.insert(type); }
    void FinishTrickForScore(Score type, MovePerformance grade, float factor) override {
        // erase returns 1 if the score was open, so finishing one twice, or one that was never
        // added, fails the test.
        EXPECT_EQ(opened.erase(type), 1u) << EnumName(type) << " was never opened";
        moves.push_back({type, grade, factor});
    }
    // The latest value replaces the one before; it is not a sum over tubes.
    void EvaluatePipeTimeForStars(float seconds) override { pipeTime = seconds; }
    void EvaluateSwivelTime(float) override {}
    void EvaluateChainForStars(float, int) override {}
    void NewWave(bool newHeat, float) override { heatsEnded += newHeat; }
    void SetSlowMotion(float) override {}
    void RegisterEvent(std::string_view) override {}
    void RegisterEventWithFloat(std::string_view, float) override {}
    void PlaySound(std::string_view) override {}
    bool IsTutorialActive() const override { return false; }

    Ref<WaveGenerator> wave;
    Ref<Surfer> surfer;
    std::set<Score> opened;
    std::vector<Move> moves;
    float pipeTime = 0;
    int heatsEnded = 0;
};

struct BareHud : SurferHud {
    bool EnableTapToPipe(bool) override { return true; }
    bool EnableTapToExitPipe(bool) override { return true; }
    void SetGrabUI(bool enable, Vector2 position) override {
        // A call with enable false leaves the flag as it was, but still moves the pivot.
        grabUIEnable |= enable;
        pivot = position;
    }
    void UpdateGrabUI(GrabMode, float) override {}
    void UpdateGrabUIJoy(Vector2) override {}
    bool IsGrabUIEnabled() const override { return grabUIEnable; }
    Vector2 AerialPivotPosition() const override { return pivot; }

    Vector2 pivot{0};
    void SetMultiplier(float, float) override {}
    void ShowTextNearSurfer(std::string_view, bool) override {}
};

struct BareWheel : TrickWheel {
    void SetJumpLock(bool) override {}
    void SetSurferDistance(float) override {}
    void JumpButtonReleased() override {}
    void TricksButtonReleased() override { onTricksReleased.Raise(); }
    Vector2 ReferenceResolution() const override { return {1280, 720}; }
};

struct BareCircle : TimingCircle {
    float CurrentValue() const override { return kFloatMax; }
    void SetArrowsDist(float) override {}
    void SetConfirmArrow(float) override {}
    void SetToOff() override {}
};

/// The shipped surfer and cameras on a shipped wave, just after the take-off, with a thumb on the screen.
class RideTest : public EngineTest {
protected:
    void StandUp(const std::string& shape = "beach_barrel") {
        Time::SetTargetFrameRate(30);
        // Tests call this again after Restart, so the thumb has to forget where the last run left
        // it.
        isThumbDown_ = false;
        thumb_ = {1000, 360};
        SceneObject& host = Build(R"({"name": "Host", "QKTouchInputManager": {}})");
        run = &host.AddComponent<RecordingRun>();
        host.AddComponent<BareHud>();
        host.AddComponent<BareCircle>();
        wheel = &SceneObject::Create("Wheel").AddComponent<BareWheel>();
        run->wave = Build(R"({"name": "Wave", "tag": "Playable", "WaveGenerator": {"renderMode": "None",
            "nPoints": [97, 105], "pointSize": [0.3, 0.3, 1], "initialPointSize": [0.3, 0.3, 1], "timeScaleZ": 0.35}})")
                        .GetComponent<WaveGenerator>();
        run->wave->SetWaveFinal(Assets::Load<WaveAnimation>("data/waves/" + shape));
        run->surfer = surfer = Build(R"({"template": "templates/surfer/player", "children": [{"name": "Avatar",
            "Animator": {"controller": {"states": {"SurfingBlend": {}}}}}]})")
                                   .GetComponent<Surfer>();
        controller = surfer->GetComponent<SurfControllerNew>();
        Build(R"({"template": "templates/surfer/cameras"})");
        RunFrames(2);
        surfer->ResetSurfer();
        ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
    }

    // Looks at the mode before each frame, so a surfer who is already in it costs no frames. The
    // default of 15 seconds allows 450 frames.
    bool RunUntilMode(SurfMode mode, float seconds = 15) {
        for (int frame = 0; frame < seconds * 30 && surfer->surfMode != mode; ++frame) RunFrames();
        return surfer->surfMode == mode;
    }

    // The first drag after a lift spends one extra frame on putting the thumb down where it last
    // was, so that the movement starts from a finger already on the screen. Drag({0, 0}, 45) holds
    // the thumb still for 45 frames.
    void Drag(Vector2 perFrame, int frames = 1) {
        if (!std::exchange(isThumbDown_, true)) {
            Input::PressFinger(0, thumb_);
            RunFrames();
        }
        for (int frame = 0; frame < frames; ++frame) {
            Input::MoveFinger(0, thumb_ += perFrame);
            RunFrames();
        }
    }

    // Runs no frame itself, so the caller has to run one for the release to take effect. A second
    // call does nothing.
    void Lift() {
        if (std::exchange(isThumbDown_, false)) Input::ReleaseFinger(0);
    }

    /// A finger put down and lifted again, in the steering half.
    void Tap() {
        Input::PressFinger(5, {1000, 200});
        RunFrames();
        Input::ReleaseFinger(5);
    }

    /// Flies an armed trick to its landing, tapping at the lip if `isTimed`, and holding a finger down just over the
    /// water. Returns whether it took off.
    bool FlyTrick(bool isTimed = true) {
        Lift();
        for (int frame = 0; frame < 300 && surfer->surfMode == SurfMode::Surfing; ++frame) {
            // Within 2 percent of the tap distance counts as the lip. The press flag keeps a tap
            // that has registered from being repeated.
            const bool isAtLip = controller->trickDistToCrest / controller->trickTapDistanceScaleUP < 0.02f;
            if (isTimed && isAtLip && !controller->trickPressAndRelease.press) Tap();
            RunFrames();
        }
        // Reached without a flight after a fall, or after 300 frames, which is 10 seconds. Once he
        // has flown the result is true, even if the landing fails.
        if (surfer->surfMode != SurfMode::Aerial) return false;
        while (surfer->surfMode == SurfMode::Aerial) {
            if (isTimed && controller->aerial->aerialVelocity.y < 0 && controller->trickDistToCrest == 0) {
                Input::PressFinger(5, {1000, 200});
            }
            RunFrames();
        }
        Input::ReleaseFinger(5);
        return true;
    }

    /// Weaves between two lanes.
    void Carve(float seconds) {
        float stroke = 25;
        for (int frame = 0; frame < seconds * 30; ++frame) {
            // Between 4 and 5 from the crest the stroke stays as it was, so he swings across that
            // band instead of switching back and forth at one line.
            if (surfer->currentCrestDistance < 4) stroke = -25;
            if (surfer->currentCrestDistance > 5) stroke = 25;
            // Rests the thumb once the board has turned far enough: with stroke 25 and an angle of
            // -40 the product is -40, below -38, so it stays still. With stroke -25 the same angle
            // gives 40 and the thumb moves on.
            Drag({0, controller->currentSwivelAngle * Sign(stroke) < -38 ? 0 : stroke});
        }
    }

    /// Turns up the face and presses the jump button.
    TrickWheel::JumpUIState Arm() {
        for (int frame = 0; frame < 45 && controller->dotPointDown > -0.3f; ++frame) Drag({0, 25});
        // Filling the points saves earning them on the wave; without enough of them the press
        // could be refused.
        controller->pointsToJump = controller->pointsNeededToJumpAgain;
        return wheel->onJumpPressed();
    }

    Ref<RecordingRun> run;
    Ref<BareWheel> wheel;
    Ref<Surfer> surfer;
    Ref<SurfControllerNew> controller;

private:
    Vector2 thumb_{1000, 360};
    bool isThumbDown_ = false;
};

}  // namespace driftline
