/*
 * Keeps two maps by name, sprites and art, and lets art fill in sprites that have no picture. Add
 * merges art into the incoming sprite and AddArt into one already stored, so either may come
 * first. Get tries the sprites, then the art, then makes a placeholder, and stores what it made.
 * Stored sprites are const and shared: a change puts a new object in the map, and holders of the
 * old pointer keep the old sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> lib;
    return lib;
}

std::map<std::string, Sprite, std::less<>>& ArtIndex() {
    static std::map<std::string, Sprite, std::less<>> art;
    return art;
}

bool HasBorder(const Vector4& b) {
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

// Fills gaps only: the sprite's own border and raster size win over the art's, and its pixel size
// is left alone.
void TakeArt(Sprite& sprite) {
    if (!sprite.imagePath.empty() || sprite.texture) return;
    const auto it = ArtIndex().find(sprite.name);
    if (it == ArtIndex().end()) return;
    sprite.imagePath = it->second.imagePath;
    if (!HasBorder(sprite.border)) sprite.border = it->second.border;
    // One side at 0 makes the pair unset, so 32 x 0 is replaced whole.
    if (sprite.rasterSize.x <= 0 || sprite.rasterSize.y <= 0)
        sprite.rasterSize = it->second.rasterSize;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromTexture(const CapturedImage& texture, Vector2 pivot,
                                                  float pixelsPerUnit, std::string name) {
    // Widened before multiplying, so that a large product does not overflow int. A 2 x 3 texture
    // needs 24 bytes.
    const auto expected =
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() != expected) {
        Log::Warningf("Sprite '{}': a texture of {} x {} with {} bytes makes no sprite", name,
                      texture.width, texture.height, texture.rgba.size());
        return nullptr;
    }
    // Written as a negation so that NaN is refused too.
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
    TakeArt(sprite);
    // Copied first, because the sprite, name included, is moved from below.
    std::string key = sprite.name;
    Library()[key] = std::make_shared<const Sprite>(std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    auto& lib = Library();
    if (auto it = lib.find(name); it != lib.end()) return it->second;
    if (auto art = ArtIndex().find(name); art != ArtIndex().end()) {
        auto p = std::make_shared<const Sprite>(art->second);
        // Stored, so that later calls answer the same object and Has turns true for this name.
        lib.emplace(std::string(name), p);
        return p;
    }
    Log::Warningf("Sprite '{}' is not in the sprite manifest; drawing a placeholder", name);
    Sprite s;
    s.name = std::string(name);
    s.placeholderColor = Color::gray();
    s.label = s.name.substr(0, 8);
    auto p = std::make_shared<const Sprite>(std::move(s));
    // Storing it keeps the warning to one per name until Clear; Add can still replace it.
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

void SpriteLibrary::AddArt(Sprite art) {
    const std::string name = art.name;
    ArtIndex()[name] = std::move(art);
    auto& lib = Library();
    const auto it = lib.find(name);
    // A sprite that already has a picture keeps it, even one taken from earlier art of this name.
    if (it == lib.end() || !it->second->imagePath.empty() || it->second->texture) return;
    Sprite copy = *it->second;
    TakeArt(copy);
    it->second = std::make_shared<const Sprite>(std::move(copy));
}

bool SpriteLibrary::HasArt(std::string_view name) {
    return ArtIndex().find(name) != ArtIndex().end();
}

std::vector<std::string> SpriteLibrary::ArtNames() {
    std::vector<std::string> out;
    for (const auto& [k, v] : ArtIndex())
        out.push_back(k);
    return out;
}

// Sprites that already took their art keep it.
void SpriteLibrary::ClearArt() {
    ArtIndex().clear();
}

}  // namespace engine
