/*
 * Drives an animator through a small controller written as JSON and checks the values it puts on
 * the scene object. Tests set parameters, let time pass by Update or by whole frames, and then
 * read the position, the colour and the count of events. The expected numbers follow from the
 * keys, so a change to the fixture's controller changes them too.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/RegisterComponent.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

// Offers one reflected field for the keys to animate and one registered method for events to call;
// rings counts those calls.
class AnimatedLamp : public Component {
public:
    Color color = kWhite;
    int rings = 0;
    REFLECT(AnimatedLamp, color)

    void Ring() { ++rings; }
};
REGISTER_COMPONENT(AnimatedLamp, Ring)

class AnimatorTest : public EngineTest {
protected:
    // The two references below are taken from this object, so it must stay declared before them.
    // Idle is where the controller starts. Slide's way back has neither a condition nor an exit
    // time, and is taken when its keys have run out.
    SceneObject& lamp = Build(R"({"name": "Lamp", "AnimatedLamp": {}, "Animator": {"controller": {
        "parameters": {"Go": "trigger", "Mode": "int", "Mix": "float", "Locked": "bool"},
        "states": {
            "Idle": {"tag": "Resting", "transitions": [{"to": "Slide", "when": "Go && !Locked"}]},
            "Slide": {"keys": {":position.x": [[0, 0], [2, 10]]}, "events": [{"time": 2, "call": "Ring"}],
                      "transitions": [{"to": "Idle"}]},
            "Blend": {"blend": "Mix", "children": [{"at": -1, "keys": {":AnimatedLamp.color.a": 0}},
                                                   {"at": 1, "keys": {":AnimatedLamp.color.a": 0.5}}]}},
        "any": [{"to": "Blend", "when": "Mode >= 2", "fade": 1}]}}})");
    Animator& animator = *lamp.GetComponent<Animator>();
    AnimatedLamp& light = *lamp.GetComponent<AnimatedLamp>();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsSpentByIt) {
    animator.SetBool("Locked", true);
    animator.SetTrigger("Go");
    RunFrames(3);
    EXPECT_TRUE(animator.CurrentState().IsTag("Resting"));

    animator.SetBool("Locked", false);
    // The trigger set before the lock is still waiting, so one update leaves Idle and plays a full
    // second of Slide: halfway through two seconds, x is 5.
    animator.Update(1);
    EXPECT_FLOAT_EQ(lamp.LocalPosition().x, 5);
    EXPECT_EQ(light.rings, 0);
    RunSeconds(1.5f);
    // At 2.5 seconds Slide is over, and its event on the very last key has fired once. Were the
    // trigger not spent, Idle would have left for Slide again. Idle has no keys for x, which
    // returns to 0.
    EXPECT_TRUE(animator.CurrentState().IsName("Base Layer.Idle"));
    EXPECT_EQ(light.rings, 1);
    EXPECT_EQ(lamp.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, FadesIntoABlendThatClampsAtItsEnds) {
    animator.SetInteger("Mode", 2);
    animator.Update(0.5f);
    EXPECT_TRUE(animator.NextState().IsName("Blend"));
    // Mix is 0, midway between the children at -1 and 1, so the blend gives an alpha of 0.25. Half
    // of the one-second fade has passed: 0.5 * 1 + 0.5 * 0.25 = 0.625.
    EXPECT_EQ(light.color, Color(1, 1, 1, 0.625f));

    animator.SetFloat("Mix", 7);
    animator.Update(0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(light.color.a, 0.5f);
}

TEST_F(AnimatorTest, HoldsAReplayedPoseAndIgnoresWhatItDoesNotKnow) {
    EXPECT_EQ(NameHash("foobar").value, static_cast<std::int32_t>(0xBF9CF968u));
    animator.speed = 0;
    // The start is a fraction of the state's length: a quarter of two seconds is 0.5 seconds,
    // where x is 2.5. Speed 0 then holds it there.
    animator.Play(NameHash("Base Layer.Slide").value, 0, 0.25f);
    // An unknown state, a missing layer and a parameter of another type follow. Any of them taking
    // effect would disturb the pose or the value checked below.
    animator.Play(12345);
    animator.Play("Idle", 9);
    animator.SetFloat("Mode", 2);
    RunFrames(5);
    EXPECT_FLOAT_EQ(lamp.LocalPosition().x, 2.5f);
    EXPECT_EQ(animator.GetInteger("Mode"), 0);
}

TEST_F(AnimatorTest, OnlyUnscaledTimeRunsInAPauseAndDeactivatingResets) {
    Time::SetScale(0);
    animator.SetTrigger("Go");
    RunFrames(5);
    EXPECT_EQ(lamp.LocalPosition().x, 0);
    animator.unscaledTime = true;
    RunFrames(5);
    EXPECT_GT(lamp.LocalPosition().x, 0);

    // Slide is under way by now, so being in Idle again shows that deactivating dropped it.
    lamp.SetActive(false);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

/// An animator whose pose can no longer change rests until it is next used; what it shows and tells must not differ.
TEST_F(AnimatorTest, ASettledAnimatorKeepsItsTimeAndWakesToAChangeOrAnExitTime) {
    constexpr std::string_view kBeacon = R"({"name": "Beacon", "Animator": {"controller": {
        "parameters": {"Go": "trigger"},
        "states": {
            "Held": {"keys": {":position.y": 1}, "transitions": [{"to": "Rising", "when": "Go"}]},
            "Rising": {"keys": {":position.y": [[0, 0], [1, 10]]}}}}}})";
    SceneObject& watched = Build(kBeacon);
    SceneObject& resting = Build(kBeacon);
    SceneObject& waiting = Build(R"({"name": "Waiting", "Animator": {"controller": {"states": {
        "Held": {"keys": {":position.y": 1}, "transitions": [{"to": "Rising", "exitTime": 3}]},
        "Rising": {"keys": {":position.y": [[0, 0], [1, 10]]}}}}}})");

    for (int frame = 1; frame <= 300; ++frame) {
        RunFrames();
        // Asking for the state counts as use and keeps this animator from resting, which makes it
        // the measure for the one that does.
        watched.GetComponent<Animator>()->CurrentState();
        resting.GetComponent<Animator>()->ResetTrigger("Go");  // Leaves it as it was, and so lets it rest.
        resting.GetComponent<Animator>()->SetLayerWeight(0, 1);
        if (frame == 210) {
            EXPECT_NEAR(waiting.LocalPosition().y, 5, 0.2f);  // Half a second past its exit time.
        }
    }
    const AnimatorStateInfo asleep = resting.GetComponent<Animator>()->CurrentState();
    // Compared exactly: the time spent at rest must add up to what frame-by-frame updates would
    // have given.
    EXPECT_EQ(asleep.normalizedTime, watched.GetComponent<Animator>()->CurrentState().normalizedTime);
    EXPECT_TRUE(waiting.GetComponent<Animator>()->CurrentState().IsName("Rising"));
    RunFrames(1);
    waiting.GetComponent<Animator>()->SetLayerWeight(0, 0.5f);  // At rest at the top, it wakes to a new weight.
    RunFrames(1);
    // Half the weight of a pose at 10, over a resting height of 0.
    EXPECT_FLOAT_EQ(waiting.LocalPosition().y, 5);
    for (int frames : {1, 5}) {  // Just woken, then at rest again: what it animates is still its own.
        RunFrames(frames);
        // Moves the object behind the animator's back; the next frame must put it back to the 1
        // that Held prescribes, resting or not.
        resting.SetLocalPosition({0, 7, 0});
        RunFrames(1);
        EXPECT_EQ(resting.LocalPosition().y, 1);
    }

    resting.GetComponent<Animator>()->SetTrigger("Go");
    RunSeconds(0.5f);
    EXPECT_NEAR(resting.LocalPosition().y, 5, 0.2f);
    EXPECT_EQ(watched.LocalPosition().y, 1);
}

}  // namespace
}  // namespace driftline
