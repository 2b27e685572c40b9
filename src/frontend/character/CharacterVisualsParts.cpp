/*
 * Builds the parts of a surfer from the model catalogue. ReplaceSkeleton has to come first: it
 * removes the old parts and puts new bones under `surferHips`, where CreateModel then looks up the
 * bones of hair and body by name. The board hangs from its own root and needs no bones. A choice
 * without a model is skipped, so the surfer is built without that part.
 */
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/render/FakeAlpha.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/character/Outfit.h"

namespace driftline {
namespace {

constexpr Color kSunkenBoardColor{1, 1, 1, 0.25f};
constexpr float kBodyReach = 1.5f;  // No pose takes a hand or a foot farther from the hips.

// Positions count from 0; one outside the list, such as -1, gives null rather than a neighbour.
const ModelData* ModelAt(const CharacterModelData::Models& models, int position) {
    return position >= 0 && position < std::ssize(models) ? &models[position] : nullptr;
}

// With no material, no item or no texture for this gender, the material keeps the texture it had.
void Dress(Material* material, const GearData* item, bool isMale, std::string_view half) {
    if (!material || !item || !item->TextureFor(isMale)) return;
    material->SetTexture("_MainTex", item->TextureFor(isMale));
    Log::Info("Set {} texture to {}", half, item->TextureFor(isMale)->name);
}

void ClearNames(SceneObject& bone) {
    bone.name.clear();
    for (const auto& child : bone.Children()) ClearNames(*child);
}

}  // namespace

void CharacterVisuals::ReplaceSkeleton() {
    for (const auto& child : holder->Children()) Destroy(*child);
    for (const auto& child : surfboardRoot->Children()) {
        // Only children that carry a mesh themselves go; anything else attached to the root
        // outlives the rebuild.
        if (child->GetComponent<MeshRenderer>()) Destroy(*child);
    }
    Destroy(*surferHips);
    // Cleared here because the build may find no new model, and OnStart takes a set `body` to mean
    // that somebody has built.
    hair = body = nullptr;
    currentFinModels.clear();
    if (const ModelNode* hips = modelData->surferModel->root.Find(surferHips->name)) {
        ClearNames(*surferHips);  // Clips bind by name, and may do so before the old bones are gone.
        surferHips = hips->Instantiate(Object());
    }
}

void CharacterVisuals::BuildHair(const CharacterPrefs& look) {
    const ModelData* model =
        ModelAt(look.isMale ? modelData->maleHairStyles : modelData->femaleHairStyles, look.hairType);
    if (!model) return;
    // CreateModel copies the node's materials, so the colour has to be set before it for a copy to
    // carry it.
    if (model->editableMaterial) model->editableMaterial->SetColor("_Color", look.hairColor);
    hair = CreateModel(*model->node);
}

void CharacterVisuals::BuildBody(const CharacterPrefs& look) {
    const std::optional<Outfit> outfit = Outfit::Of(look);
    const GearData* bottom = outfit ? gearData->GetGear(outfit->bottom, look.*outfit->bottomId) : nullptr;
    // `modelType` counts from 1: type 1 takes the first body, and type 0 becomes -1, for which
    // ModelAt gives null and no body is built.
    const ModelData* model = bottom ? ModelAt(modelData->BodiesFor(look), bottom->modelType - 1) : nullptr;
    if (!model) return;
    if (model->editableSkinMaterial) model->editableSkinMaterial->SetTexture("_DetailAlbedoMap", look.skinTexture);
    Dress(model->editableMaterial.get(), bottom, look.isMale, "bottom");
    if (outfit->hasTee) {
        // The tee is looked up under the whole outfit's kind, the bottom above under the bottom's
        // own kind.
        Dress(model->editableMaterialUpper.get(), gearData->GetGear(look.gearType, look.tShirt), look.isMale, "top");
    }
    body = CreateModel(*model->node);
}

SkinnedMeshRenderer& CharacterVisuals::CreateModel(const ModelNode& node) {
    const auto findBone = [&](const std::string& name) {
        // The hips can be the wanted bone themselves, so they are tried before their descendants.
        return surferHips->name == name ? surferHips.Get() : surferHips->FindDescendant(name);
    };
    SceneObject& object = SceneObject::Create(node.name, holder);
    object.layer = Layer::Actors;
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = node.LoadMesh();
    // A cube 3 units wide, 1.5 to each side of its centre, which doesn't depend on the pose.
    renderer.localBounds.size = Vector3(2 * kBodyReach);
    renderer.rootBone = findBone(node.rootBoneName);
    if (!renderer.rootBone) Log::Error("Rootbone Missing while creating model");
    // Copies keep this surfer's colours and textures when the catalogue's materials are edited for
    // the next build.
    for (const AssetRef<Material>& material : node.materials) renderer.materials.push_back(material->Copy());
    // The order must follow `boneNames`, since vertices refer to bones by index. A name that isn't
    // found still takes its place, or the later bones would shift.
    for (const std::string& name : node.boneNames) renderer.bones.emplace_back(findBone(name));
    return renderer;
}

void CharacterVisuals::BuildBoard() {
    if (!currentBoardData) return;
    const GearBoardTypeData& type = *currentBoardData->boardType;
    const BoardModelData* model = modelData->FindBoard(type.boardType, type.boardShape);
    if (!model) return;

    currentBoardObject = model->mainBoard->Instantiate(*surfboardRoot);
    currentBoardObject->SetLocalPosition({});
    board = currentBoardObject->GetComponent<Renderer>();
    for (Renderer* part : currentBoardObject->GetComponentsInChildren<Renderer>(true)) {
        part->Object().layer = Layer::Actors;
        for (const AssetRef<Material>& material : part->OwnMaterials()) {
            // A board takes its design from `textureMale` whatever the surfer's gender.
            material->SetTexture("_MainTex", currentBoardData->boardDesign->textureMale);
        }
        // The renderer on the board's root is the board; the others count as fins, in the order in
        // which they are found.
        if (part != board) currentFinModels.emplace_back(part->Object());
    }
    const GearFinSetup& fins = *currentBoardData->finSetup;
    const bool shown[] = {fins.fin1, fins.fin2, fins.fin3};
    for (std::size_t i = 0; i < currentFinModels.size(); ++i) {
        // With fin1 and fin3 set, the first and third parts show and the second is hidden. A
        // fourth part is hidden too, as a setup describes three.
        currentFinModels[i]->SetActive(i < std::size(shown) && shown[i]);
    }
    currentBoardObject->AddComponent<FakeAlpha>().SetColor(kSunkenBoardColor);
}

}  // namespace driftline
