#pragma once
// The game's static helpers: the shared random generator, templates placed under a parent,
// clearing children, the play-area test, per-kind object ids, the preload value parser, the
// value tween the loading overlay fades with, and Unix time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/Sprite.h"

class Utils {
  public:
    Utils() = delete;

    // Play-area edges in world units.
    static constexpr float borderLeft = -10.0f;
    static constexpr float borderRight = 10.0f;
    static constexpr float borderTop = 6.0f;
    static constexpr float borderBottom = -16.0f;

    // The one generator game play shares; made on first use, never reseeded by the game.
    static engine::RandomGenerator& rand();

    // Instance of the template at `path` under `parent` (nullptr: scene root), sitting at the
    // parent's origin with identity rotation and scale one. Null when there is no template.
    static engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent,
                                              const engine::GameObject* prefab);
    static engine::GameObject* LoadGameObject(std::string_view path) {
        return LoadGameObject(nullptr, path);
    }
    static engine::GameObject* LoadGameObject(const engine::GameObject* prefab) {
        return LoadGameObject(nullptr, prefab);
    }
    // The template at `path`, or null with a warning.
    static engine::GameObject* LoadPrefab(std::string_view path);
    static std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path);
    // An image under the resource root (path without extension: ".png" or ".jpg"); null when
    // there is none.
    // A failure is logged at `failureLevel` and answers nothing.
    static std::optional<engine::CapturedImage> LoadTexture(
        std::string_view path, engine::LogLevel failureLevel = engine::LogLevel::Info);
    static std::optional<std::string> LoadTextAsset(
        std::string_view path, engine::LogLevel failureLevel = engine::LogLevel::Info);

    // Detaches every child at once (the child count is 0 on return) and destroys them at the
    // end of the frame.
    static void ClearAllChild(engine::GameObject& obj);
    static void DestroyAllChild(engine::Transform& t);
    static void SetActiveAllChild(engine::GameObject& obj, bool active);
    static engine::GameObject& AddChild(engine::GameObject& parent, std::string name);
    // Walks up from the parent (the transform itself is not looked at).
    template <typename T>
    static T* FindComponentInParent(const engine::Transform& t);
    static void SetLayerRecursively(engine::GameObject& obj, int layer);

    // Whether the object's world position lies in the play area, edges included.
    static bool checkInAreaLinit(const engine::GameObject& obj);
    static bool CheckInMapLimit(const engine::Vector3& position);

    // (kind rem 1000) x 1000 for a kind's first id, then one more per call.
    static int GenerateObjectID(int kind);
    static void ResetGenID();

    // "[name,value;name,value]": the wrapper characters are dropped, reading stops at the
    // first item that is not one name and one value, values below 1 or unreadable are skipped,
    // a later name replaces an earlier one. Nothing when no entry is left.
    static std::optional<std::map<std::string, int>> GetValueConfigFromString(std::string_view s);

    // Starts a value tween on `source` that calls `onUpdate` with each value and `onComplete`
    // (when not empty) at the end; the tween engine's default ease and scaled time apply.
    static void DoTweenValue(engine::GameObject& source, float from, float to, float delay,
                             float time, const std::string& onUpdate,
                             const std::string& onComplete);
    static void DoTweenValue(engine::GameObject& source, const engine::Vector3& from,
                             const engine::Vector3& to, float delay, float time,
                             const std::string& onUpdate, const std::string& onComplete);

    // Plays the first tween description on `source` named `tweenName` on `target` (the
    // description's own object when null). Answers its "time" in seconds, 2 when it has none,
    // and 0 for an empty name or when there is no such description ("tween null").
    static float DoTween(std::string_view tweenName, engine::GameObject* source,
                         engine::GameObject* target);

    // Whole seconds since 1970-01-01 00:00:00 UTC on the engine clock.
    static std::int64_t GetUnixTimeNow();

    // "RRGGBB", "#RRGGBB" (seven characters), or longer texts read from their first six; alpha
    // 1. Throws engine::FormatError when there are not six hex digits.
    static engine::Color HexToColor(std::string_view hex);
    // "mm:ss" of the duration's minutes and seconds parts (hours are dropped).
    static std::string ToTimeString(float seconds);
    // "{1,2,}".
    static std::string ArrayToString(const std::vector<int>& values);
    // Seconds since the Unix epoch of a local date and time.
    static double ConvertToTimestamp(const engine::DateTime& local);
    static unsigned CalcLevelByExp(unsigned exp);
    static unsigned CalcExpByLevel(unsigned level);
};

template <typename T>
T* Utils::FindComponentInParent(const engine::Transform& t) {
    for (engine::Transform* p = t.parent(); p; p = p->parent())
        if (T* c = p->gameObject().GetComponent<T>()) return c;
    return nullptr;
}
