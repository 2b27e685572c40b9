#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace driftline {

/// Text that is sharp at any size. It is laid out again only when something that matters to the layout has changed.
class TextLabel : public Graphic {
public:
    std::string text;     ///< UTF-8.
    AssetRef<Font> font;  ///< fonts/text.otf when none.
    float fontSize = 22;
    Alignment alignment = Alignment::Center;
    float letterSpacing = 0;  ///< In ems.
    float lineHeight = 1.25f;  ///< In ems.
    bool wrap = false;
    bool shrinkToFit = true;  ///< See FitLines. A rectangle of no width never squeezes its text.
    /// Reads the tags of ParseMarkup. Text from other players goes into a label without it, or through EscapeMarkup.
    bool richText = false;

    REFLECT_DERIVED(TextLabel, Graphic, text, font, fontSize, alignment, letterSpacing, lineHeight, wrap, shrinkToFit,
                    richText)

    TextLabel() { raycastTarget = false; }

    /// The size of the text on unbroken lines.
    Vector2 PreferredSize();
    /// The fonts and measures that the text is laid out with.
    const TextFormat& Format();
    /// The laid-out characters, for effects to move and colour. Changes last until the text is next laid out.
    std::span<PlacedCharacter> Characters();
    /// Undoes such changes.
    void ResetCharacters() { placedIn_.reset(); }
    /// The id of the link under a point of the screen.
    std::optional<std::string> FindLinkAt(Vector2 screenPoint);
    /// How often the text has been laid out.
    int LayoutCount() const { return layoutCount_; }

    LayoutSize Measure(Axis axis) override;
    void StampLayout(LayoutStamp& stamp) override;
    void Paint(Painter& painter) override;

private:
    /// The text as it was last read.
    struct Source {
        std::string text;
        bool richText = false;
        TextFormat format;
        AssetRef<Font> font;
        AssetRef<Font> fallback;
        StyledText styled;
        Vector2 unbrokenSize{0};
        int revision = 0;
    };
    struct Placement {
        Rect box;
        Alignment alignment;
        bool shrinkToFit;

        bool operator==(const Placement&) const = default;
    };

    void ReadIfChanged();

    Source source_;
    std::optional<Placement> placedIn_;
    TextBlock block_;
    int layoutCount_ = 0;
};

}  // namespace driftline
