#pragma once

#include "engine/assets/Asset.h"

namespace driftline {

class SceneObject;
class Sprite;

/// Readies what the interface of `tree` (inactive parts too) may show later, so that no frame that first shows it
/// waits: the glyphs of its texts and icons, with the printable basic Latin characters of each font that they use,
/// which the texts put into labels later are mostly made of; and the pictures of its images, as WarmUpPicture.
void WarmUpInterface(const SceneObject& tree);
/// Has the sprite's picture uploaded before the next frame is drawn, rather than in the frame that first shows it.
void WarmUpPicture(const AssetRef<Sprite>& sprite);

}  // namespace driftline
