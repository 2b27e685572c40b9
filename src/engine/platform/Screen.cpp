/*
 * Keeps the window's pixel size and derives the game's width from its shape.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Service.h"

namespace driftline::Screen {
namespace {

struct WindowPixels : EngineService {
    glm::ivec2 size{1280, kHeight};
};

}  // namespace

int Width() {
    const Vector2 window = WindowSize();
    // A 2560 by 1080 window gives 720 * 2560 / 1080 = 1706.67, so 1707.
    return std::max(1, RoundToInt(kHeight * window.x / window.y));
}

glm::ivec2 WindowSize() {
    return Service<WindowPixels>().size;
}

void SetWindowSize(glm::ivec2 pixels) {
    // At least 1 each way, as Width divides by the height.
    Service<WindowPixels>().size = glm::max(pixels, 1);
}

}  // namespace driftline::Screen
