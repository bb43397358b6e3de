/*
 * Keeps the sorting layer names in one list for the whole process, where a name's position is its
 * value, and each renderer's materials in a list whose first slot starts out shared by all
 * renderers. Asking for material() replaces that slot with a private copy, and ownsFirst_ records
 * this until a setter puts a shared material back.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // A missing Default goes to the front, so {"Back", "Front"} gives Default 0, Back 1, Front 2;
    // a listed one keeps its place.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& l = Layers();
    if (auto it = std::find(l.begin(), l.end(), name); it != l.end())
        return static_cast<int>(it - l.begin());
    // Remembers the names already warned about, so a lookup repeated every frame logs once.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Log::Warningf("Sorting layer '{}' is not defined; drawing it as Default", name);
    return GetLayerValueFromName("Default");
}

Renderer::Renderer() {
    // One default material shared by every renderer, as on the platform; material() copies it.
    static const auto shared = std::make_shared<Material>();
    materials_.push_back(shared);
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLifecycle();
}

bool Renderer::isVisible() const {
    return enabled_ && gameObject().activeInHierarchy();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
    ownsFirst_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    ownsFirst_ = false;
}

// Later calls return the same copy. An empty list or a null first slot gets a new default material
// instead.
std::shared_ptr<Material> Renderer::material() {
    if (ownsFirst_) return materials_[0];
    auto copy = materials_.empty() || !materials_[0] ? std::make_shared<Material>()
                                                     : std::make_shared<Material>(*materials_[0]);
    copy->SetName(copy->name() + " (Instance)");
    if (materials_.empty())
        materials_.push_back(copy);
    else
        materials_[0] = copy;
    ownsFirst_ = true;
    return copy;
}

}  // namespace engine
