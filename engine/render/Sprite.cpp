#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> lib;
    return lib;
}
}  // namespace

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
