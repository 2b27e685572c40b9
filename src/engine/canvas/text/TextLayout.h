#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Markup.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace driftline {

struct TextFormat {
    const Font* font = nullptr;
    const Font* fallback = nullptr;  ///< For the characters that `font` lacks.
    float size = 0;
    float letterSpacing = 0;  ///< Ems added between characters.
    float lineHeight = 0;     ///< Ems from baseline to baseline.
    bool wrap = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    const Glyph* glyph = nullptr;
    float size = 0;
    Vector2 position{0};  ///< The middle of its advance, on its baseline.
    int link = StyledCharacter::kNoLink;
    /// Bottom left, top left, top right, bottom right; when set they replace the label's colour.
    std::optional<std::array<Color, 4>> cornerColors{};

    bool IsVisible() const { return code != U'\n' && glyph->ink.width > 0; }
    float Width() const { return code == U'\n' ? 0 : glyph->advance * size; }
    float Left() const { return position.x - Width() / 2; }
    float Right() const { return position.x + Width() / 2; }
};

/// Characters broken into lines: x from each line's start, y down from the top of the block.
struct TextBlock {
    struct Line {
        std::size_t end = 0;  ///< One past its last character.
        float width = 0;      ///< Without trailing spaces.
    };

    std::vector<PlacedCharacter> characters;
    std::vector<Line> lines;
    Vector2 size{0};
};

inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

/// Capitals are centred in their line, so that fonts of any metrics sit in the middle of a button.
TextBlock BreakLines(std::span<const StyledCharacter> text, const TextFormat& format, float width);

/// Like BreakLines, but text too large for `room` shrinks as far as it stays legible, and a single line then ends in an ellipsis.
TextBlock FitLines(std::span<const StyledCharacter> text, TextFormat format, Vector2 room);

/// Moves the characters into `box`; `alignment` runs from (0, 0) at the top left to (1, 1) at the bottom right.
void AlignLines(TextBlock& block, const Rect& box, Vector2 alignment);

}  // namespace driftline
