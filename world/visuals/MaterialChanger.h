#pragma once
// Named sets of alternative materials for a renderer: copies of the materials it had first,
// optionally with another shader, and switching between them and back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

struct AlternativeMaterial {
    std::string name;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

class MaterialChanger : public engine::Behaviour {
  public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    engine::Ref<engine::Renderer> _renderer;
    std::optional<Materials> originals;
    std::optional<std::vector<AlternativeMaterial>> alternates;
    Materials temp;

    void Awake() override;
    void OnDestroy() override { CleanUp(); }

    // The set of that name, made on first use (the shader name counts only then).
    Materials GetAlternates(const std::string& name, const std::string& shaderName = "");
    std::shared_ptr<engine::Material> GetAlternate(const std::string& name,
                                                   const std::string& shaderName = "");
    void SetAlternate(const std::string& name, const std::string& shaderName = "");
    void SetAlternates(const std::string& name, const std::string& shaderName = "");
    void ResetOriginal();
    void RestoreMaterial();
    void ShowWall();
    void RestoreWall();
    bool CanChangeMaterial() const;
    static bool CanChangeMaterial(const engine::GameObject& go);
    void CleanUp();
};
