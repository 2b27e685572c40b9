/*
 * Shapes styled characters into glyphs with sizes, breaks them into lines and moves the lines into
 * a box. BreakLines shapes everything first and then calls FillLine until no characters remain;
 * FitLines repeats that at smaller sizes. Placed characters match the input one to one by index,
 * and each line stores only its end, so lines must be walked in order. AlignLines adds to the
 * positions, so it is meant for a freshly broken block.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

namespace driftline {
namespace {

constexpr float kSlack = 0.05f;  // Text measured at exactly the width of its box must still fit in it.
constexpr float kSmallestScale = 0.66f;
constexpr float kSmallestLegibleSize = 18;
constexpr float kShrinkStep = 0.95f;
constexpr char32_t kEllipsis = U'…';

PlacedCharacter Shape(const StyledCharacter& styled, const TextFormat& format) {
    const Glyph* glyph = &format.font->GetGlyph(styled.code);
    // Index 0 means the font lacks the character. If the fallback lacks it too, the fallback's own
    // glyph 0 is used.
    if (glyph->index == 0 && format.fallback) glyph = &format.fallback->GetGlyph(styled.code);
    return {styled.code, glyph, format.size * styled.scale, {0, styled.rise * format.size}, styled.link};
}

float Gap(const PlacedCharacter& left, const PlacedCharacter& right, const TextFormat& format) {
    const Font* font = left.glyph->font;
    // Kerning looks glyphs up by their index in one font, so a pair from two fonts gets none.
    const float kerning = font == right.glyph->font ? font->Kerning(*left.glyph, *right.glyph) : 0;
    return (kerning + format.letterSpacing) * right.size;
}

/// Sets the x of as many characters from `first` as belong on one line.
TextBlock::Line FillLine(std::span<PlacedCharacter> characters, std::size_t first, const TextFormat& format,
                         float width) {
    TextBlock::Line line{first, 0};
    std::optional<TextBlock::Line> lastBreak;
    float pen = 0;
    for (std::size_t i = first; i < characters.size(); ++i) {
        PlacedCharacter& character = characters[i];
        if (i > first) pen += Gap(characters[i - 1], character, format);
        character.position.x = pen + character.Width() / 2;
        pen += character.Width();
        if (character.code == U'\n') return {i + 1, line.width};
        // A space moves the line's end but not its width, and never causes a break itself, so
        // trailing spaces may hang past the edge.
        if (character.code == U' ') {
            line.end = i + 1;
            lastBreak = line;
        } else if (format.wrap && pen > width + kSlack && i > first) {
            // Breaks after the last space, or inside the word if there was none. The first
            // character is always accepted, so a line is never empty and the loop in BreakLines
            // ends. Positions already set past the break are overwritten by the next line.
            return lastBreak.value_or(line);
        } else {
            line = {i + 1, pen};
        }
    }
    return line;
}

TextBlock EndInEllipsis(std::span<const StyledCharacter> text, const TextBlock& block, const TextFormat& format,
                        float width) {
    const float limit = width - Shape({kEllipsis}, format).Width();
    const auto firstHidden = std::ranges::find_if(block.characters, [&](auto& shown) { return shown.Right() > limit; });
    // The index of the first character that does not fit also cuts the styled text, since the two
    // lists run in parallel.
    std::vector<StyledCharacter> kept(text.begin(), text.begin() + (firstHidden - block.characters.begin()));
    kept.push_back({kEllipsis});
    return BreakLines(kept, format, kUnlimitedWidth);
}

}  // namespace

TextBlock BreakLines(std::span<const StyledCharacter> text, const TextFormat& format, float width) {
    TextBlock block;
    for (const StyledCharacter& styled : text) block.characters.push_back(Shape(styled, format));

    const float lineHeight = format.lineHeight * format.size;
    // With a line height of 24 and capitals 14 tall the baseline is at -19, so capitals reach from
    // -19 to -5, leaving 5 above and below.
    const float firstBaseline = -(lineHeight + format.font->CapitalHeight() * format.size) / 2;
    for (std::size_t next = 0; next < text.size();) {
        const TextBlock::Line line = FillLine(block.characters, next, format, width);
        // Adding keeps the rise that Shape stored in y. The block's height so far is that of the
        // lines above.
        for (; next < line.end; ++next) block.characters[next].position.y += firstBaseline - block.size.y;
        block.lines.push_back(line);
        block.size = {std::max(block.size.x, line.width), block.size.y + lineHeight};
    }
    return block;
}

TextBlock FitLines(std::span<const StyledCharacter> text, TextFormat format, Vector2 room) {
    const auto tooWide = [&](const TextBlock& block) { return block.size.x > room.x + kSlack; };
    const auto tooTall = [&](const TextBlock& block) {
        // A single line is never too tall, and a room height of 0 or less sets no limit.
        return block.lines.size() > 1 && room.y > 0 && block.size.y > room.y + kSlack;
    };
    // Size 40 may shrink to 26.4 and size 20 to 18. A size of 18 or less does not shrink at all.
    const float smallest = std::max(format.size * kSmallestScale, kSmallestLegibleSize);
    TextBlock block = BreakLines(text, format, room.x);
    while ((tooWide(block) || tooTall(block)) && format.size > smallest) {
        // Clamping makes the last step land exactly on the smallest size, which ends the loop.
        format.size = std::max(format.size * kShrinkStep, smallest);
        block = BreakLines(text, format, room.x);
    }
    return tooWide(block) && block.lines.size() == 1 ? EndInEllipsis(text, block, format, room.x) : block;
}

void AlignLines(TextBlock& block, const Rect& box, Vector2 alignment) {
    // y grows upwards, so the block hangs from the box's top edge: a block of 40 in a box of 100
    // at 0.5 starts 30 below it.
    const float top = box.y + box.height - (box.height - block.size.y) * alignment.y;
    std::size_t next = 0;
    for (const TextBlock::Line& line : block.lines) {
        const Vector2 origin{box.x + (box.width - line.width) * alignment.x, top};
        for (; next < line.end; ++next) block.characters[next].position += origin;
    }
}

}  // namespace driftline
