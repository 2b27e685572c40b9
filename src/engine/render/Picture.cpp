/*
 * Turns encoded pictures into packed rows of four-byte pixels, bottom row first, and writes them
 * back as PNG. Decode, Rasterise and SavePng each pass their rows through FlipRows, which is its
 * own inverse on packed pixels, so one function serves both directions. Measure fills in the size
 * alone and leaves `rgba` empty.
 */
#include "engine/render/Picture.h"

#include <SDL2/SDL_image.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace driftline {
namespace {

constexpr int kChannels = 4;

/// Files store the top row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height, std::size_t pitch) {
    std::vector<std::uint8_t> flipped;
    flipped.reserve(pitch * height);
    for (int row = height - 1; row >= 0; --row) {
        // Steps by `pitch` but copies only the pixels, so padding at a row's end is dropped: at
        // width 3 and pitch 16, 12 of every 16 bytes are kept.
        flipped.insert(flipped.end(), pixels + row * pitch, pixels + row * pitch + width * kChannels);
    }
    return flipped;
}

/// Gives the untouched pixels the drawing's mean colour: left black, they would darken its edges when filtered.
void TintBackground(std::vector<std::uint8_t>& rgba) {
    std::array<std::uint64_t, 3> sum{};
    // Starting at 1 keeps the division below defined when every alpha is 0. The price is a
    // slightly low mean: one opaque pixel of 200 gives 200 * 255 / 256 = 199.
    std::uint64_t coverage = 1;
    for (std::size_t i = 0; i < rgba.size(); i += kChannels) {
        // Weighted by alpha, so faint edge pixels count for little.
        for (int channel = 0; channel < 3; ++channel) sum[channel] += rgba[i + channel] * rgba[i + 3];
        coverage += rgba[i + 3];
    }
    for (std::size_t i = 0; i < rgba.size(); i += kChannels) {
        // Alpha stays 0, so a tinted pixel remains invisible.
        if ((rgba[i] | rgba[i + 1] | rgba[i + 2] | rgba[i + 3]) != 0) continue;
        for (int channel = 0; channel < 3; ++channel) rgba[i + channel] = sum[channel] / coverage;
    }
}

[[noreturn]] void RefusePicture(const char* reason) {
    throw std::runtime_error(std::string("unreadable picture: ") + reason);
}

}  // namespace

Picture Picture::Decode(std::span<const std::uint8_t> bytes) {
    Picture picture;
    // Asking for kChannels makes stb convert grey and RGB files too, so the row size below holds
    // for each of them. The pointer frees stb's pixels even if FlipRows throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes.data(), bytes.size(), &picture.width, &picture.height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) RefusePicture(stbi_failure_reason());
    picture.rgba = FlipRows(pixels.get(), picture.width, picture.height, picture.width * kChannels);
    return picture;
}

Picture Picture::Measure(std::span<const std::uint8_t> bytes) {
    Picture picture;
    if (!stbi_info_from_memory(bytes.data(), bytes.size(), &picture.width, &picture.height, nullptr)) {
        RefusePicture(stbi_failure_reason());
    }
    return picture;
}

Picture Picture::Rasterise(std::span<const std::uint8_t> svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), svg.size());
    if (!source) RefusePicture(SDL_GetError());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, 0),
                                                                           SDL_FreeSurface);
    // The loader leaves the source open, so it is closed here, ahead of the check, whether or not
    // drawing succeeded.
    SDL_RWclose(source);
    if (!surface) RefusePicture(SDL_GetError());
    Picture picture{surface->w, surface->h,
                    FlipRows(static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch)};
    TintBackground(picture.rgba);
    return picture;
}

void Picture::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> topFirst = FlipRows(rgba.data(), width, height, width * kChannels);
    if (!stbi_write_png(path.c_str(), width, height, kChannels, topFirst.data(), width * kChannels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace driftline
