/*
 * Sorts the nodes of one model file into lists by the words in their names, so that a look can be
 * matched to its parts. BuildModelReferences walks the tree and hands skinned nodes to AddModel
 * and other meshes named as boards to AddBoard. BodiesFor and FindBoard then only read the lists.
 * The entries point into the model's own nodes, so the lists must be rebuilt whenever
 * `surferModel` changes.
 */
#include "frontend/character/CharacterModelData.h"

#include <algorithm>
#include <boost/algorithm/string/case_conv.hpp>
#include <ranges>

#include "engine/assets/RegisterAsset.h"
#include "engine/render/Material.h"

namespace driftline {
namespace {

// Unlike ByWord, this minds the case: material names and "female" must be in lower case to match.
bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

/// The value of the first word that the name contains, in any case; zero when there is none.
template <class T>
T ByWord(const std::string& name, std::initializer_list<std::pair<std::string_view, T>> words) {
    // The order of the words decides when a name contains several, so the more specific word must
    // come first.
    for (const auto& [word, value] : words) {
        if (Has(boost::to_lower_copy(name), word)) return value;
    }
    return {};
}

ModelData Describe(const ModelNode& node) {
    ModelData model;
    model.node = &node;
    for (const AssetRef<Material>& material : node.materials) {
        const std::string& name = material->name;
        // The tests run from strongest to weakest: a name with both "surfer" and "edit" is skin.
        // Where several materials match the same slot, the last one takes it.
        if (Has(name, "surfer")) {
            model.editableSkinMaterial = material;
        } else if (Has(name, "edit")) {
            (Has(name, "shirt") ? model.editableMaterialUpper : model.editableMaterial) = material;
        } else if (Has(name, "hair") && !model.editableMaterial) {
            // Hair counts only while the slot is empty, but an "edit" material that comes later
            // still replaces it.
            model.editableMaterial = material;
        }
    }
    return model;
}

}  // namespace

void CharacterModelData::BuildModelReferences() {
    // Emptying the lists first keeps a second call from adding each part twice, and leaves them
    // empty when there is no model.
    maleHairStyles = maleTeeAndShorts = maleShorts = maleWetsuit = {};
    femaleHairStyles = femaleTeeAndBikini = femaleBikini = femaleBathingSuit = femaleWetsuit = {};
    funBoards = hybridBoards = shortBoards = longBoards = {};
    if (!surferModel) return;
    surferModel->root.ForEach([this](const ModelNode& node) {
        if (node.IsSkinned()) {
            AddModel(node);
        } else if (node.HasMesh() && ByWord<bool>(node.name, {{"board", true}})) {
            AddBoard(node);
        }
    });
}

// A name without "female" counts as male. "bathing" stands before "suit" because a bathing suit's
// name may contain both, and would otherwise land among the wetsuits. Nodes that match no word are
// left out.
void CharacterModelData::AddModel(const ModelNode& node) {
    Models* list = Has(node.name, "female") ? ByWord<Models*>(node.name, {{"hair", &femaleHairStyles},
                                                                          {"shirt", &femaleTeeAndBikini},
                                                                          {"bikini", &femaleBikini},
                                                                          {"bathing", &femaleBathingSuit},
                                                                          {"suit", &femaleWetsuit}})
                                            : ByWord<Models*>(node.name, {{"hair", &maleHairStyles},
                                                                          {"shirt", &maleTeeAndShorts},
                                                                          {"shorts", &maleShorts},
                                                                          {"suit", &maleWetsuit}});
    if (!list) return;
    list->push_back(Describe(node));
    // Orders by the last character of the name, so nodes ending in 2, 0 and 1 end up as 0, 1, 2.
    // Being stable, the sort keeps nodes with the same digit in the order of the model.
    std::ranges::stable_sort(*list, {}, &ModelData::ModelType);
}

void CharacterModelData::AddBoard(const ModelNode& node) {
    using enum CharacterPrefs::BoardShape;
    // A name like "ShortBoard_Squash" gives SQUASH and goes to `shortBoards`. Without a shape word
    // the board is still listed, with the shape whose value is zero; without a type word it is
    // dropped.
    const auto shape = ByWord<CharacterPrefs::BoardShape>(node.name, {{"pin", PIN},
                                                                      {"square", SQUARE},
                                                                      {"squash", SQUASH},
                                                                      {"stringer", STRINGER},
                                                                      {"swallow", SWALLOW},
                                                                      {"rounded", ROUNDED}});
    Boards* list = ByWord<Boards*>(
        node.name, {{"fun", &funBoards}, {"hybrid", &hybridBoards}, {"short", &shortBoards}, {"long", &longBoards}});
    if (list) list->push_back({&node, shape});
}

const CharacterModelData::Models& CharacterModelData::BodiesFor(const CharacterPrefs& look) const {
    using enum CharacterPrefs::GearType;
    switch (look.gearType) {
        case TEE_AND_SHORTS: return maleTeeAndShorts;
        case SHORTS: return maleShorts;
        case TEE_AND_BIKINI: return femaleTeeAndBikini;
        case BIKINI: return femaleBikini;
        case BATHING_SUIT: return femaleBathingSuit;
        // Only wetsuits exist for both genders under one gear type, so only here does `isMale`
        // matter.
        default: return look.isMale ? maleWetsuit : femaleWetsuit;
    }
}

const BoardModelData* CharacterModelData::FindBoard(CharacterPrefs::BoardType type,
                                                    CharacterPrefs::BoardShape shape) const {
    using enum CharacterPrefs::BoardType;
    const Boards& list = type == FUN_BOARD    ? funBoards
                         : type == HYBRID     ? hybridBoards
                         : type == LONG_BOARD ? longBoards
                                              : shortBoards;
    // Searching from the back makes the last of several boards with the same shape win.
    for (const BoardModelData& board : list | std::views::reverse) {
        if (board.boardShape == shape) return &board;
    }
    return nullptr;
}

REGISTER_ASSET(CharacterModelData)

}  // namespace driftline
