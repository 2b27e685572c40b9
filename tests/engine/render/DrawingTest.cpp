/*
 * Draws small scenes into an offscreen window, reads the pixels back and checks them, either
 * against expected colours or against a second picture of the same scene made another way. The
 * fixture sets up a black scene, and its helpers add glowing walls or a textured square to it.
 * Drawing goes through one frame renderer, whose device hands back RGBA bytes. Objects stay in the
 * scene from one reading to the next, so the order in which a test adds walls, draws and hides
 * them decides what each reading shows.
 */
#include <fmt/format.h>

#include <set>

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/GpuResidency.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

// The window and the pictures share this side, so a whole picture is 32 x 32 pixels and 4096 bytes
// of RGBA.
constexpr int kSide = 32;

// Colours each vertex from all the attributes that a bake reads from the mesh, in a pattern that shows a vertex read
// from the wrong place.
constexpr const char* kBakedShader = R"(#shader Test/Baked
#bake 2
#cull Off
#include "common.glsl"
varying vec3 vColor;
varying float vShade;
#ifdef VERTEX
void Work() {
    vColor = fract(aPosition * 3.7 + vec3(aUv0 * 5.0, 0.0) + aNormal + aTangent.xyz + aColor.rgb);
    vShade = 0.5 + 0.25 * aUv1.x + 0.25 * aUv2.y;
}
#ifdef BAKING
void main() {
    Work();
    baked0 = vec4(vColor, 0.0);
    baked1 = vec4(vShade);
}
#else
void main() {
#ifdef BAKED
    vColor = Baked(uBaked0).rgb;
    vShade = Baked(uBaked1).x;
#else
    Work();
#endif
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#endif
#else
void main() { fragColor = vec4(vColor * vShade, 1.0); }
#endif
)";

/// A base of its own, so that the window outlives the engine.
struct OffscreenWindow {
    Window window{{.size = {kSide, kSide}, .offscreen = true}};
};

