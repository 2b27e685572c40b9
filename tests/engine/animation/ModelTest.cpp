/*
 * Writes a tiny binary model, changed a little for each case, into the test's assets and loads it
 * back as a model file, a mesh or an animated scene object. One group of tests checks what a good
 * file turns into; the other expects DataError when the model file is loaded, before any mesh is
 * asked for. Meshes are addressed by the file's name, a # and the mesh's name.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/model/ModelFile.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"
#include "support/TinySurferModel.h"

namespace driftline {
namespace {

using ModelTest = EngineTest;

TEST_F(ModelTest, NodesMeshesAndClipsAreMirroredIntoOurSpace) {
    WriteAsset("models/tiny.glb", TinySurferModel());
    SceneObject& model = Build(R"({"Model": {"file": "models/tiny.glb"},
        "Animator": {"controller": {"model": "models/tiny.glb", "states": {"Turn": {"clip": "Turn"}}}}})");
    // Puts the model one second into Turn; the positions below belong to that pose and not to the
    // one it was built in.
    model.GetComponent<Animator>()->Update(1);
    EXPECT_THAT(model.Find("Hips")->Position(), IsNear(Vector3(-2, 0, 0), 1e-5f));
    EXPECT_THAT(model.Find("Hips")->Forward(), IsNear(Vector3(-1, 0, 0), 1e-4f));

    const AssetRef<Mesh> mesh = Assets::Load<Mesh>("models/tiny.glb#Scrap");
    EXPECT_EQ(mesh->vertices[0], Vector3(-1, 0, 0));
    EXPECT_THAT(mesh->normals[0], IsNear(Normalized(Vector3(-1, 1, 1)), 1e-5f));
}

TEST_F(ModelTest, DamagedFilesAreRefused) {
    std::string overrun = TinySurferModel();
    // The replacement is as long as the text it replaces, so the file's own lengths still add up
    // and only the data's place is wrong. The other two cases are a file cut short and an empty
    // one.
    overrun.replace(overrun.find("\"byteOffset\": 80"), 16, "\"byteOffset\": 96");
    for (const std::string& bytes : {overrun, TinySurferModel().substr(0, 200), std::string()}) {
        WriteAsset("models/damaged.glb", bytes);
        EXPECT_THROW(Assets::Load<ModelFile>("models/damaged.glb"), DataError);
    }
}

// Takes the list as JSON text, so that cases can also pass something that is no list: [3] becomes
// {"sections": [3]}.
std::string WithSections(const std::string& counts) {
    return TinySurferModel(R"({"sections": )" + counts + "}");
}

TEST_F(ModelTest, AMeshInSectionsKnowsTheBoundsOfEach) {
    WriteAsset("models/cut.glb", WithSections("[3]"));
    const AssetRef<Mesh> mesh = Assets::Load<Mesh>("models/cut.glb#Scrap");
    ASSERT_EQ(mesh->sections.size(), 1u);
    EXPECT_EQ(mesh->sections[0].stretch.firstIndex, 0);
    EXPECT_EQ(mesh->sections[0].stretch.indexCount, 3);
    // The box reaches from -1 to 0 in x and from 0 to 1 in y and z, so it is measured on the
    // mirrored vertices.
    EXPECT_THAT(mesh->sections[0].bounds.center, IsNear(Vector3(-0.5f, 0.5f, 0.5f), 1e-6f));
    EXPECT_THAT(mesh->sections[0].bounds.size, IsNear(Vector3(1, 1, 1), 1e-6f));
}

TEST_F(ModelTest, SectionsThatMissTheTrianglesAreRefused) {
    int file = 0;
    // The mesh has a single triangle, so 3 is the only count that fits. 2 is no whole triangle, 6
    // and 3 + 3 run past the end, and 0 + 3 has the right sum but an empty section.
    for (const char* counts : {"[2]", "[6]", "[0, 3]", "[3, 3]", "[\"3\"]", "3"}) {
        const std::string name = "models/miscut" + std::to_string(++file) + ".glb";
        WriteAsset(name, WithSections(counts));
        EXPECT_THROW(Assets::Load<ModelFile>(name), DataError) << counts;
    }
}

TEST_F(ModelTest, AMeshNamesItsCoarserStandInWhichSharesItsBindPoses) {
    WriteAsset("models/far.glb", TinySurferModel(R"({"coarser": {"mesh": "Scrap_far", "below": 0.4}})"));
    const AssetRef<Mesh> mesh = Assets::Load<Mesh>("models/far.glb#Scrap");
    ASSERT_TRUE(mesh->coarser);
    EXPECT_EQ(mesh->coarser->name, "Scrap_far");
    EXPECT_FLOAT_EQ(mesh->coarserBelow, 0.4f);
    EXPECT_EQ(mesh->coarser->bindPoses, mesh->bindPoses);
    EXPECT_EQ(mesh->bindPoses.size(), 1u);
}

TEST_F(ModelTest, AMeshIsReadAgainOnlyOnceNothingHoldsIt) {
    WriteAsset("models/worn.glb", TinySurferModel(R"({"coarser": {"mesh": "Scrap_far", "below": 0.4}})"));
    const AssetRef<ModelFile> model = Assets::Load<ModelFile>("models/worn.glb");
    const ModelNode& hair = *model->root.Find("male_hair_1");
    // The mesh returned here is dropped at the end of the line. That the weak pointer has expired
    // shows that neither the node nor the loaded model keeps it alive.
    const std::weak_ptr<Mesh> unworn = hair.LoadMesh();
    EXPECT_TRUE(unworn.expired());

    AssetRef<Mesh> worn = hair.LoadMesh();
    // Two nodes that use one mesh get the same object for as long as somebody holds it.
    EXPECT_EQ(worn, model->root.Find("male_shorts_1")->LoadMesh());
    EXPECT_EQ(worn->vertices[0], Vector3(-1, 0, 0));
    ASSERT_TRUE(worn->coarser);
    EXPECT_EQ(worn->bindPoses.size(), 1u);
    EXPECT_EQ(worn->coarser->bindPoses, worn->bindPoses);

    // A file cut short after loading is refused when a mesh is next read from it, not while one is held.
    WriteAsset("models/worn.glb", TinySurferModel().substr(0, 200));
    // Answered from the mesh still held, without a look at the damaged file. Letting go of it
    // forces a new read, which then fails.
    EXPECT_EQ(hair.LoadMesh(), worn);
    worn.reset();
    EXPECT_THROW(hair.LoadMesh(), DataError);
}

TEST_F(ModelTest, CoarserStandInsThatCantServeAreRefused) {
    int file = 0;
    // In turn: a mesh that isn't there, no threshold, a threshold of zero, a bare name in place of
    // an object, and a mesh standing in for itself.
    for (const char* link : {R"({"mesh": "Nothing", "below": 0.4})", R"({"mesh": "Scrap_far"})",
                             R"({"mesh": "Scrap_far", "below": 0})", R"("Scrap_far")",
                             R"({"mesh": "Scrap", "below": 0.4})"}) {
        const std::string name = "models/badfar" + std::to_string(++file) + ".glb";
        WriteAsset(name, TinySurferModel(std::string(R"({"coarser": )") + link + "}"));
        EXPECT_THROW(Assets::Load<ModelFile>(name), DataError) << link;
    }
}

}  // namespace
}  // namespace driftline
