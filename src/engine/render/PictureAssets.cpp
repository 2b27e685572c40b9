#include <boost/algorithm/string.hpp>
#include <map>

#include "engine/assets/ReadData.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"

namespace driftline {
namespace {

constexpr std::string_view kKnownOptions[] = {"clamp", "point", "nomips", "size", "scale", "border"};

/// An asset name such as "ui/panel.svg?clamp&border=24", taken apart.
struct PictureName {
    explicit PictureName(const std::string& name) {
        std::vector<std::string> parts;
        boost::split(parts, name, boost::is_any_of("?&"));
        file = parts.front();
        for (const std::string& part : std::span(parts).subspan(1)) {
            const size_t equals = part.find('=');
            const std::string key = part.substr(0, equals);
            if (std::ranges::count(kKnownOptions, key) == 0) throw DataError(name + ": unknown option \"" + key + '"');
            const std::string value = equals == std::string::npos ? "true" : part.substr(equals + 1);
            options[key] = DataNode::Parse(value.find(',') == std::string::npos ? value : '[' + value + ']', name);
        }
    }

    template <class T>
    T Get(const std::string& option, T fallback) const {
        return options.contains(option) ? ReadAs<T>(DataReader(options.at(option), file)) : fallback;
    }

    std::string file;
    std::map<std::string, DataNode> options;
};

AssetRef<Texture> FromSvg(std::string svg, int width, float scale) {
    return std::make_shared<Texture>([svg = std::move(svg), width, scale] {
        const int baseWidth = width > 0 ? width : Picture::Rasterise(AsBytes(svg), 0).width;
        return Picture::Rasterise(AsBytes(svg), RoundToInt(static_cast<float>(baseWidth) * scale));
    });
}

/// A PNG or JPEG that is read again whenever its pixels are wanted, which is seldom after the first upload: its
/// encoded bytes would cost main memory all the while. Most PNG files can be uploaded a band at a time, so that
/// their pixels are never held whole beside the storage that they go to (8 MiB of the globe's Earth).
AssetRef<Texture> FromPictureFile(const std::string& file, const std::string& bytes) {
    const Picture size = Picture::Measure(AsBytes(bytes));
    auto decode = [file] { return Picture::Decode(AsBytes(Assets::ReadFile(file))); };
    if (!Picture::HasBands(AsBytes(bytes))) return std::make_shared<Texture>(decode, size.width, size.height);
    auto bands = [file](int rows, const Picture::Band& take) {
        return Picture::DecodeBands(AsBytes(Assets::ReadFile(file)), rows, take);
    };
    return std::make_shared<Texture>(decode, bands, size.width, size.height);
}

}  // namespace

AssetRef<Texture> Texture::Load(const std::string& name) {
    const PictureName picture(name);
    std::string bytes = Assets::ReadFile(picture.file);
    AssetRef<Texture> texture;
    try {
        texture = picture.file.ends_with(".svg")
                      ? FromSvg(std::move(bytes), picture.Get("size", 0), picture.Get("scale", 1.0f))
                      : FromPictureFile(picture.file, bytes);
    } catch (const std::runtime_error& error) {
        throw DataError(picture.file + ": " + error.what());
    }
    if (picture.Get("clamp", false)) texture->wrap = TextureWrap::Clamp;
    if (picture.Get("point", false)) texture->filter = TextureFilter::Point;
    if (picture.Get("nomips", false)) texture->mipmaps = false;
    return texture;
}

AssetRef<Sprite> Sprite::Load(const std::string& name) {
    const PictureName picture(name);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Load(name);
    sprite->texture->wrap = TextureWrap::Clamp;
    sprite->border = picture.Get("border", Vector4());
    sprite->density = picture.Get("scale", 1.0f);
    return sprite;
}

}  // namespace driftline
