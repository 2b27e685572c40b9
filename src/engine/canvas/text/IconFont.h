#pragma once

#include <map>
#include <string>

#include "engine/canvas/text/Font.h"
#include "engine/core/Service.h"

namespace driftline {

/// The icons of fonts/icons.otf by name.
class IconFont : public EngineService {
public:
    IconFont();

    const Glyph* Find(const std::string& name) const;

private:
    AssetRef<Font> font_;
    std::map<std::string, int> codes_;
};

}  // namespace driftline
