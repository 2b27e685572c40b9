/*
 * Loads the icon font and a table of character codes once, then turns an icon's name into its
 * glyph, or null when the table lacks the name.
 */
#include "engine/canvas/text/IconFont.h"

#include "engine/assets/ReadData.h"

namespace driftline {

IconFont::IconFont() : font_(Assets::Load<Font>("fonts/icons.otf")) {
    const DataNode names = Assets::ReadJson("fonts/icons");
    const DataReader file(names, "fonts/icons.json");
    ReadData(file.Member("codes"), codes_);
}

const Glyph* IconFont::Find(const std::string& name) const {
    const auto found = codes_.find(name);
    return found == codes_.end() ? nullptr : &font_->GetGlyph(found->second);
}

}  // namespace driftline
