/*
 * At start, notes the shader name of each shared material of the listed renderers, then looks the
 * name up and sets the shader found.
 */
#include "app/ReApplyShaders.h"

void ReApplyShaders::Start() {
    for (const auto& ref : renderers) {
        const engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        materials = renderer->sharedMaterials();
        shaders.clear();
        // An empty name marks a missing material or shader and keeps both lists aligned by index.
        for (const auto& material : materials)
            shaders.push_back(material && material->shader() ? material->shader()->name()
                                                             : std::string());
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (!materials[i] || shaders[i].empty()) continue;
            // A name this build does not know keeps the shader the material has.
            if (auto found = engine::Shader::Find(shaders[i])) materials[i]->SetShader(found);
        }
    }
}
