/*
 * Loads development scenes, lets them run, and checks the pictures, materials and layout that
 * their effects leave behind. The effects that build on drawn frames go through a helper that
 * draws after every frame, while the tests of layout and wave shapes only run frames. Objects are
 * found by name in the loaded scene, so the names in a scene and in its test have to agree.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/render/DoubleBufferRT.h"
#include "framework/render/DownsampleDepth.h"
#include "ocean/WaveGenerator.h"
#include "pilot/PilotTest.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

/// Development scenes, played and drawn as a player would see them.
class DevelopmentEffectsTest : public PilotTest {
protected:
    DevelopmentEffectsTest() {
        options.size = "320x180";
        Relaunch();
    }

    // Draws every frame and not just the last, because an effect that feeds on its own earlier
    // picture needs each one. The loop tests its end after the first pass, so 0 seconds still
    // plays and draws exactly one frame.
    void DrawFor(float seconds) {
        const double end = pilot->Seconds() + seconds;
        do {
            pilot->RunFrames();
            pilot->Draw();
        } while (pilot->Seconds() < end);
    }

    // Steps over four bytes a pixel and looks at the second, green. A pixel counts from 41 of 255
    // upward, so the faintest end of a fading trail is left out.
    static int CountBright(const Picture& picture) {
        int bright = 0;
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) bright += picture.rgba[i + 1] > 40;
        return bright;
    }
};

TEST_F(DevelopmentEffectsTest, AFloatsPlaceOnTheWaveLeavesAFadingTrailOnTheMap) {
    pilot->LoadScene("dev/foam_trail");
    DrawFor(0.3f);
    const SceneObject& dot = *Scenes::FindObject("Dot");
    const Vector3 before = dot.LocalPosition();
    const auto& buffer = *Scenes::FindObject("MapCamera")->GetComponent<DoubleBufferRT>();
    DrawFor(1.2f);
    EXPECT_GT(Distance(dot.LocalPosition(), before), 0.5f);

    // One frame is drawn between the two reads of the camera's target. The target must have
    // changed by then, and the texture drawn into before must be the one that the fade material
    // now reads; otherwise the trail couldn't build up from frame to frame.
    const AssetRef<RenderTexture> previous = buffer.camera->targetTexture;
    DrawFor(0);
    const AssetRef<RenderTexture> last = buffer.camera->targetTexture;
    EXPECT_NE(last, previous);
    EXPECT_EQ(buffer.fadeMaterial->GetTexture("_PrevFrame"), previous);
    // The dot alone lights about 300 texels of the map; with the frames before, its path lights many more.
    EXPECT_GT(CountBright(pilot->Read(*last)), 1000);
}

TEST_F(DevelopmentEffectsTest, EachRenderHelperLeavesItsMark) {
    pilot->LoadScene("dev/render_helpers");
    DrawFor(0.1f);
    const auto material = [](std::string_view object) {
        return Scenes::FindObject(object)->GetComponent<Renderer>()->SharedMaterial();
    };
    EXPECT_EQ(material("Board")->shader->name, "Standard (Fake Alpha)");
    EXPECT_EQ(material("Mask")->GetInt("_StencilPass"), 2);
    EXPECT_EQ(material("Ball")->GetInt("_StencilComp"), 3);

    const SceneObject& main = *Scenes::FindObject("Camera");
    const SceneObject& copy = *Scenes::FindObject("Copy");
    EXPECT_EQ(copy.Position(), main.Position());
    EXPECT_TRUE(copy.GetComponent<Camera>()->depthTexture);
    EXPECT_TRUE(main.GetComponent<Camera>()->depthTexture);
    // The monitor's material must hold the very texture that the copied camera draws into, not one
    // that merely looks like it.
    EXPECT_EQ(material("Monitor")->GetTexture("_MainTex"), copy.GetComponent<Camera>()->targetTexture);
    EXPECT_NE(main.GetComponent<DownsampleDepth>()->downsampleMaterial, nullptr);
    EXPECT_EQ(Scenes::FindObject("Markers")->Components().size(), 2u);
}

TEST_F(DevelopmentEffectsTest, TheLessonsOverlayFramesWhatA2DColliderMarksOut) {
    pilot->LoadScene("dev/tutorial_window");
    pilot->RunFrames(2);
    SceneObject& frame = *Scenes::FindObject("TutorialCanvas")->FindDescendant("Middle");
    // Checked before the tap, so that the frame's showing afterwards is due to the tap.
    EXPECT_FALSE(frame.IsActive());
    hand->Tap("Frame");
    pilot->RunFrames(2);
    ASSERT_TRUE(frame.IsActive());
    const Rect card = Scenes::FindObject("Card")->GetComponent<RectTransform>()->ScreenRect();
    const Rect framed = frame.GetComponent<RectTransform>()->ScreenRect();
    // The lower corner and the size together fix all four edges, each to within about 1 or 2 units
    // of the screen.
    EXPECT_THAT(framed.Min(), IsNear(card.Min(), 1));
    EXPECT_THAT(framed.Size(), IsNear(card.Size(), 1));
}

TEST_F(DevelopmentEffectsTest, TheShapesScenePlaysEachShapeInTurnInEitherLookWithABoardForScale) {
    pilot->LoadScene("dev/wave_shapes");
    pilot->RunFrames(2);
    const WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
    const TextLabel& name = *Scenes::FindObject("Name")->GetComponent<TextLabel>();
    EXPECT_EQ(name.text, "heavy_barrel");
    // A lambda and not a stored number, so that each call reads the wave's present material, even
    // if a tap gave it another one.
    const auto ripples = [&] { return wave.GetComponent<Renderer>()->SharedMaterial()->GetFloat("_Ripples"); };
    EXPECT_EQ(ripples(), 1);
    hand->Tap("Plain");
    hand->Tap("ShowBoard");
    pilot->RunFrames(2);
    EXPECT_EQ(ripples(), 0);
    EXPECT_TRUE(Scenes::FindObject("Board"));
    // Long enough for the scene to move on by itself. The wave's own shape and the label are
    // checked apart, since either could change without the other.
    pilot->RunSeconds(15.2f);
    EXPECT_EQ(wave.WaveFinal()->name, "mellow");
    EXPECT_EQ(name.text, "mellow");
}

}  // namespace
}  // namespace driftline
