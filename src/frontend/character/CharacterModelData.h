#pragma once

#include "engine/animation/model/ModelFile.h"
#include "frontend/character/CharacterPrefs.h"

namespace driftline {

/// A hair style or a body of the reference model.
struct ModelData {
    const ModelNode* node = nullptr;
    AssetRef<Material> editableMaterialUpper;  ///< Takes the top's texture.
    AssetRef<Material> editableMaterial;       ///< Takes the bottom's texture, or the hair colour.
    AssetRef<Material> editableSkinMaterial;

    /// The digit that ends its name.
    int ModelType() const { return node->name.back() - '0'; }
};

/// A board of the reference model; the node's children are its fins.
struct BoardModelData {
    const ModelNode* mainBoard = nullptr;
    CharacterPrefs::BoardShape boardShape{};
};

/// The parts that looks are built from, sorted out of one reference model by their names.
class CharacterModelData : public Asset {
public:
    using Models = std::vector<ModelData>;
    using Boards = std::vector<BoardModelData>;

    AssetRef<ModelFile> surferModel;
    REFLECT(CharacterModelData, surferModel)

    Models maleHairStyles, maleTeeAndShorts, maleShorts, maleWetsuit;
    Models femaleHairStyles, femaleTeeAndBikini, femaleBikini, femaleBathingSuit, femaleWetsuit;
    Boards funBoards, hybridBoards, shortBoards, longBoards;

    void OnLoaded() override { BuildModelReferences(); }
    void BuildModelReferences();

    /// The bodies of the look's outfit, which must be one of its gender's.
    const Models& BodiesFor(const CharacterPrefs& look) const;
    /// Null when the model has no such board.
    const BoardModelData* FindBoard(CharacterPrefs::BoardType type, CharacterPrefs::BoardShape shape) const;

private:
    void AddModel(const ModelNode& node);
    void AddBoard(const ModelNode& node);
};

}  // namespace driftline