// Bases are built in the order they are listed and destroyed in reverse, so OffscreenWindow has to
// stay ahead of EngineTest.
class DrawingTest : protected OffscreenWindow, public EngineTest {
protected:
    // With background and ambient light both black, a wall's colour comes from its own emission,
    // and a pixel that nothing covers reads as zero.
    DrawingTest() {
        Build(R"({"Camera": {"backgroundColor": "#000000"}, "RenderSettings": {"ambientColor": "#000000"}})");
    }

    /// A wall across the view that glows in a colour.
    SceneObject& Wall(float z, std::string_view shader, std::string_view color, std::string_view more = "") {
        // Doubled braces are literal braces to fmt. The text in `more` lands right after the
        // colours object inside the material, so it has to begin with a comma to keep the JSON
        // valid.
        return Build(fmt::format(R"({{"position": [0, 0, {}], "scale": 50, "MeshFilter": {{"mesh": "builtin/quad"}},
            "MeshRenderer": {{"materials": [{{"shader": "{}", "colors": {{"_EmissionColor": "{}"}} {}}}]}}}})",
                                 z, shader, color, more));
    }

    /// Of the middle row.
    Vector3 PixelAt(int column) {
        // A new frame is drawn on each call, so two readings in a row see whatever changed in the
        // scene between them.
        const Picture picture = renderer.Device().Read(renderer.Draw(kSide, kSide));
        // The index skips half the rows and then `column` pixels of four bytes each. Column 16
        // gives 4 * (512 + 16) = 2112, the first byte of that pixel.
        const std::uint8_t* pixel = &picture.rgba[4 * (kSide * kSide / 2 + column)];
        return Vector3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
    Vector3 CenterPixel() { return PixelAt(kSide / 2); }

    /// The picture of a square of `mesh` that nearly fills the view, drawn with `material` and then hidden.
    std::vector<std::uint8_t> Shown(const AssetRef<Material>& material, const AssetRef<Mesh>& mesh) {
        // Wall supplies the object and its components; its scale, mesh and material are then
        // replaced, so the shader and colour given here do not reach the picture.
        SceneObject& square = Wall(5, "Unlit", "#FFFFFF");
        square.SetLocalScale(Vector3(5));
        square.GetComponent<MeshFilter>()->mesh = mesh;
        square.GetComponent<MeshRenderer>()->SetMaterial(material);
        std::vector<std::uint8_t> picture = renderer.Device().Read(renderer.Draw(kSide, kSide)).rgba;
        // Hiding the square keeps it out of later pictures, which lets two calls be compared byte
        // for byte.
        square.SetActive(false);
        return picture;
    }

    /// A picture file taller than a band of an upload, each row of its own colour, so that a band out of place shows.
    AssetRef<Texture> StripesFile(Picture& stripes) {
        // The caller gets the source pixels through `stripes`, to build a texture that never went
        // through a file.
        stripes = {4, 150, {}};
        for (int y = 0; y < stripes.height; ++y) {
            for (int x = 0; x < stripes.width; ++x) {
                // The shade climbs by 1.7 a row, so no two rows share one: row 1 gets 1, row 2
                // gets 3 and row 149 gets 253. Green runs the other way, and blue tells the four
                // columns apart.
                const auto shade = static_cast<std::uint8_t>(y * 255 / stripes.height);
                stripes.rgba.insert(stripes.rgba.end(), {shade, std::uint8_t(255 - shade), std::uint8_t(x * 60), 255});
            }
        }
        // SavePng writes to a path while WriteAsset takes contents, so the picture goes through a
        // scratch file before it becomes an asset.
        const std::filesystem::path file = folder.Path() / "stripes.png";
        stripes.SavePng(file.string());
        const Bytes encoded = Service<Files>().Read(file).value();
        WriteAsset("textures/stripes.png", AsText(encoded));
        return Assets::Load<Texture>("textures/stripes.png");
    }

    // A null texture is allowed, for a draw that must not touch the textures under test. A keyword
    // selects another variant of the same shader.
    static AssetRef<Material> Showing(const AssetRef<Texture>& texture, std::string_view keyword = "") {
        auto material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->SetTexture("_MainTex", texture);
        if (!keyword.empty()) material->EnableKeyword(std::string(keyword));
        return material;
    }

    // As a member it is built after both bases and destroyed before them, so the window and the
    // engine exist for its whole life. Without antialiasing, edges are not blended over
    // neighbouring pixels.
    FrameRenderer renderer{Antialiasing::Off};
};

TEST_F(DrawingTest, TheBoardIsSolidShowsThroughWaterAndHidesBehindItsRider) {
    Wall(5, "Standard (Fake Alpha)", "#FF0000");
    EXPECT_THAT(CenterPixel(), IsNear(Vector3(1, 0, 0), 0.02f));
    // The red board stays behind this wall, so the expected colour is a mix: a quarter of the red
    // and three quarters of the blue.
    Wall(4, "Standard", "#0000FF", R"(, "renderQueue": 1900)");
    EXPECT_THAT(CenterPixel(), IsNear(Vector3(0.25f, 0, 0.75f), 0.02f));
    // Nearer than both earlier walls and opaque, so neither the red nor the blue may be left in
    // the pixel.
    Wall(3, "Standard", "#00FF00");
    EXPECT_THAT(CenterPixel(), IsNear(Vector3(0, 1, 0), 0.02f));
}

TEST_F(DrawingTest, AStencilTestPassesOnlyWhereItWasWritten) {
    // This wall tests the stencil and does not get past it alone: with no other wall to write the
    // reference value, the first reading stays black.
    Wall(4, "Standard With Stencil", "#FF0000",
         R"(, "renderQueue": 2001, "floats": {"_StencilRef": 1, "_StencilComp": 3})");
    EXPECT_THAT(CenterPixel(), IsNear(Vector3(0), 0.02f));
    // The writing wall is created second and stands further away. The explicit queue of the red
    // wall, not the order of creation, has to put the write before the test. Red then passes and
    // covers the blue.
    Wall(5, "Standard With Stencil", "#0000FF", R"(, "floats": {"_StencilRef": 1, "_StencilPass": 2})");
    EXPECT_THAT(CenterPixel(), IsNear(Vector3(1, 0, 0), 0.02f));
}

