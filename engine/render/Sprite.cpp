#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> lib;
    return lib;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromTexture(const CapturedImage& texture, Vector2 pivot,
                                                  float pixelsPerUnit, std::string name) {
    const auto expected =
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() != expected) {
        Log::Warningf("Sprite '{}': a texture of {} x {} with {} bytes makes no sprite", name,
                      texture.width, texture.height, texture.rgba.size());
        return nullptr;
    }
    if (!(pixelsPerUnit > 0)) {
        Log::Warningf("Sprite '{}': pixels per unit must be above 0", name);
        return nullptr;
    }
    Sprite s;
    s.name = std::move(name);
    s.pixelSize = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    s.pixelsPerUnit = pixelsPerUnit;
    s.pivot = pivot;
    s.texture = std::make_shared<const CapturedImage>(texture);
    return std::make_shared<const Sprite>(std::move(s));
}

void SpriteLibrary::Add(Sprite sprite) {
    std::string key = sprite.name;
    Library()[key] = std::make_shared<const Sprite>(std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    auto& lib = Library();
    if (auto it = lib.find(name); it != lib.end()) return it->second;
    Log::Warningf("Sprite '{}' is not in the sprite manifest; drawing a placeholder", name);
    Sprite s;
    s.name = std::string(name);
    s.placeholderColor = Color::gray();
    s.label = s.name.substr(0, 8);
    auto p = std::make_shared<const Sprite>(std::move(s));
    lib.emplace(std::string(name), p);
    return p;
}

bool SpriteLibrary::Has(std::string_view name) {
    return Library().find(name) != Library().end();
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Library())
        out.push_back(k);
    return out;
}

void SpriteLibrary::Clear() {
    Library().clear();
}

}  // namespace engine
