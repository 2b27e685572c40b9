/*
 * Checks that decoding a PNG in bands of rows gives the same pixels as decoding it whole, and that
 * files unfit for bands are turned down. Test files are written in memory with libpng, in many
 * colour types and depths, then passed to the band decoder through a helper that puts the bands
 * back together and checks their order and sizes. The whole decoder serves as the reference.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include "engine/render/Picture.h"

namespace driftline {
namespace {

struct PngKind {
    const char* name;
    int colorType;
    int depth;
    bool interlaced = false;
    bool transparent = false;  ///< With a tRNS chunk.
};

// Takes the output vector as an untyped pointer, so that the write callbacks of both libpng and
// stb can use it. The caller must pass a vector of bytes.
void AppendTo(void* file, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(file)->insert(static_cast<std::vector<std::uint8_t>*>(file)->end(), bytes,
                                                          bytes + count);
}

// Has the signature libpng asks of a write function, and finds the vector through the pointer
// given to png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t count) {
    AppendTo(png_get_io_ptr(png), data, count);
}

/// A picture whose every sample differs from its neighbours', in the kind asked for.
std::vector<std::uint8_t> WritePng(const PngKind& kind, int width, int height) {
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, nullptr);
    png_set_IHDR(png, info, width, height, kind.depth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette holds as many colours as the depth can index, 16 for four bits and 256 for eight.
    // Other kinds get none, and the checks on `entries` below tell the two cases apart.
    const int entries = kind.colorType == PNG_COLOR_TYPE_PALETTE ? 1 << kind.depth : 0;
    std::vector<png_color> palette(entries);
    for (int i = 0; i < entries; ++i) palette[i] = {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)};
    if (entries > 0) png_set_PLTE(png, info, palette.data(), entries);
    const std::vector<png_byte> alphas{0, 90, 200};
    png_color_16 clear{.index = 0, .red = 0, .green = 0, .blue = 0, .gray = 7};
    // Transparency has two forms. A palette gets alphas for its first three entries, and the rest
    // stay opaque; a gray picture names one shade, 7, that is clear.
    if (kind.transparent) png_set_tRNS(png, info, alphas.data(), entries > 0 ? 3 : 0, entries > 0 ? nullptr : &clear);
    png_write_info(png, info);

    const int samples = png_get_channels(png, info) * width;
    std::vector<std::uint8_t> rows(png_get_rowbytes(png, info) * height);
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < samples; ++i) {
            // Wraps at the depth's range: sample 1 of row 2 is 7 + 26 = 33, which becomes 1 at two
            // bits. In 8-bit gray, sample 1 of row 0 is 7, so the clear shade does occur.
            const int value = (i * 7 + y * 13) % (1 << kind.depth);
            std::uint8_t* row = &rows[png_get_rowbytes(png, info) * y];
            if (kind.depth == 16) {
                // PNG stores the high byte first. The two bytes mostly differ, so keeping the
                // wrong one would show.
                row[2 * i] = static_cast<std::uint8_t>(value * 5);
                row[2 * i + 1] = static_cast<std::uint8_t>(value * 3);
            } else if (kind.depth == 8) {
                row[i] = static_cast<std::uint8_t>(value);
            } else {
                const int perByte = 8 / kind.depth;
                // Packs samples from the high bits down: at four bits, sample 0 is shifted by 4
                // and sample 1 by 0. The bits are OR-ed in, which relies on `rows` starting at
                // zero.
                row[i / perByte] |= static_cast<std::uint8_t>(value << (8 - kind.depth * (i % perByte + 1)));
            }
        }
    }
    // An interlaced picture is written in several passes over the rows, so libpng is given
    // pointers to them all at once.
    std::vector<png_bytep> pointers(height);
    for (int y = 0; y < height; ++y) pointers[y] = &rows[png_get_rowbytes(png, info) * y];
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// The pixels that the bands make up, checking that each row comes once, each band below the last.
std::vector<std::uint8_t> Assembled(std::span<const std::uint8_t> file, int bandRows, int width, int height,
                                    bool& read) {
    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    std::vector<int> given(height);
    // Holds the start of the previous band. Row numbers fall as bands arrive: seven rows in full
    // bands of three would start at 4, then 1, and end with a single row at 0.
    int below = height;
    read = Picture::DecodeBands(file, bandRows, [&](int y, int rows, std::span<const std::uint8_t> rgba) {
        EXPECT_LE(rows, bandRows);
        EXPECT_EQ(y + rows, below) << "bands come from the top down";
        EXPECT_EQ(rgba.size(), std::size_t{4} * width * rows);
        below = y;
        std::ranges::copy(rgba, pixels.begin() + std::ptrdiff_t{4} * width * y);
        for (int row = y; row < y + rows; ++row) ++given[row];
    });
    // A decode that fails may already have handed over some bands, so the rows are counted only
    // after a success.
    if (read) {
        EXPECT_EQ(std::ranges::count(given, 1), height);
    }
    return pixels;
}

TEST(PictureBandsTest, EveryKindOfPngGivesInBandsThePixelsThatDecodingItWholeGives) {
    const PngKind kinds[] = {
        {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgba", PNG_COLOR_TYPE_RGBA, 8},
        {"gray", PNG_COLOR_TYPE_GRAY, 8},
        {"gray with a clear shade", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"gray and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"two-bit gray", PNG_COLOR_TYPE_GRAY, 2},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8},
        {"four-bit palette with alphas", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"16-bit rgb", PNG_COLOR_TYPE_RGB, 16},
        {"16-bit rgba", PNG_COLOR_TYPE_RGBA, 16},
        {"interlaced", PNG_COLOR_TYPE_RGB, 8, true},
    };
    // Seven rows do not divide into bands of three, and five pixels of two or four bits end
    // partway through a byte, so both kinds of remainder are covered.
    constexpr int kWidth = 5, kHeight = 7, kBandRows = 3;
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<std::uint8_t> file = WritePng(kind, kWidth, kHeight);
        // Interlaced rows are spread over the whole file, so that kind has to be refused both here
        // and by the decoder.
        EXPECT_EQ(Picture::HasBands(file), !kind.interlaced);
        bool read = false;
        const std::vector<std::uint8_t> banded = Assembled(file, kBandRows, kWidth, kHeight, read);
        EXPECT_EQ(read, !kind.interlaced);
        if (read) {
            EXPECT_EQ(banded, Picture::Decode(file).rgba);
        }
    }
}

TEST(PictureBandsTest, AJpegOrADamagedPngIsLeftToTheWholeDecoder) {
    std::vector<std::uint8_t> jpeg;
    const std::uint8_t gray[4] = {10, 80, 150, 220};
    stbi_write_jpg_to_func([](void* out, void* data, int size) { AppendTo(out, data, size); }, &jpeg, 2, 2, 1, gray, 90);
    EXPECT_FALSE(Picture::HasBands(jpeg));
    // Starts as true, so that the false expected below must come from the decoder.
    bool read = true;
    Assembled(jpeg, 1, 2, 2, read);
    EXPECT_FALSE(read);

    std::vector<std::uint8_t> cut = WritePng({"rgb", PNG_COLOR_TYPE_RGB, 8}, 64, 64);
    // Half the file keeps the header intact and breaks off in the image data, which is why the
    // bands look available at first.
    cut.resize(cut.size() / 2);
    EXPECT_TRUE(Picture::HasBands(cut)) << "damage shows only when read";
    Assembled(cut, 16, 64, 64, read);
    EXPECT_FALSE(read);
    EXPECT_THROW(Picture::Decode(cut), std::runtime_error);
}

}  // namespace
}  // namespace driftline
