#pragma once
// Generic instancing helpers and small scene-hierarchy utilities beside Utils.
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <vector>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/time/Routine.h"

class ZQUtils {
  public:
    ZQUtils() = delete;

    // A copy of the template component's object under `parent`, at the parent's origin with
    // identity rotation and scale one; the copy's T. Null (and nothing made) for a missing or
    // destroyed template.
    template <typename T>
    static T* InstantiateObject(const engine::Ref<T>& prefab, engine::Transform* parent);
    template <typename T>
    static T* InstantiateObject(T* prefab, engine::Transform* parent) {
        return InstantiateObject(engine::Ref<T>(prefab), parent);
    }
    // A copy of the template under `parent` keeping the position the re-parenting gives it,
    // identity rotation and scale one; its T, or null when it carries none (the copy stays).
    template <typename T>
    static T* CreateUIItem(const engine::Ref<engine::GameObject>& prefab,
                           engine::Transform* parent);
    template <typename T>
    static T* CreateUIItem(engine::GameObject* prefab, engine::Transform* parent) {
        return CreateUIItem<T>(engine::Ref<engine::GameObject>(prefab), parent);
    }
    // As InstantiateObject, but the copy's anchored position is set to (0, 0) in place of its
    // local position (a copy without a rectangle transform gets local position zero, logged).
    template <typename T>
    static T* InstantiateUI(const engine::Ref<T>& prefab, engine::Transform* parent);
    template <typename T>
    static T* InstantiateUI(T* prefab, engine::Transform* parent) {
        return InstantiateUI(engine::Ref<T>(prefab), parent);
    }
    template <typename T>
    static T* FindCompChildByName(std::string_view name, const engine::Transform& parent);
    // A copy with the same elements in the same order (the top stays on top).
    template <typename T>
    static std::stack<T> CloneStack(const std::stack<T>& source) {
        return source;
    }

    static void ClearAllChild(engine::Transform& t);
    static void DestroyAllChild(engine::Transform& t);
    // Destroys the children from the last to the first, then detaches them.
    static void DeleteAllChilds(engine::GameObject& obj);
    static void SetActiveAllChild(engine::GameObject& obj, bool active);
    static engine::GameObject& AddChild(engine::GameObject& parent, std::string name);
    template <typename T>
    static T* FindComponentInParent(const engine::Transform& t);
    // Direct children first (in index order), then below each child in turn.
    static engine::Transform* FindChildWithName(std::string_view name,
                                                const engine::Transform& parent);
    // "/Root/Child"; "" for none.
    static std::string GetFullPath(const engine::Transform* t);
    static void SetLayerRecursively(engine::GameObject* obj, int layer);
    // Only the objects of the hierarchy (inactive ones included) that carry a renderer.
    static void SetSpriteLayerRecursively(engine::GameObject* obj, int layer);

    // Like Utils, but a missing template is an error here.
    static engine::GameObject* LoadPrefab(std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent,
                                              const engine::GameObject* prefab);
    static engine::GameObject* LoadGameObject(std::string_view path) {
        return LoadGameObject(nullptr, path);
    }
    static engine::GameObject* LoadGameObject(const engine::GameObject* prefab) {
        return LoadGameObject(nullptr, prefab);
    }
    // An image under the resource root (path without extension: ".png" or ".jpg"); null when
    // there is none.
    static std::optional<engine::CapturedImage> LoadTexture(std::string_view path);
    static std::optional<std::string> LoadTextAsset(std::string_view path);
    // The sprite's pivot as a fraction of its size, from its bounds.
    static engine::Vector2 GetPivot(const engine::Sprite& sprite);
    // A sprite over the whole texture, pivot at the bottom-left corner, the default pixels per
    // unit; null (logged) for an empty texture.
    static std::shared_ptr<const engine::Sprite> ConvertToSprite(
        const engine::CapturedImage& texture);

    // Random draws on the class's own generator; a negative max or min > max throws
    // std::invalid_argument.
    static int RandomInt(int max);
    static int RandomInt(int min, int max);
    // min when min >= max, else a draw from [min, max).
    static int GetRandomFormDistance(int min, int max);
    // "5-10": the text split at any separator (empty pieces dropped), the first two pieces as
    // min and max. A text that does not read logs "GetRandomFormDistance Error:..." and gives 0.
    static int GetRandomFormDistance(std::string_view text,
                                     const std::vector<std::string>& separators);
    static int GetRandomFormDistance(std::string_view text) {
        return GetRandomFormDistance(text, {"-"});
    }
    // A point drawn evenly from the disc of that radius around the position, in the x-y plane.
    static engine::Vector3 RandomPositionAroundPos(const engine::Vector3& position, float radius);

    // "#RRGGBBAA" or "RRGGBBAA". Throws engine::FormatError for anything else.
    static engine::Color HexToColor(std::string_view hex);
    // "#RRGGBB" in upper case; alpha is dropped.
    static std::string ColorToHex(const engine::Color32& c);
    // "#RRGGBB" or up to eight hex digits. Throws engine::FormatError.
    static int HexToInt(std::string_view hex);
    // The inverse of ColorToInt for 0xRRGGBB (alpha 1); larger words read as 0xRRGGBBAA.
    static engine::Color IntToColor(int value);
    // 0xRRGGBB, alpha dropped.
    static int ColorToInt(const engine::Color& c);
    // Channels clamped to 0..1, times 255, rounded.
    static engine::Color32 ToColor32(const engine::Color& c);

