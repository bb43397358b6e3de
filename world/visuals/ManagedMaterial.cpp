/*
 * Gives a renderer materials of its own, so that changing them leaves other users of the source
 * materials alone. The component caches the set it made and puts it on the renderer; the free
 * functions find that component, or add it on first use, and pass the call on. Setting materials
 * from outside empties the cache, so the next get copies those instead.
 */
#include "world/visuals/ManagedMaterial.h"

#include "engine/core/GameObject.h"

MaterialList ManagedMaterial::CreateMaterials(engine::Renderer& renderer, int size,
                                              const std::shared_ptr<const engine::Shader>& shader) {
    CleanUp();
    for (int i = 0; i < size; ++i) {
        auto m = std::make_shared<engine::Material>(shader);
        // The "@" marks a material made here, as it does for the copies in GetMaterials.
        m->SetName("@" + m->name());
        _materials.push_back(std::move(m));
    }
    renderer.SetSharedMaterials(_materials);
    // The caller gets its own list, but the materials in it are the ones on the renderer.
    return _materials;
}

std::shared_ptr<engine::Material> ManagedMaterial::CreateMaterial(
    engine::Renderer& renderer, const std::shared_ptr<const engine::Shader>& shader) {
    const MaterialList made = CreateMaterials(renderer, 1, shader);
    // One material was asked for, so the list has a front.
    return made.front();
}

MaterialList ManagedMaterial::GetMaterials(engine::Renderer& renderer) {
    const MaterialList& shared = renderer.sharedMaterials();
    if (shared.empty()) {
        CleanUp();
        return {};
    }
    // Copies are made only while the cache is empty. Later calls put the same ones back, even if
    // the renderer was given other materials directly in the meantime.
    if (_materials.empty()) {
        for (const auto& source : shared) {
            // An empty slot stays in the list so that the later materials keep their positions.
            if (!source) {
                _materials.push_back(nullptr);
                continue;
            }
            auto copy = std::make_shared<engine::Material>(*source);
            copy->SetName("@" + source->name());
            _materials.push_back(std::move(copy));
        }
    }
    renderer.SetSharedMaterials(_materials);
    return _materials;
}

std::shared_ptr<engine::Material> ManagedMaterial::GetMaterial(engine::Renderer& renderer) {
    const MaterialList m = GetMaterials(renderer);
    return m.empty() ? nullptr : m.front();
}

void ManagedMaterial::SetMaterial(engine::Renderer& renderer,
                                  std::shared_ptr<engine::Material> material) {
    // Without this, the next GetMaterials would put the old cached set back over the material
    // given here.
    CleanUp();
    renderer.SetSharedMaterial(std::move(material));
}

void ManagedMaterial::SetMaterials(engine::Renderer& renderer, MaterialList materials) {
    CleanUp();
    renderer.SetSharedMaterials(std::move(materials));
}

namespace RendererExtension {
namespace {

// Even a plain get adds the component to the object when it has none.
ManagedMaterial& Managed(engine::Renderer& r) {
    if (auto* m = r.GetComponent<ManagedMaterial>()) return *m;
    return r.gameObject().AddComponent<ManagedMaterial>();
}

}  // namespace

std::shared_ptr<engine::Material> GetManagedMaterial(engine::Renderer& r) {
    return Managed(r).GetMaterial(r);
}
void SetManagedMaterial(engine::Renderer& r, std::shared_ptr<engine::Material> m) {
    Managed(r).SetMaterial(r, std::move(m));
}
std::shared_ptr<engine::Material> CreateManagedMaterial(
    engine::Renderer& r, const std::shared_ptr<const engine::Shader>& shader) {
    return Managed(r).CreateMaterial(r, shader);
}
MaterialList GetManagedMaterials(engine::Renderer& r) {
    return Managed(r).GetMaterials(r);
}
void SetManagedMaterials(engine::Renderer& r, MaterialList m) {
    Managed(r).SetMaterials(r, std::move(m));
}
MaterialList CreateManagedMaterials(engine::Renderer& r, int size,
                                    const std::shared_ptr<const engine::Shader>& shader) {
    return Managed(r).CreateMaterials(r, size, shader);
}

}  // namespace RendererExtension
