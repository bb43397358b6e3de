#pragma once
// Materials: a shader by name, a colour, named textures with offsets and scales, and float
// properties. A light data model the render back end reads; copies are plain value copies.
// Materials are shared through std::shared_ptr; dropping the last owner destroys one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture a material samples; sprites name them.
using Texture = Sprite;

class Shader {
  public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // A known shader, or null with a warning (the built-in names are always known).
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static void Register(std::string name);

  private:
    std::string name_;
};

class Material {
  public:
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kDefaultShader = "Sprites/Default";

    explicit Material(std::shared_ptr<const Shader> shader = Shader::Find(kDefaultShader));
    // A copy, as the platform's `new Material(source)`.
    Material(const Material& source) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture(kMainTex, std::move(t)); }
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);

    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset(kMainTex, o); }
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasProperty(std::string_view property) const;

  private:
    struct Slot {
        std::shared_ptr<const Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Slot& SlotFor(std::string_view property);
    const Slot* FindSlot(std::string_view property) const;

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    Color color_ = Color::white();
    std::map<std::string, Slot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