TEST_F(DrawingTest, AMirroredCameraFlipsThePictureLeftToRightAndKeepsItsFrontFaces) {
    // A unit square left of the middle, 5 units ahead.
    Build(R"({"position": [-1, 0, 5], "MeshFilter": {"mesh": "builtin/quad"},
              "MeshRenderer": {"materials": [{"shader": "Standard", "colors": {"_EmissionColor": "#FF0000"}}]}})");
    Camera& camera = *Scenes::FindComponent<Camera>();
    const float across = camera.WorldToViewportPoint({-1, 0, 5}).x;
    // The viewport position runs from 0 to 1 across the picture. A value of 0.4 would give column
    // 12, and its mirror image is column 31 - 12 = 19.
    const int left = static_cast<int>(across * kSide), right = kSide - 1 - left;
    // Keeps the two columns apart on either side of the middle, at most 14 and at least 17, so
    // that one square cannot cover both by sitting in the centre.
    ASSERT_LT(left, kSide / 2 - 1);
    EXPECT_THAT(PixelAt(left), IsNear(Vector3(1, 0, 0), 0.02f));
    EXPECT_THAT(PixelAt(right), IsNear(Vector3(0), 0.02f));
    // A mirror flip also reverses the winding of triangles on screen. If culling did not allow for
    // that, the square would vanish instead of moving to the right.
    camera.mirrored = true;
    EXPECT_THAT(PixelAt(left), IsNear(Vector3(0), 0.02f));
    EXPECT_THAT(PixelAt(right), IsNear(Vector3(1, 0, 0), 0.02f));
    EXPECT_EQ(camera.WorldToViewportPoint({-1, 0, 5}).x, across) << "screen points are those of the unflipped picture";
}

TEST_F(DrawingTest, AVertexStageWorkedOutByThePixelStageDrawsTheSamePicture) {
    if (!renderer.Device().BakesVertices()) GTEST_SKIP() << "this renderer runs vertex stages as they are";
    // The loader serves the test's own shader from memory and passes other names, such as the
    // included common.glsl, on to the shipped shaders.
    const AssetRef<Shader> baked = Shader::Parse("baked.shader", [](const std::string& file) {
        return file == "baked.shader" ? std::string(kBakedShader) : Assets::ReadFile("shaders/" + file);
    });
    // Has to match the `#bake 2` line of the source, which fills baked0 and baked1.
    ASSERT_EQ(baked->bakeTargets, 2);
    // Over a row of the bake's targets, and a mesh without colours, which read as white.
    const AssetRef<Mesh> grid = Primitives::Quad(Vector2(1), 31, 21);
    // Each extra channel feeds the shade through another component: aUv1.x adds 0.25 * 0.7, so the
    // shade is 0.675 where aUv2.y is 0 and 0.925 where it is 1. Channels swapped by mistake would
    // change the brightness.
    grid->uv1.assign(grid->vertices.size(), Vector2(0.7f, 0));
    grid->uv2 = grid->uv0;
    grid->Apply();
    SceneObject& wall = Wall(1, "Standard", "#000000");
    wall.GetComponent<MeshFilter>()->mesh = grid;
    wall.SetLocalScale(Vector3(1));
    const auto draw = [&](const AssetRef<Shader>& shader) {
        wall.GetComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>(shader));
        return renderer.Device().Read(renderer.Draw(kSide, kSide)).rgba;
    };
    const std::vector<std::uint8_t> bakedPicture = draw(baked);
    // The copy has the same source and differs in this one field, so a difference between the
    // pictures can come only from the baking path.
    auto plain = std::make_shared<Shader>(*baked);
    plain->bakeTargets = 0;
    const std::vector<std::uint8_t> plainPicture = draw(plain);

    ASSERT_EQ(bakedPicture.size(), plainPicture.size());
    int differing = 0;
    std::set<std::array<std::uint8_t, 3>> colors;
    for (std::size_t i = 0; i < plainPicture.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // A difference of one step in 255 is let through as rounding. Alpha is left out, since
            // the inner loop stops after three channels.
            differing += std::abs(bakedPicture[channel] - plainPicture[channel]) > 1;
        }
        colors.insert({plainPicture[i], plainPicture[i + 1], plainPicture[i + 2]});
    }
    EXPECT_EQ(differing, 0);
    // Guards against an empty success: two blank pictures would agree as well.
    EXPECT_GT(colors.size(), 100u) << "the pattern shows where each vertex was read from";
}

