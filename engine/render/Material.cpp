/*
 * Keeps the set of known shader names and the property tables of a material. Shader lookups check
 * that set, which Register extends. In a material the setters create a missing entry, while the
 * getters only look and answer with a default, so reading a property never makes it exist.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A function-local static is built on first use, so Register also works during static
// initialisation. std::less<> lets find take a string_view without building a string.
std::set<std::string, std::less<>>& Shaders() {
    static std::set<std::string, std::less<>> names = {
        "Sprites/Default",    "Sprites/Diffuse",
        "Unlit/Texture",      "Unlit/Transparent",
        "Unlit/Color",        "Particles/Standard Unlit",
        "Particles/Additive", "UI/Default",
        "GUI/Text Shader",    "Standard"};
    return names;
}
}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    if (Shaders().find(name) == Shaders().end()) {
        Log::Warningf("Shader '{}' not found", name);
        return nullptr;
    }
    // Each call makes a new object, so two lookups of one name give different pointers; compare
    // shaders by name.
    return std::make_shared<const Shader>(std::string(name));
}

void Shader::Register(std::string name) {
    Shaders().insert(std::move(name));
}

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    // Reads the member because the parameter has been moved from. A null shader is accepted and
    // leaves the name empty; a later SetShader does not change the name.
    if (shader_) name_ = shader_->name();
}

// The reference stays good when other properties are added, as std::map does not move its nodes.
Material::Slot& Material::SlotFor(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), Slot{}).first;
    return it->second;
}

const Material::Slot* Material::FindSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    const Slot* s = FindSlot(property);
    return s ? s->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    SlotFor(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Slot* s = FindSlot(property);
    return s ? s->offset : Vector2{};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    SlotFor(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Slot* s = FindSlot(property);
    // The same default as a new Slot, so an unset scale and a fresh entry agree.
    return s ? s->scale : Vector2::one();
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    SlotFor(property).scale = scale;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

bool Material::HasProperty(std::string_view property) const {
    // The colour is a plain field, so "_Color" is there in every material. A texture property
    // counts once any of its setters has run, even if only an offset was set and the texture is
    // null.
    return property == "_Color" || FindSlot(property) || floats_.find(property) != floats_.end();
}

}  // namespace engine
