/*
 * Pins down the order in which the engine calls components, events, sequences and triggers. Test
 * components and sequences write a line to the log at each call, and a helper joins these lines
 * into one string and clears them, so that each expectation covers just what ran since the last
 * look. Frames are run by hand, which makes the timing exact.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/RegisterComponent.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using testing::IsEmpty;

struct Witness : Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Puts the object's name first, so a log line such as "old create" tells which object was
    // called.
    void Note(std::string_view call) const { Log::Info("{} {}", Object().name, call); }
};
// Lets scene files and Build name the component by its type, as the JSON in the first test does.
REGISTER_COMPONENT(Witness)

struct Ticker : Witness {
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

// Runs after other components in each phase, whatever the order of creation.
struct LastTicker : Ticker {
    static constexpr bool kRunsLast = true;
};

// The arguments are taken by value because they must live on in the suspended coroutine after the
// caller's own are gone.
Sequence NoteAfter(Wait wait, std::string text) {
    co_await wait;
    Log::Info("{}", text);
}

Sequence NoteAfter(SequenceHandle other, std::string text) {
    co_await other;
    Log::Info("{}", text);
}

class LifeCycleTest : public EngineTest {
protected:
    // Swaps the lines out for an empty list, so calling it also serves to discard what was logged
    // so far.
    std::string TakeCalls() {
        std::string calls;
        for (const auto& line : std::exchange(log.lines, {})) calls += (calls.empty() ? "" : ", ") + line.text;
        return calls;
    }
    Component& owner = SceneObject::Create("owner").AddComponent<Component>();
};

TEST_F(LifeCycleTest, ASceneLoadDestroysThenCreatesThenAnnouncesThenStarts) {
    WriteAsset("scenes/two.json", R"({"objects": [{"name": "a", "Witness": {}}, {"name": "b", "Witness": {}},
                                                  {"name": "off", "active": false, "Witness": {}}]})");
    const Ref<SceneObject> old = Build(R"({"name": "old", "Witness": {}})");
    // The load destroys the old scene's objects, and the handler added next belongs to `owner`, so
    // it has to survive.
    Scenes::KeepAcrossLoads(owner.Object());
    Scenes::OnLoaded().Add(&owner, [](const std::string& name) { Log::Info("loaded {}", name); });
    Scenes::LoadInBackground("two");
    RunFrames(3);
    // Progress stops at 0.9 until activation is allowed. Until then the old scene lives on and
    // nothing of the new one is created.
    EXPECT_EQ(Scenes::LoadProgress(), 0.9f);
    EXPECT_EQ(TakeCalls(), "old create, old enable, old start");

    Scenes::AllowActivation();
    RunFrames();
    // The object called "off" is inactive and leaves no line, not even for its creation.
    EXPECT_EQ(TakeCalls(), "old disable, old destroy, a create, a enable, b create, b enable, loaded two, a start, b start");
    EXPECT_FALSE(old);
}

TEST_F(LifeCycleTest, AThirtyFpsFrameHoldsTwoStepsAndLateRunnersGoLast) {
    SceneObject::Create("z").AddComponent<LastTicker>();
    SceneObject::Create("a").AddComponent<Ticker>();
    Time::SetTargetFrameRate(30);
    // Over so many frames a small timing error would add up to a step too many or too few, so the
    // count has to be exactly two a frame.
    RunFrames(5000);
    EXPECT_EQ(log.Count("a step"), 10000);
    TakeCalls();
    RunFrames();
    // "z" was created first but goes last in each phase, and each step finishes for both objects
    // before the next begins.
    EXPECT_EQ(TakeCalls(), "a step, z step, a step, z step, a frame, z frame, a late, z late");
    // Stopping time stops the steps, while frames go on.
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a frame, z frame, a late, z late");
}

TEST_F(LifeCycleTest, AStaleReferenceStaysAbsentWhenItsSlotIsReused) {
    const Ref<SceneObject> doomed = SceneObject::Create("doomed");
    Destroy(doomed);
    // Destroy takes effect later, so the reference still holds until the frame has run.
    EXPECT_TRUE(doomed);
    RunFrames();
    SceneObject::Create("heir");
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->SetActive(false), std::logic_error);
}

TEST_F(LifeCycleTest, AHandlerMayDestroyALaterOneAndSubscribeAnother) {
    Event<> event;
    SceneObject& victim = SceneObject::Create("victim");
    event.Add(&owner, [&] {
        DestroyNow(&victim);
        event.Add(&owner, [] { Log::Info("newcomer"); });
    });
    event.Add(&victim, [] { Log::Info("victim"); });
    // Silent for two reasons: the victim is destroyed before its turn, and a handler added during
    // a raise waits for the next one.
    event.Raise();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    event.Raise();
    EXPECT_EQ(TakeCalls(), "newcomer");
}

TEST_F(LifeCycleTest, EachWaitEndsAtItsOwnMoment) {
    RunFrames();
    const SequenceHandle scaled = owner.StartSequence(NoteAfter(Wait::Seconds(0.5f), "scaled"));
    owner.StartSequence(NoteAfter(scaled, "waiter"));
    owner.StartSequence(NoteAfter(Wait::RealSeconds(1), "real"));
    owner.StartSequence(NoteAfter(Wait::EndOfFrame(), "end"));
    owner.StartSequence(NoteAfter(Wait::Seconds(0), "zero"));
    owner.StartSequence(NoteAfter(Wait::Step(), "step"));
    RunFrames();
    // A single frame ends the three shortest waits in the order of its phases, not in the order
    // they were started.
    EXPECT_EQ(TakeCalls(), "step, zero, end");
    Time::SetScale(0);
    // With time stopped, two seconds pass only for the wait on real time. The scaled one makes no
    // progress.
    RunSeconds(2);
    EXPECT_EQ(TakeCalls(), "real");
    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(TakeCalls(), "scaled, waiter");
    // A finished sequence still has a valid handle, which reports that it no longer runs.
    EXPECT_TRUE(scaled && !scaled.IsRunning());
}

TEST_F(LifeCycleTest, DeactivationEndsSequencesButNotDelayedCalls) {
    owner.StartSequence(NoteAfter(Wait::Frame(), "sequence"));
    owner.CallAfter(0.1f, [] { Log::Info("call"); });
    owner.Object().SetActive(false);
    // An inactive object starts no sequence, and the handle it returns tests false.
    EXPECT_FALSE(owner.StartSequence(NoteAfter(Wait::Frame(), "refused")));
    TakeCalls();
    // Switching the object on again does not revive the ended sequence, so only the delayed call
    // is heard.
    owner.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(TakeCalls(), "call");
}

TEST_F(LifeCycleTest, ATriggerFiresOncePerEntry) {
    Collider& trigger = *Build(R"({"scale": 2, "Collider": {"isTrigger": true}})").GetComponent<Collider>();
    SceneObject& visitor = Build(R"({"position": [0, 0, 5], "Collider": {}})");
    trigger.onTriggerEnter.Add(&owner, [](Collider& other) { Log::Info("{}", other.Object().Position().z); });
    // Contact begins between 1.6 and 1.4. Moving on to 0 stays inside and adds nothing, while
    // leaving for 3 and coming back to 1 counts as a second entry.
    for (const float z : {1.6f, 1.4f, 0.0f, 3.0f, 1.0f}) {
        visitor.SetPosition({0, 0, z});
        RunFrames();
    }
    EXPECT_EQ(TakeCalls(), "1.4, 1");
}

}  // namespace
}  // namespace driftline