TEST_F(DrawingTest, AMeshOfManyTrianglesIsDrawnWholeThoughItIsHandedOverInParts) {
    SceneObject& wall = Wall(1, "Standard", "#FF0000");
    wall.GetComponent<MeshFilter>()->mesh = Primitives::Quad(Vector2(3), 120, 90);
    wall.SetLocalScale(Vector3(1));
    const Picture picture = renderer.Device().Read(renderer.Draw(kSide, kSide));
    int unlit = 0;
    // The sheet fills the view in full red, so a part that was not drawn would leave black pixels,
    // which fall below 250.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) unlit += picture.rgba[i] < 250;
    EXPECT_EQ(unlit, 0);
}

TEST_F(DrawingTest, ASkinnedMeshPosedByTheProcessorDrawsAsTheVertexStageWouldPoseIt) {
    // A lit sheet whose left half follows one bone and right half another, blended across the middle, and bent.
    const AssetRef<Mesh> sheet = Primitives::Quad(Vector2(2), 12, 12);
    for (std::size_t i = 0; i < sheet->vertices.size(); ++i) {
        // Blends over the middle quarter unit to each side: x = -0.25 gives 0, x = 0 gives 0.5 and
        // x = 0.25 gives 1. The two weights of a vertex add up to one.
        const float right = glm::clamp(sheet->vertices[i].x * 2 + 0.5f, 0.0f, 1.0f);
        sheet->joints.push_back({0, 1, 0, 0});
        sheet->weights.emplace_back(1 - right, right, 0, 0);
    }
    // Identity bind poses leave the vertices in the sheet's own space before the bones move them.
    // There has to be one for each bone.
    sheet->bindPoses = {Matrix4(1), Matrix4(1)};
    sheet->Apply();
    SceneObject& wall = Wall(3, "Standard", "#101010");
    SceneObject& bent = SceneObject::Create("bent", &wall);
    bent.SetLocalEulerAngles({0, 40, 10});
    auto& skin = wall.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = sheet;
    // The order matters, because the joint numbers 0 and 1 pushed above index this list. The wall
    // itself is the first bone and its rotated child the second.
    skin.bones = {Ref<SceneObject>(wall), Ref<SceneObject>(bent)};
    skin.materials = wall.GetComponent<MeshRenderer>()->materials;
    // The flat quad would otherwise be drawn along with the skinned sheet, in the same place.
    wall.GetComponent<MeshRenderer>()->SetEnabled(false);
    wall.SetLocalScale(Vector3(1));
    Build(R"({"rotation": [50, -30, 0], "Light": {}})");

    const auto draw = [&](bool onProcessor) {
        // The setting stays on the device after the call, so each picture sets it again before
        // drawing.
        renderer.Device().PoseOnProcessor(onProcessor);
        return renderer.Device().Read(renderer.Draw(kSide, kSide)).rgba;
    };
    const std::vector<std::uint8_t> byProcessor = draw(true), byVertexStage = draw(false);
    int differing = 0;
    std::set<std::uint8_t> reds;
    for (std::size_t i = 0; i < byProcessor.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Two steps of difference are allowed here, as the posing arithmetic runs on two
            // different processors.
            differing += std::abs(byProcessor[channel] - byVertexStage[channel]) > 2;
        }
        reds.insert(byVertexStage[i]);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(reds.size(), 8u) << "the bent sheet is lit unevenly";
}

