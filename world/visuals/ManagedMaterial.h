#pragma once
// A renderer's own copies of its materials, owned by this component and dropped with it, and
// the renderer operations that reach them.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

class ManagedMaterial : public engine::Behaviour {
  public:
    MaterialList _materials;

    MaterialList CreateMaterials(engine::Renderer& renderer, int size,
                                 const std::shared_ptr<const engine::Shader>& shader);
    std::shared_ptr<engine::Material> CreateMaterial(
        engine::Renderer& renderer, const std::shared_ptr<const engine::Shader>& shader);
    // Copies named "@" + the source's name, made once and put on the renderer.
    MaterialList GetMaterials(engine::Renderer& renderer);
    std::shared_ptr<engine::Material> GetMaterial(engine::Renderer& renderer);
    // Materials from outside: not owned.
    void SetMaterial(engine::Renderer& renderer, std::shared_ptr<engine::Material> material);
    void SetMaterials(engine::Renderer& renderer, MaterialList materials);
    void CleanUp() { _materials.clear(); }
    void OnDestroy() override { CleanUp(); }
};

namespace RendererExtension {

std::shared_ptr<engine::Material> GetManagedMaterial(engine::Renderer& r);
void SetManagedMaterial(engine::Renderer& r, std::shared_ptr<engine::Material> m);
std::shared_ptr<engine::Material> CreateManagedMaterial(
    engine::Renderer& r, const std::shared_ptr<const engine::Shader>& shader);
MaterialList GetManagedMaterials(engine::Renderer& r);
void SetManagedMaterials(engine::Renderer& r, MaterialList m);
MaterialList CreateManagedMaterials(engine::Renderer& r, int size,
                                    const std::shared_ptr<const engine::Shader>& shader);

}  // namespace RendererExtension
