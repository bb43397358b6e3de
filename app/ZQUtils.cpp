/*
 * Scene-tree helpers, resource loading and sprite conversion, with many calls passed straight on
 * to Utils. ResetLocal and PlaceAtAnchor are the closing steps of the instancing templates in the
 * header, which copy an object and give it its parent first. Loading by path goes through
 * LoadPrefab, which turns a missing template or a standard exception into an error line and null.
 */
#include "app/ZQUtils.h"

#include <exception>
#include <vector>

#include "app/BadWordExtension.h"
#include "app/Utils.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectTransform.h"

// Has to run after the copy has its parent, since local values are measured from it. InstantiateUI
// and CreateUIItem pass false for `position`: the first places the copy through PlaceAtAnchor, the
// second leaves it where it is.
void ZQUtils::ResetLocal(engine::Transform& t, bool position) {
    // Scale, then rotation, then position, in that order.
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalRotation(engine::Quaternion::identity());
    if (position) t.SetLocalPosition(engine::Vector3::zero());
}

void ZQUtils::PlaceAtAnchor(engine::Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) {
        rect->SetAnchoredPosition(engine::Vector2::zero());
        return;
    }
    engine::Log::Warning("InstantiateUI: " + t.gameObject().name() + " has no rectangle transform");
    t.SetLocalPosition(engine::Vector3::zero());
}

void ZQUtils::ClearAllChild(engine::Transform& t) {
    Utils::ClearAllChild(t.gameObject());
}

void ZQUtils::DestroyAllChild(engine::Transform& t) {
    Utils::DestroyAllChild(t);
}

void ZQUtils::DeleteAllChilds(engine::GameObject& obj) {
    engine::Transform& t = obj.transform();
    // Counting down keeps the remaining indices valid whether or not Destroy takes a child out of
    // the list at once.
    for (int i = t.childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(&t.GetChild(i)->gameObject());
    // Leaves the parent without children as soon as this returns, even if the destroyed objects
    // linger for a while.
    t.DetachChildren();
}

void ZQUtils::SetActiveAllChild(engine::GameObject& obj, bool active) {
    Utils::SetActiveAllChild(obj, active);
}

engine::GameObject& ZQUtils::AddChild(engine::GameObject& parent, std::string name) {
    return Utils::AddChild(parent, std::move(name));
}

// Two passes, so a direct child wins over a deeper one of the same name. Below that the search is
// not level by level: each child's whole subtree is finished before the next child's. With
// children A and B, a match at A/C/X is found before one at B/X. The parent itself is never
// compared.
engine::Transform* ZQUtils::FindChildWithName(std::string_view name,
                                              const engine::Transform& parent) {
    for (engine::Transform* c : parent.children())
        if (c->gameObject().name() == name) return c;
    for (engine::Transform* c : parent.children())
        if (engine::Transform* found = FindChildWithName(name, *c)) return found;
    return nullptr;
}

std::string ZQUtils::GetFullPath(const engine::Transform* t) {
    if (!t) return "";
    // The recursion climbs to the root first, so names are joined from the top down: "" above the
    // root, then "/Root", then "/Root/Child".
    return GetFullPath(t->parent()) + "/" + t->gameObject().name();
}

void ZQUtils::SetLayerRecursively(engine::GameObject* obj, int layer) {
    if (obj) Utils::SetLayerRecursively(*obj, layer);
}

void ZQUtils::SetSpriteLayerRecursively(engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->ForEachInHierarchy([layer](engine::GameObject& go) {
        if (go.GetComponent<engine::Renderer>()) go.SetLayer(layer);
    });
}

// Filtering and callback both run before the only wait, so the result is delivered in the
// routine's first step.
engine::Routine ZQUtils::DoFilterBadWords(std::string input,
                                          std::function<void(const std::string&)> callback) {
    const std::string filtered = BadWordExtension::FilterBadwords(input);
    if (callback) callback(filtered);
    co_await engine::NextFrame();
}

engine::GameObject* ZQUtils::LoadPrefab(std::string_view path) {
    const std::string p(path);
    try {
        // Load is called just for a path that has a template; otherwise the null leads to the
        // error line below.
        engine::GameObject* prefab =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        if (!prefab) engine::Log::Error("Cannot load prefab " + p);
        return prefab;
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot load prefab " + p + "with error " + e.what());
        return nullptr;
    }
}

engine::GameObject* ZQUtils::LoadGameObject(engine::Transform* parent, std::string_view path) {
    // A failed load arrives as a null prefab, already logged, and Utils decides what to do with
    // it.
    return Utils::LoadGameObject(parent, LoadPrefab(path));
}

engine::GameObject* ZQUtils::LoadGameObject(engine::Transform* parent,
                                            const engine::GameObject* prefab) {
    return Utils::LoadGameObject(parent, prefab);
}

std::optional<engine::CapturedImage> ZQUtils::LoadTexture(std::string_view path) {
    return Utils::LoadTexture(path, engine::LogLevel::Error);
}

std::optional<std::string> ZQUtils::LoadTextAsset(std::string_view path) {
    return Utils::LoadTextAsset(path, engine::LogLevel::Error);
}

std::shared_ptr<const engine::Sprite> ZQUtils::ConvertToSprite(
    const engine::CapturedImage& texture) {
    // Sprite pivots are measured from the bottom-left corner.
    return engine::Sprite::FromTexture(texture, {0.0f, 0.0f});
}

engine::Vector2 ZQUtils::GetPivot(const engine::Sprite& sprite) {
    // Bounds of the sprite in world units around its pivot.
    const engine::Vector2 size = sprite.worldSize();
    const engine::Vector2 extents = size * 0.5f;
    const engine::Vector2 centre{(0.5f - sprite.pivot.x) * size.x,
                                 (0.5f - sprite.pivot.y) * size.y};
    return {0.5f - centre.x / extents.x * 0.5f, 0.5f - centre.y / extents.y * 0.5f};
}
