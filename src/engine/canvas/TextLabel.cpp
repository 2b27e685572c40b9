/*
 * Lays out text in two cached stages and paints it. ReadIfChanged parses the text and measures it
 * unbroken when the text, the markup switch or the format differs from the last reading;
 * Characters then places it when the box, alignment or shrinking differs. The public fields may be
 * set freely, since each use compares them anew. Colours belong to neither stage, so changing them
 * costs no layout.
 */
#include "engine/canvas/TextLabel.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/draw/GlyphBrush.h"
#include "engine/canvas/draw/Painter.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr const char* kDefaultFont = "fonts/text.otf";
constexpr Vector2 kLinkReach{0.3f, 0.9f};  // Ems around a link's characters that still hit it: fingers are blunt.
constexpr float kTextMiddle = 0.35f;       // Ems above the baseline.

}  // namespace

REGISTER_COMPONENT(TextLabel)

void TextLabel::ReadIfChanged() {
    if (!source_.fallback) source_.fallback = Assets::Load<Font>(kDefaultFont);
    const AssetRef<Font>& face = font ? font : source_.fallback;
    const TextFormat format{face.get(), source_.fallback.get(), fontSize, letterSpacing, lineHeight, wrap};
    if (format == source_.format && richText == source_.richText && text == source_.text) return;

    source_.text = text;
    source_.richText = richText;
    source_.format = format;
    // The format holds bare font pointers, so the references are stored beside it.
    source_.font = face;
    source_.styled = richText ? ParseMarkup(text) : PlainText(text);
    source_.unbrokenSize = BreakLines(source_.styled.characters, format, kUnlimitedWidth).size;
    // The revision goes into the layout stamp, which is how a change of text shows there.
    ++source_.revision;
    // The box may be the same as before, so the old placement has to be dropped for the new text
    // to be laid out.
    ResetCharacters();
}

Vector2 TextLabel::PreferredSize() {
    ReadIfChanged();
    return source_.unbrokenSize;
}

const TextFormat& TextLabel::Format() {
    ReadIfChanged();
    return source_.format;
}

std::span<PlacedCharacter> TextLabel::Characters() {
    ReadIfChanged();
    const Placement placement{Rectangle().GetRect(), alignment, shrinkToFit};
    if (placedIn_ != placement) {
        const Rect& box = placement.box;
        // A box without width, perhaps not laid out yet, gives unlimited room rather than breaking
        // or shrinking the text to nothing.
        const Vector2 room = box.width > 0 ? box.Size() : Vector2(kUnlimitedWidth);
        block_ = shrinkToFit ? FitLines(source_.styled.characters, source_.format, room)
                             : BreakLines(source_.styled.characters, source_.format, room.x);
        AlignLines(block_, box, AlignmentFraction(alignment));
        placedIn_ = placement;
        ++layoutCount_;
    }
    return block_.characters;
}

std::optional<std::string> TextLabel::FindLinkAt(Vector2 screenPoint) {
    const Vector2 point = Rectangle().ScreenToLocal(screenPoint);
    const PlacedCharacter* nearest = nullptr;
    float nearestRise = kUnlimitedWidth;
    for (const PlacedCharacter& character : Characters()) {
        // Distances are taken from the middle of the character, not its baseline. At size 20 a
        // character 10 wide is hit within 0.3 * 20 + 5 = 11 units sideways and 18 up or down.
        const Vector2 away = glm::abs(point - character.position - Vector2(0, kTextMiddle * character.size));
        const Vector2 reach = kLinkReach * character.size + Vector2(character.Width() / 2, 0);
        if (character.link == StyledCharacter::kNoLink || away.x > reach.x || away.y > reach.y) continue;
        // The reach of neighbouring lines can overlap, so the line closest in height wins; on a
        // tie the earlier character stays.
        if (away.y < nearestRise) std::tie(nearest, nearestRise) = std::pair(&character, away.y);
    }
    return nearest ? std::optional(source_.styled.links[nearest->link]) : std::nullopt;
}

LayoutSize TextLabel::Measure(Axis axis) {
    const Vector2 unbroken = PreferredSize();
    if (axis == kHorizontal) return {.preferred = unbroken.x};
    const float width = Rectangle().Size().x;
    // Wrapping makes the height depend on the width, so the width must be set before the height is
    // measured. Text that fits unbroken reuses the known size.
    if (!wrap || width <= 0 || width >= unbroken.x) return {.preferred = unbroken.y};
    return {.preferred = BreakLines(source_.styled.characters, source_.format, width).size.y};
}

void TextLabel::StampLayout(LayoutStamp& stamp) {
    ReadIfChanged();
    stamp.Add(source_.revision);
}

void TextLabel::Paint(Painter& painter) {
    const std::span<const PlacedCharacter> characters = Characters();
    // The whole text gets one layer before the next begins, so the layers of neighbouring
    // characters do not interleave.
    for (const GlyphLayer& layer : GlyphLayers(*this)) {
        const CornerColors colors = layer.isFace ? FaceColors() : EffectColors(layer.color);
        for (const PlacedCharacter& character : characters) {
            if (!character.IsVisible() || character.size <= 0) continue;
            Brush brush = GlyphBrush(*character.glyph, {character.Left(), character.position.y}, character.size, layer);
            brush.colors = colors;
            // A character's own colours replace the label's on the face only, and still fade with
            // the label's alpha.
            if (layer.isFace && character.cornerColors) {
                brush.colors = *character.cornerColors;
                for (Color& corner : brush.colors) corner.a *= color.a;
            }
            painter.Fill(brush);
        }
    }
}

}  // namespace driftline