TEST_F(DrawingTest, APictureFileReadStraightIntoItsStorageInBandsDrawsAsItsPixelsDo) {
    Picture stripes;
    const AssetRef<Texture> file = StripesFile(stripes);
    ASSERT_TRUE(file->HasBands());
    // Holds the same pixels but was never a file. It needs mipmaps too, since 150 rows shrink into
    // fewer than 32 pixels and the reduced levels decide the colours.
    auto whole = std::make_shared<Texture>(stripes.width, stripes.height);
    whole->mipmaps = true;
    std::ranges::copy(stripes.rgba, whole->EditBytes().begin());
    const AssetRef<Mesh> square = Assets::Load<Mesh>("builtin/quad");
    EXPECT_EQ(Shown(Showing(file), square), Shown(Showing(whole), square));
    EXPECT_TRUE(file->HasBands()) << "its pixels were never held";
}

TEST_F(DrawingTest, WhatANewSceneLeavesUndrawnForASecondIsLetGoAndDrawsAsBeforeWhenNeededAgain) {
    // Held across scenes here, as the catalogue of gear holds the pictures of every look.
    Picture stripes;
    const AssetRef<Texture> file = StripesFile(stripes);
    // Unreadable, so its pixels need not be kept in main memory after the upload. That makes it
    // the exception among the resources checked below.
    auto drawnOnly = std::make_shared<Texture>(2, 2);
    drawnOnly->readable = false;
    drawnOnly->SetPixels(std::vector<Color>(4, Color{0, 1, 0, 1}));
    const AssetRef<Mesh> square = Primitives::Quad(Vector2(1), 3, 3);
    // The first and last materials share a texture and differ in the shader variant, so the last
    // one checks that a dropped variant is built again.
    const AssetRef<Material> materials[] = {Showing(file), Showing(drawnOnly), Showing(file, "ANOTHER_VARIANT")};
    std::vector<std::vector<std::uint8_t>> before;
    for (const AssetRef<Material>& material : materials) before.push_back(Shown(material, square));

    WriteAsset("scenes/next.json", R"({"objects": [{"Camera": {"backgroundColor": "#000000"}}]})");
    LoadScene("next");
    // The shader stays drawn, its other variant not.
    Shown(Showing(nullptr), Assets::Load<Mesh>("builtin/quad"));
    // The draw just above used neither the held textures nor `square`, so their time undrawn keeps
    // running through this wait.
    RunSeconds(GpuResidency::kSettleSeconds);
    EXPECT_FALSE(file->gpu.IsCurrent());
    EXPECT_FALSE(square->gpu.IsCurrent());
    EXPECT_TRUE(drawnOnly->gpu.IsCurrent()) << "its one copy of the pixels is on the graphics processor";

    // Redrawing has to upload the file's picture and the mesh again and match the first pictures
    // exactly, byte for byte.
    for (std::size_t i = 0; i < std::size(materials); ++i) EXPECT_EQ(Shown(materials[i], square), before[i]) << i;
}

TEST_F(DrawingTest, EveryShippedShaderBuilds) {
    const Mesh& quad = *Assets::Load<Mesh>("builtin/quad");
    // The colour is ignored. The call is there for its effect, a full frame drawn before the
    // direct draws below.
    CenterPixel();
    int shaders = 0;
    // Walking the folder means that a newly added shader is covered without being listed here.
    // Included files such as common.glsl are passed over by their extension.
    for (const auto& file : std::filesystem::directory_iterator(Device::AssetFolder() / "shaders")) {
        if (file.path().extension() != ".shader") continue;
        const AssetRef<Shader> shader = Shader::Parse(
            file.path().filename(), [](const std::string& name) { return Assets::ReadFile("shaders/" + name); });
        const Material material(shader);
        // Goes straight to the device rather than through the frame renderer, so no scene object
        // is needed to try a material.
        EXPECT_NO_THROW(renderer.Device().Draw({.mesh = &quad, .material = &material})) << file.path();
        ++shaders;
        if (shader->bakeTargets == 0) continue;
        // As a graphics processor draws it, with its vertex stage doing the work.
        auto unbaked = std::make_shared<Shader>(*shader);
        unbaked->bakeTargets = 0;
        const Material plain(unbaked);
        EXPECT_NO_THROW(renderer.Device().Draw({.mesh = &quad, .material = &plain})) << file.path() << " unbaked";
    }
    // An empty or misplaced folder would otherwise pass without building anything.
    EXPECT_GT(shaders, 0);
}

}  // namespace
}  // namespace driftline
