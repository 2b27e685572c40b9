#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/Picture.h"

namespace driftline {
namespace {

/// Where libpng reads the file from.
constexpr std::size_t kSignatureBytes = 8;
/// Past the signature, the header chunk's length and name, and its width, height, depth, colour type, compression
/// and filter.
constexpr std::size_t kInterlaceAt = kSignatureBytes + 8 + 12;

struct Reading {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading.bytes.size() - reading.at) png_error(png, "the file ends early");
    std::memcpy(out, reading.bytes.data() + reading.at, count);
    reading.at += count;
}

/// A bad file is told by DecodeBands' answer, and the whole decoder then says what is wrong with it. A good one's
/// remarks are not the game's business.
[[noreturn]] void LeaveOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

/// Asks libpng for 8-bit RGBA, as stb gives: 16-bit channels keep their high byte, gamma is left alone.
void AskForRgba(png_structp png, png_infop info) {
    const png_byte type = png_get_color_type(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
}

/// libpng leaves by a long jump on an error, so nothing here may need its destructor run; `band` outlives the jump.
bool ReadBands(png_structp png, png_infop info, Reading& reading, int bandRows, std::vector<std::uint8_t>& band,
               const Picture::Band& take) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reading, ReadFromMemory);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    AskForRgba(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t rowBytes = std::size_t{4} * width;
    if (png_get_rowbytes(png, info) != rowBytes) return false;
    band.resize(rowBytes * std::min(bandRows, height));
    // The file gives the top row first, and a band is handed over bottom row first.
    for (int top = height; top > 0;) {
        const int rows = std::min(bandRows, top);
        for (int row = rows - 1; row >= 0; --row) png_read_row(png, &band[rowBytes * row], nullptr);
        top -= rows;
        take(top, rows, std::span(band).first(rowBytes * rows));
    }
    return true;
}

}  // namespace

bool Picture::HasBands(std::span<const std::uint8_t> bytes) {
    return bytes.size() > kInterlaceAt && png_sig_cmp(bytes.data(), 0, kSignatureBytes) == 0 &&
           std::memcmp(&bytes[kSignatureBytes + 4], "IHDR", 4) == 0 && bytes[kInterlaceAt] == PNG_INTERLACE_NONE;
}

bool Picture::DecodeBands(std::span<const std::uint8_t> bytes, int bandRows, const Band& take) {
    if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LeaveOnError, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Reading reading{bytes};
    std::vector<std::uint8_t> band;
    const bool read = info && ReadBands(png, info, reading, std::max(bandRows, 1), band, take);
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

}  // namespace driftline
