#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Texture.h"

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
    texture->DropDecodedPixels();
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_TRUE(std::ranges::equal(texture->Bytes(), decoded));
}

TEST(TextureTest, EditedPixelsAreNeverDropped) {
    const AssetRef<Texture> decoded = Texture::FromEncoded(EncodedPicture());
    decoded->EditBytes()[0] = 0;
    Texture made(1, 1);
    made.SetPixels(std::array{Color{0, 1, 0, 1}});
    for (const Texture* texture : {decoded.get(), &made}) texture->DropDecodedPixels();
    EXPECT_EQ(decoded->Bytes()[0], 0);
    EXPECT_EQ(made.Bytes()[1], 255);
}

}  // namespace
}  // namespace driftline
