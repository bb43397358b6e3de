/*
 * Gathers the skinned renderers below this object, filters them, and merges them onto a renderer
 * on the object itself. A routine begun at start drives this: it waits, then asks for an unforced
 * merge once or at an interval. An unforced merge goes ahead only when the parts differ from the
 * key stored by the previous merge, so repeated polls over unchanged parts cost a comparison and
 * no rebuild.
 */
#include "world/visuals/SkinnedMeshesCombiner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void SkinnedMeshesCombiner::Start() {
    StartRoutine(PollingCombine());
}

void SkinnedMeshesCombiner::OnDestroy() {
    if (auto* own = GetComponent<engine::SkinnedMeshRenderer>()) own->sharedMesh.reset();
}

bool SkinnedMeshesCombiner::ValidateSkinnedMesh(const engine::SkinnedMeshRenderer* r) const {
    if (!r || !r->sharedMesh) return false;
    if (!includeInactive && !r->gameObject().activeInHierarchy()) return false;
    // A renderer with an empty material list passes, while one null material or one without a main
    // texture rejects the whole renderer.
    return std::all_of(r->sharedMaterials().begin(), r->sharedMaterials().end(),
                       [](const auto& m) { return m && m->mainTexture(); });
}

std::vector<engine::SkinnedMeshRenderer*> SkinnedMeshesCombiner::GetChildSkinnedMeshRenderer()
    const {
    std::vector<engine::SkinnedMeshRenderer*> candidates;
    if (directChildOnly) {
        for (engine::Transform* child : transform().children())
            if (auto* r = child->GetComponent<engine::SkinnedMeshRenderer>())
                candidates.push_back(r);
    } else {
        // The object's own renderer holds the merged result, so it is skipped here to keep a merge
        // from taking its own output as a source.
        for (auto* r : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            if (&r->gameObject() != &gameObject()) candidates.push_back(r);
    }
    std::vector<engine::SkinnedMeshRenderer*> taken;
    for (engine::SkinnedMeshRenderer* r : candidates) {
        if (!ValidateSkinnedMesh(r)) continue;
        const std::string& name = r->gameObject().name();
        const bool named = startNameFilters.empty() ||
                           std::any_of(startNameFilters.begin(), startNameFilters.end(),
                                       [&](const std::string& f) { return name.starts_with(f); });
        if (named) taken.push_back(r);
    }
    return taken;
}

bool SkinnedMeshesCombiner::NeedUpdateCombinedKey(
    const std::vector<engine::SkinnedMeshRenderer*>& renderers) const {
    // Order does not matter: after a merge of A and B, finding B and A with equal materials gives
    // false, while A and C gives true. Materials compare by pointer and slot order, so edits
    // inside a material or a swapped mesh go unnoticed and need a forced merge.
    if (!hasCombinedKey || renderers.size() != currCombinedKey.size()) return true;
    for (const engine::SkinnedMeshRenderer* r : renderers) {
        const auto it = std::find_if(currCombinedKey.begin(), currCombinedKey.end(),
                                     [r](const auto& e) { return e.first.get() == r; });
        if (it == currCombinedKey.end() || it->second != r->sharedMaterials()) return true;
    }
    return false;
}

void SkinnedMeshesCombiner::UpdateCombinedKey(
    const std::vector<engine::SkinnedMeshRenderer*>& renderers) {
    currCombinedKey.clear();
    for (engine::SkinnedMeshRenderer* r : renderers)
        currCombinedKey.emplace_back(engine::Ref<engine::SkinnedMeshRenderer>(r),
                                     r->sharedMaterials());
    hasCombinedKey = true;
}

void SkinnedMeshesCombiner::Combine(bool force) {
    const std::vector<engine::SkinnedMeshRenderer*> parts = GetChildSkinnedMeshRenderer();
    if (parts.empty()) {
        if (auto* own = GetComponent<engine::SkinnedMeshRenderer>())
            gameObject().world().Destroy(*own);
        return;
    }
    if (!force && !NeedUpdateCombinedKey(parts)) return;
    auto* own = GetComponent<engine::SkinnedMeshRenderer>();
    // The shadow settings are applied only when the renderer is created; changing them later does
    // not affect an existing one.
    if (!own) {
        own = &gameObject().AddComponent<engine::SkinnedMeshRenderer>();
        own->shadowCastingMode =
            castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
        own->receiveShadows = receiveShadows;
    }
    SkinnedMeshCombinerUtility utility(combineMode, endCombine, 2000, 64);
    if (own->sharedMesh) SkinnedMeshCombinerUtility::Clear(*own);
    utility.Combine(*own, parts);
    UpdateCombinedKey(parts);
}

engine::Routine SkinnedMeshesCombiner::PollingCombine() {
    co_await engine::WaitForSeconds(delay);
    while (true) {
        Combine(false);
        // With a delay of 1 and an interval of 5, checks run at about 1, 6 and 11 seconds; an
        // interval of 0 ends the routine after the first.
        if (pollingInterval <= 0) co_return;
        co_await engine::WaitForSeconds(pollingInterval);
    }
}
