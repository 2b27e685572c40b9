#pragma once

#include "engine/math/Vector.h"

/// The game sees a screen 720 pixels high whatever the window's size, so steering feels the same everywhere.
namespace driftline::Screen {

inline constexpr int kHeight = 720;

int Width();
inline int Height() {
    return kHeight;
}
inline Vector2 Size() {
    return {Width(), Height()};
}

/// The real pixels that are drawn.
glm::ivec2 WindowSize();
void SetWindowSize(glm::ivec2 pixels);

}  // namespace driftline::Screen
