#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

/// A 2 x 1 PNG: red, then blue.
std::vector<std::uint8_t> EncodedPicture() {
    const TemporaryFolder folder;
    const std::string path = (folder.Path() / "picture.png").string();
    Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(TextureTest, DecodedPixelsThatAreDroppedAreDecodedAgainWhenAskedFor) {
    const AssetRef<Texture> texture = Texture::FromEncoded(EncodedPicture());
    const std::vector<std::uint8_t> decoded(texture->Bytes().begin(), texture->Bytes().end());
    EXPECT_EQ(decoded, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    texture->ReleasePixels();
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_TRUE(std::ranges::equal(texture->Bytes(), decoded));
}

TEST(TextureTest, EditedPixelsAreDroppedOnlyFromAnUnreadableTexture) {
    const AssetRef<Texture> decoded = Texture::FromEncoded(EncodedPicture());
    decoded->EditBytes()[0] = 0;
    Texture made(1, 1);
    made.SetPixels(std::array{Color{0, 1, 0, 1}});
    Texture drawnOnly(1, 1);
    drawnOnly.readable = false;
    drawnOnly.SetPixels(std::array{Color{0, 1, 0, 1}});
    for (const Texture* texture : {decoded.get(), &made, &drawnOnly}) texture->ReleasePixels();
    EXPECT_EQ(decoded->Bytes()[0], 0);
    EXPECT_EQ(made.Bytes()[1], 255);
    EXPECT_EQ(drawnOnly.Bytes()[1], 0);
}

using PictureFileTest = EngineTest;

TEST_F(PictureFileTest, PixelsLetGoAreReadFromTheFileAgain) {
    const std::vector<std::uint8_t> encoded = EncodedPicture();
    WriteAsset("textures/picture.png", {reinterpret_cast<const char*>(encoded.data()), encoded.size()});
    const AssetRef<Texture> texture = Assets::Load<Texture>("textures/picture.png?clamp");
    const std::vector<std::uint8_t> decoded(texture->Bytes().begin(), texture->Bytes().end());
    texture->ReleasePixels();
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_TRUE(std::ranges::equal(texture->Bytes(), decoded));
    EXPECT_EQ(decoded, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

}  // namespace
}  // namespace driftline