    // Floor of the seconds since 1970-01-01 UTC; `utc` false reads the date as local time.
    static double ConvertToUnixTimestamp(const engine::DateTime& value, bool utc = false);
    // Whole days, a started day counted.
    static int ConvertToUnixTimestampInDay(const engine::DateTime& value, bool utc = false);
    // The epoch plus the seconds (UTC). Throws std::out_of_range beyond the calendar.
    static engine::DateTime ConvertFromUnixTimestamp(double seconds);
    static std::string GetBirthdayString(const engine::DateTime& date);
    // An exact parse; a text that does not match logs an error and gives 3 May 1990.
    static engine::DateTime ConvertFromString(std::string_view text, std::string_view format);
    // Same year, month and day (the time of day does not count); logs both dates.
    static bool CompareDate(const engine::DateTime& a, const engine::DateTime& b);
    // "3/5/1990".
    static std::string DateToVNString(const engine::DateTime& date);
    // Format 0: "01:02:05" ("02:05" under an hour); format 1: "1h 2m 5s " (zero parts left out).
    static std::string SecondsToHMS(int totalSeconds, int format);
    // With a format: {0} days, {1} hours, {2} minutes; without: "1d 1h 1m ".
    static std::string MinutesToDHM(int totalMinutes, std::string_view format = {});

    // The first len characters and "..." when len < length - 3, else the text.
    static std::string CropString(std::string_view text, int len);
    // A random UUID, 8-4-4-4-12 lower-case hex digits.
    static std::string CreatLongUID();
    // 22 characters of URL-safe Base64 of a random UUID's 16 bytes.
    static std::string CreatShortUID();
    // Lower-case hex MD5 of the text's UTF-8 bytes (a checksum, not a protection).
    static std::string MD5Sum(std::string_view text);
    static bool IsLowPerformanceDevice();

    // An info line "<b><color=#0080ff>[Type]</color></b> <i><color=#ffff00>label</color></i>:
    // <b><color=#00ff00>OK</color></b>" (FAILED in #ff5655 when the expression is false).
    static void Assert(bool expression, std::string_view label,
                       const engine::Object* context = nullptr);
    template <typename A, typename B>
    static void AssertEquals(const A& a, const B& b, std::string_view label,
                             const engine::Object* context = nullptr) {
        Assert(a == b, label, context);
    }
    template <typename A, typename B>
    static void AssertNotEquals(const A& a, const B& b, std::string_view label,
                                const engine::Object* context = nullptr) {
        Assert(!(a == b), label, context);
    }

    // Routines, started on a host: host.StartRoutine(ZQUtils::DoFilterBadWords(text, done)).
    // Hands the filtered text to the callback (when there is one), then waits a frame.
    static engine::Routine DoFilterBadWords(std::string input,
                                            std::function<void(const std::string&)> callback);

    // Images are the engine's CapturedImage (RGBA, rows from the top).
    // Writes "<data folder>/<fileName>.png", replacing it; a name that would leave the data
    // folder is refused with an error line. Answers whether it was written.
    static bool SaveToFile(const engine::CapturedImage& texture, std::string_view fileName);
    // After 1 s of game time and the end of that frame, the screen rectangle (pixels, from the
    // bottom-left corner) as an opaque image; nothing (logged) when it cannot be read.
    static engine::Routine TakeScreenShotToTexture(
        engine::Rect rect, std::function<void(std::optional<engine::CapturedImage>)> callback);
    // Captures on the host, uploads, and reports whether the upload went through.
    static engine::Routine TakeScreenShotAndUpload(engine::Ref<engine::Behaviour> host,
                                                   engine::Rect rect, std::string name,
                                                   std::string address,
                                                   std::function<void(bool)> callback);
    // POSTs a form with "frameCount" and the PNG as "fileUpload" (<name>.png, image/png).
    static engine::Routine UploadToServer(engine::CapturedImage texture, std::string name,
                                          std::string address, std::function<void(bool)> callback);
    // GETs an image, asking again at once after a failure, nine requests at most; then the
    // callback gets nothing.
    static engine::Routine LoadImageWWW(
        std::string address, std::function<void(std::optional<engine::CapturedImage>)> callback);

  private:
    static void ResetLocal(engine::Transform& t, bool position);
    static void PlaceAtAnchor(engine::Transform& t);
    static engine::RandomGenerator& rand();
};

template <typename T>
T* ZQUtils::InstantiateObject(const engine::Ref<T>& prefab, engine::Transform* parent) {
    const T* source = prefab.get();
    if (!source) return nullptr;
    T* copy = engine::Instantiate(*source);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    ResetLocal(copy->transform(), true);
    return copy;
}

template <typename T>
T* ZQUtils::InstantiateUI(const engine::Ref<T>& prefab, engine::Transform* parent) {
    const T* source = prefab.get();
    if (!source) return nullptr;
    T* copy = engine::Instantiate(*source);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    ResetLocal(copy->transform(), false);
    PlaceAtAnchor(copy->transform());
    return copy;
}

template <typename T>
T* ZQUtils::CreateUIItem(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent) {
    const engine::GameObject* source = prefab.get();
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*source);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, true);
    ResetLocal(copy->transform(), false);
    T* item = copy->GetComponent<T>();
    if (!item)
        engine::LogLine(engine::LogLevel::Warning,
                        "CreateUIItem: " + copy->name() + " has no such component");
    return item;
}

template <typename T>
T* ZQUtils::FindCompChildByName(std::string_view name, const engine::Transform& parent) {
    engine::Transform* child = FindChildWithName(name, parent);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

template <typename T>
T* ZQUtils::FindComponentInParent(const engine::Transform& t) {
    for (engine::Transform* p = t.parent(); p; p = p->parent())
        if (T* c = p->gameObject().GetComponent<T>()) return c;
    return nullptr;
}
