/*
 * Checks three components that change what a mesh renderer's materials show: one converts them for
 * a fake alpha, one swaps in stencil variants, and one alternates two render textures between a
 * camera and a material. Each test builds its object from JSON and then looks at the renderer's
 * material list or the camera's target.
 */
#include "engine/render/MeshRenderer.h"
#include "framework/render/DoubleBufferRT.h"
#include "framework/render/FakeAlpha.h"
#include "framework/render/StencilSet.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using RenderHelpersTest = EngineTest;

TEST_F(RenderHelpersTest, FakeAlphaConvertsOnceAndFallsBackToStandard) {
    SceneObject& board = Build(R"({"MeshRenderer": {"materials": [{"shader": "Unlit"}, null]}, "FakeAlpha": {}})");
    // This is a reference to the renderer's own list, so later reads see the swapped materials,
    // while converted holds on to the first replacement for comparison.
    const auto& materials = board.GetComponent<MeshRenderer>()->materials;
    const AssetRef<Material> converted = materials[0];
    EXPECT_EQ(converted->shader->name, "Standard (Fake Alpha)");
    board.GetComponent<FakeAlpha>()->SetColor(kRed);
    // A new colour must go into the material already made, not cause a second conversion.
    EXPECT_EQ(materials[0], converted);
    EXPECT_EQ(converted->GetColor("_FakeAlphaColor"), kRed);
    board.GetComponent<FakeAlpha>()->SetEnabled(false);
    // Disabling leads to Standard, not back to the Unlit shader that the slot started with.
    EXPECT_EQ(materials[0]->shader->name, "Standard");
}

TEST_F(RenderHelpersTest, StencilSetSkipsAShaderWithoutAVariant) {
    SceneObject& object = Build(R"({"MeshRenderer": {"materials": [{"shader": "Unlit"}, {"shader": "Standard"}]},
                                    "StencilSet": {"_pass": "Replace"}})");
    const auto& materials = object.GetComponent<MeshRenderer>()->materials;
    // The variant is sought under the shader's name plus " With Stencil". Unlit has none, so slot
    // 0 keeps its shader and slot 1 is still handled.
    EXPECT_TRUE(log.Contains("Shader \"Unlit With Stencil\" not found!"));
    EXPECT_EQ(materials[0]->shader->name, "Unlit");
    EXPECT_EQ(materials[1]->shader->name, "Standard With Stencil");
    EXPECT_EQ(materials[1]->GetInt("_StencilPass"), 2);
}

TEST_F(RenderHelpersTest, DoubleBufferShowsTheTextureThatItIsNotDrawing) {
    auto& buffer = *Build(R"({"Camera": {}, "MeshRenderer": {"materials": [{"shader": "Unlit"}]},
                              "DoubleBufferRT": {"prevFrameObject": "."}})")
                        .GetComponent<DoubleBufferRT>();
    // Set before the first frames run, so the component works with two textures the test can tell
    // apart.
    buffer.renderTargets = {std::make_shared<RenderTexture>(4, 4), std::make_shared<RenderTexture>(4, 4)};
    RunFrames();
    // Raising onPreRender by hand stands in for a rendered frame. The target goes 0, 1, 0 and the
    // material gets the other texture, 1 - drawn, so the one being drawn is not also being read.
    for (const int drawn : {0, 1, 0}) {
        buffer.camera->onPreRender.Raise();
        EXPECT_EQ(buffer.camera->targetTexture, buffer.renderTargets[drawn]);
        EXPECT_EQ(buffer.fadeMaterial->GetTexture("_PrevFrame"), buffer.renderTargets[1 - drawn]);
    }
}

}  // namespace
}  // namespace driftline
