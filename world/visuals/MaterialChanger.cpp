/*
 * Switches a renderer between its original materials and named sets of copies. The originals are
 * recorded when a set is first requested, and each new set is copied from them, cached under its
 * name and reused from then on. Restoring needs that record, so it does nothing before the first
 * request or after CleanUp.
 */
#include "world/visuals/MaterialChanger.h"

#include "engine/core/GameObject.h"

void MaterialChanger::Awake() {
    _renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

MaterialChanger::Materials MaterialChanger::GetAlternates(const std::string& name,
                                                          const std::string& shaderName) {
    engine::Renderer* r = _renderer.get();
    if (!r) return {};
    if (!alternates) alternates.emplace();
    // Recorded before any set is put on the renderer, so that later sets are copied from the
    // originals and not from another alternate.
    if (!originals) originals = r->sharedMaterials();
    for (const AlternativeMaterial& set : *alternates)
        if (set.name == name) return set.materials;
    AlternativeMaterial set{name, {}};
    const auto shader = shaderName.empty() ? nullptr : engine::Shader::Find(shaderName);
    for (const auto& source : *originals) {
        // Empty slots are kept so that each copy stays at the position of its source.
        if (!source) {
            set.materials.push_back(nullptr);
            continue;
        }
        auto copy = std::make_shared<engine::Material>(*source);
        copy->SetName("# " + source->name());
        // With no shader name, or none found, the copy keeps its source's shader.
        if (shader) copy->SetShader(shader);
        set.materials.push_back(std::move(copy));
    }
    alternates->push_back(set);
    return set.materials;
}

std::shared_ptr<engine::Material> MaterialChanger::GetAlternate(const std::string& name,
                                                                const std::string& shaderName) {
    const Materials set = GetAlternates(name, shaderName);
    return set.empty() ? nullptr : set.front();
}

void MaterialChanger::SetAlternate(const std::string& name, const std::string& shaderName) {
    // This puts on only the first material of the set; SetAlternates puts on all of them.
    if (engine::Renderer* r = _renderer.get()) r->SetSharedMaterial(GetAlternate(name, shaderName));
}

void MaterialChanger::SetAlternates(const std::string& name, const std::string& shaderName) {
    if (engine::Renderer* r = _renderer.get())
        r->SetSharedMaterials(GetAlternates(name, shaderName));
}

void MaterialChanger::ResetOriginal() {
    // Makes the renderer's current materials the originals for later sets and restores. Sets
    // already made stay as they are.
    if (engine::Renderer* r = _renderer.get()) originals = r->sharedMaterials();
}

void MaterialChanger::RestoreMaterial() {
    engine::Renderer* r = _renderer.get();
    if (r && originals) r->SetSharedMaterials(*originals);
}

void MaterialChanger::ShowWall() {
    engine::Renderer* r = _renderer.get();
    if (!r || !originals) return;
    // Remembers what is on now for RestoreWall. The two calls go in pairs: a second ShowWall in a
    // row would save the originals over the remembered set.
    temp = r->sharedMaterials();
    r->SetSharedMaterials(*originals);
}

void MaterialChanger::RestoreWall() {
    engine::Renderer* r = _renderer.get();
    if (r && originals) r->SetSharedMaterials(temp);
}

bool MaterialChanger::CanChangeMaterial() const {
    const engine::Renderer* r = _renderer.get();
    return r && r->sharedMaterial();
}

bool MaterialChanger::CanChangeMaterial(const engine::GameObject& go) {
    const auto* r = go.GetComponent<engine::Renderer>();
    return r && r->sharedMaterial();
}

void MaterialChanger::CleanUp() {
    if (alternates) alternates->clear();
    // With no record left, the next GetAlternates takes whatever the renderer then has as the
    // originals.
    originals.reset();
}
