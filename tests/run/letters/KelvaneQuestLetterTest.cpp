/*
 * Plays the opening stage through the pilot and checks the letters hanging over its wave: where
 * they float, which way they face, and that a player's touch counts once in the spot's progress.
 * StartStage comes first in the letter tests, because it loads the gameplay scene and fills run,
 * which the assertions then read. Touches are simulated by raising the letter's trigger event, so
 * no surfer has to be steered into it. The last test stands apart and checks how IntList manages
 * its storage.
 */
#include "run/letters/KelvaneQuestLetter.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ocean/WaveGenerator.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/letters/LetterLayout.h"
#include "run/spots/dev/IntList.h"

namespace driftline {
namespace {

/// The first stage of the first spot, with its letters over the wave.
class KelvaneQuestLetterTest : public PilotTest {
protected:
    void StartStage(GameMode mode) {
        BootToMenus(*pilot);
        GameManager::Instance()->gameMode = mode;
        pilot->LoadScene("GameplayScene");
        run = GameplayManager::Instance();
        // A wait that may give up without failing: in multiplayer the letters stay empty, and that
        // test goes on to expect exactly this.
        pilot->TryUntil([this] { return !run->questLetters.empty(); }, 10);
        pilot->RunFrames(2);
    }
    SpotState& Progress() { return *GameManager::Instance()->GetSpotState("Snapper Rocks"); }
    static void Touch(KelvaneQuestLetter& letter, const char* tag) {
        SceneObject& body = SceneObject::Create("Toucher");
        // The tag is set before the event is raised, since the letter tells a player from other
        // bodies by it.
        body.tag = tag;
        letter.GetComponentInChildren<Collider>()->onTriggerEnter.Raise(body.AddComponent<Collider>());
    }

    Ref<GameplayManager> run;
};

TEST_F(KelvaneQuestLetterTest, TheStagesLettersFloatAboveTheCrestAndCountOnceWhenThePlayerTouchesThem) {
    StartStage(GameMode::CAREER);
    ASSERT_EQ(run->questLetters.size(), LettersOfStage(0, 3).size());
    KelvaneQuestLetter& letter = *run->questLetters.front();
    const Vector3 crest = WaveGenerator::GetPlayableWave()->GetCrest(letter.waveT);
    EXPECT_NEAR(letter.Object().Position().y - crest.y, letter.airHeight, 1e-3f);
    EXPECT_GE(letter.airHeight, 1.5f);
    EXPECT_LE(letter.airHeight, 3.5f);
    Vector3 toCamera = Camera::Main()->Object().Position() - letter.Object().Position();
    // Dropping the height leaves the turn about the vertical axis. A dot product of unit vectors
    // above 0.999 allows about 2.6 degrees of error.
    toCamera.y = 0;
    EXPECT_GT(glm::dot(letter.Object().Forward(), Normalized(toCamera)), 0.999f) << "it turns its face to the camera";

    Touch(letter, "Untagged");
    EXPECT_FALSE(Progress().kelvaneQuest[letter.letterIndex]);
    Touch(letter, "Player");
    EXPECT_TRUE(letter.unlocked);
    EXPECT_TRUE(Progress().kelvaneQuest[letter.letterIndex]);
    Touch(letter, "Player");
    // Counts over the whole array, so a second touch that marked a different letter would show up
    // too.
    EXPECT_EQ(std::ranges::count(Progress().kelvaneQuest, true), 1);
}

TEST_F(KelvaneQuestLetterTest, ALetterFoundBeforeShowsAsFoundAndChangesNothing) {
    StartStage(GameMode::CAREER);
    KelvaneQuestLetter& letter = *run->questLetters.front();
    // Its own position values are passed back in, so the found flag is what changes.
    letter.SetupLetter(true, letter.waveT, letter.airHeight);
    EXPECT_EQ(letter.GetComponentInChildren<MeshRenderer>()->SharedMaterial(), letter.invisMat);
    Touch(letter, "Player");
    // The flag went to the letter alone and not to the progress, so a true here could come only
    // from the touch.
    EXPECT_FALSE(Progress().kelvaneQuest[letter.letterIndex]);
}

TEST_F(KelvaneQuestLetterTest, MultiplayerHasNoLetters) {
    StartStage(GameMode::MULTIPLAYER);
    EXPECT_TRUE(run->questLetters.empty());
}

TEST(IntListTest, GrowsByAHundredKeepingItsElementsAndKeepsItsStorageWhenCleared) {
    IntList list;
    for (int i = 0; i < 150; ++i) list.Add(i);
    // Room for 100 runs out at the 101st element, and the next step of 100 holds the remaining
    // ones.
    EXPECT_EQ(list.Capacity(), 200);
    EXPECT_EQ(list.elems[149], 149);
    list.SetCapacity(120);  // Smaller than it is: refused.
    EXPECT_EQ(list.Capacity(), 200);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 200);
    IntList empty;
    empty.SetCapacity(7);
    EXPECT_EQ(empty.Capacity(), 7);
}

}  // namespace
}  // namespace driftline
