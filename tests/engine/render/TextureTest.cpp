/*
 * Checks when a texture may drop its pixels and how it gets them back. Pixels that came from an
 * encoded picture or a file are decoded again on the next request, edited ones are kept, and those
 * of an unreadable texture are lost. Writes of small blocks are followed up to the point where an
 * upload would collect them.
 */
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
    // The file is read in full before the folder, a local, is destroyed on return.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(TextureTest, DecodedPixelsThatAreDroppedAreDecodedAgainWhenAskedFor) {
    const AssetRef<Texture> texture = Texture::FromEncoded(EncodedPicture());
    // Copied, because releasing the pixels drops the storage that Bytes refers to.
    const std::vector<std::uint8_t> decoded(texture->Bytes().begin(), texture->Bytes().end());
    EXPECT_EQ(decoded, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    texture->ReleasePixels();
    // Asked before Bytes, so the size has to be right while the pixels are gone.
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_TRUE(std::ranges::equal(texture->Bytes(), decoded));
}

TEST(TextureTest, EditedPixelsAreDroppedOnlyFromAnUnreadableTexture) {
    const AssetRef<Texture> decoded = Texture::FromEncoded(EncodedPicture());
    // After this edit the encoded picture no longer matches, so decoding it again would bring back
    // 255 instead of 0.
    decoded->EditBytes()[0] = 0;
    Texture made(1, 1);
    made.SetPixels(std::array{Color{0, 1, 0, 1}});
    Texture drawnOnly(1, 1);
    drawnOnly.readable = false;
    drawnOnly.SetPixels(std::array{Color{0, 1, 0, 1}});
    for (const Texture* texture : {decoded.get(), &made, &drawnOnly}) texture->ReleasePixels();
    EXPECT_EQ(decoded->Bytes()[0], 0);
    EXPECT_EQ(made.Bytes()[1], 255);
    // The green that was set is gone and reads as 0, unlike in the readable texture above.
    EXPECT_EQ(drawnOnly.Bytes()[1], 0);
}

TEST(TextureTest, BlocksWrittenAfterAnUnreadableTextureIsLetGoWaitOnlyForTheNextUpload) {
    Texture texture(3, 2, TextureFormat::R8);
    texture.readable = false;
    texture.Write({1, 1, 2, 1, {7, 8}});
    // The block starts at column 1 of row 1 in a texture three wide, so its bytes land at 1 * 3 +
    // 1 = 4 and 5.
    EXPECT_TRUE(std::ranges::equal(texture.Bytes(), std::vector<std::uint8_t>{0, 0, 0, 0, 7, 8}));
    // The write went into pixels still held, so no separate block is waiting.
    EXPECT_TRUE(texture.TakeBlocks().empty());

    texture.ReleasePixels();
    // With the pixels released there is nothing to write into, so the block itself is kept until
    // it is taken, and taking it empties the list.
    texture.Write({0, 0, 1, 2, {5, 6}});
    EXPECT_TRUE(texture.OnlyBlocksChanged());
    const std::vector<Texture::Block> blocks = texture.TakeBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].height, 2);
    EXPECT_EQ(blocks[0].bytes, (std::vector<std::uint8_t>{5, 6}));
    EXPECT_TRUE(texture.TakeBlocks().empty());
    // Columns 2 and 3 are asked for, but the last column is 2.
    EXPECT_THROW(texture.Write({2, 0, 2, 1, {1, 2}}), std::invalid_argument);

    texture.Write({0, 0, 1, 1, {9}});
    // Asking for all the bytes to edit also discards the block that was waiting from the line
    // above.
    std::ranges::fill(texture.EditBytes(), 1);
    EXPECT_FALSE(texture.OnlyBlocksChanged()) << "a whole edit is uploaded whole";
    EXPECT_TRUE(texture.TakeBlocks().empty());
}

using PictureFileTest = EngineTest;

TEST_F(PictureFileTest, PixelsLetGoAreReadFromTheFileAgain) {
    const std::vector<std::uint8_t> encoded = EncodedPicture();
    // WriteAsset takes text, so the bytes are viewed as characters with an explicit length, which
    // lets zero bytes through.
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
