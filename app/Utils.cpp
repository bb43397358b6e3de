/*
 * Wraps engine services in stateless calls, apart from two function-local statics that last for
 * the whole run: the random generator and the table of ids handed out. LoadPrefab, LoadTexture and
 * LoadTextAsset turn a std::exception into a log line and an empty result, so their callers test
 * the result instead of catching; HexToColor lets its format error through. Object placement runs
 * from a path to a template to an instance, and each stage passes a null on. The two value-tween
 * overloads meet in one private function that builds the arguments.
 */
#include "app/Utils.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDescription.h"
#include "engine/tween/ValueTween.h"

namespace {

// Maps each kind to the last id it was given, not the next one. Being a local static, the map is
// built on the first call, whichever file makes it.
std::map<int, int>& GenIds() {
    static std::map<int, int> ids;
    return ids;
}

// Answers 0 to 15 for either letter case: 'a' and 'A' give 10, 'f' and 'F' give 15. Anything else
// throws, so bad text never turns into a colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw engine::FormatError("not a hexadecimal digit");
}

// Reads two characters without looking at the length, so the caller must have checked it. "80"
// gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
float HexChannel(std::string_view two) {
    return static_cast<float>(HexDigit(two[0]) * 16 + HexDigit(two[1])) / 255.0f;
}

}  // namespace

engine::RandomGenerator& Utils::rand() {
    static engine::RandomGenerator generator;
    return generator;
}

engine::GameObject* Utils::LoadPrefab(std::string_view path) {
    // Made outside the try block so that the catch can put the path in its message too.
    const std::string p(path);
    try {
        // Asked first so that a missing template logs our one warning, not the loader's too.
        engine::GameObject* prefab =
            engine::Resources::HasTemplate(path) ? engine::Resources::Load(path) : nullptr;
        // Covers both a path with no template and a load that answered null.
        if (!prefab) engine::Log::Warning("Cannot load prefab " + p);
        return prefab;
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot load prefab " + p + "with error " + e.what());
        return nullptr;
    }
}

engine::GameObject* Utils::LoadGameObject(engine::Transform* parent, std::string_view path) {
    return LoadGameObject(parent, LoadPrefab(path));
}

engine::GameObject* Utils::LoadGameObject(engine::Transform* parent,
                                          const engine::GameObject* prefab) {
    // Lets the path overload hand over the result of LoadPrefab unchecked; the warning has been
    // logged by then.
    if (!prefab) return nullptr;
    engine::GameObject* go =
        engine::Instantiate(*prefab, engine::Vector3::zero(), engine::Quaternion::identity());
    if (!go) return nullptr;
    engine::Transform& t = go->transform();
    // The parent comes first because local values are relative to it; the three writes that follow
    // then settle the placement under the new parent.
    t.SetParent(parent, true);
    // At the parent's origin whatever the template's own placement was.
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale(engine::Vector3::one());
    return go;
}

std::shared_ptr<const engine::Sprite> Utils::LoadSprite(std::string_view path) {
    engine::Log::Info("LoadSprite " + std::string(path));
    // The library answers a placeholder for unknown names; a missing asset is null here.
    return engine::SpriteLibrary::Has(path) ? engine::SpriteLibrary::Get(path) : nullptr;
}

std::optional<engine::CapturedImage> Utils::LoadTexture(std::string_view path,
                                                        engine::LogLevel failureLevel) {
    try {
        // The order decides which file wins: with both present, the .png is taken. Finding neither
        // is not treated as a failure and logs nothing; only an exception does.
        for (const char* ext : {".png", ".jpg"}) {
            const auto file = engine::Paths::Resource(std::string(path) + ext);
            if (file && engine::Files::Exists(*file)) return engine::CapturedImage::LoadPng(*file);
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        engine::Log::Write(failureLevel,
                           "Cannot load texture " + std::string(path) + "with error " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> Utils::LoadTextAsset(std::string_view path,
                                                engine::LogLevel failureLevel) {
    try {
        return engine::Resources::LoadText(path);
    } catch (const std::exception& e) {
        engine::Log::Write(
            failureLevel, "Cannot load text asset " + std::string(path) + "with error " + e.what());
        return std::nullopt;
    }
}

void Utils::ClearAllChild(engine::GameObject& obj) {
    DestroyAllChild(obj.transform());
    // Unused assets would be unloaded here; templates are code-built and cached per world,
    // so there is nothing to release.
}

void Utils::DestroyAllChild(engine::Transform& t) {
    // The children are gathered before the detach, which empties the list that the destroying loop
    // would otherwise have to walk.
    std::vector<engine::GameObject*> kids;
    for (engine::Transform* c : t.children())
        kids.push_back(&c->gameObject());
    // Detached first so the parent is empty at once and new children start at index 0.
    t.DetachChildren();
    for (engine::GameObject* go : kids)
        engine::Object::Destroy(go);
}

void Utils::SetActiveAllChild(engine::GameObject& obj, bool active) {
    // A copy, so a child list that changes while objects are being switched does not disturb the
    // loop. Only direct children are switched here.
    const std::vector<engine::Transform*> kids = obj.transform().children();
    for (engine::Transform* c : kids)
        c->gameObject().SetActive(active);
}

engine::GameObject& Utils::AddChild(engine::GameObject& parent, std::string name) {
    // Created through the parent's own world, so both objects belong to the same one.
    engine::GameObject& go = parent.world().CreateGameObject(std::move(name), &parent.transform());
    engine::Transform& t = go.transform();
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalRotation(engine::Quaternion::identity());
    return go;
}

void Utils::SetLayerRecursively(engine::GameObject& obj, int layer) {
    obj.ForEachInHierarchy([layer](engine::GameObject& go) { go.SetLayer(layer); });
}

bool Utils::checkInAreaLinit(const engine::GameObject& obj) {
    const engine::Vector3 p = obj.transform().position();
    // Written so that a NaN coordinate fails every comparison and reads as outside.
    return p.x >= borderLeft && p.x <= borderRight && p.y >= borderBottom && p.y <= borderTop;
}

bool Utils::CheckInMapLimit(const engine::Vector3& position) {
    // Edges count as inside, there is no upper limit on y, and z is ignored: (6, 100) passes while
    // (0, -5.6) does not.
    return position.x >= -6.0f && position.x <= 6.0f && position.y >= -5.5f;
}

int Utils::GenerateObjectID(int kind) {
    auto& ids = GenIds();
    // Kind 1234 starts at 234 * 1000 = 234000 and goes on with 234001. Ids of two kinds stay apart
    // only while their remainders differ and neither has taken more than 1000: kind 1 runs from
    // 1000 to 1999, and 2000 is the first id of kind 2.
    const auto it = ids.find(kind);
    // The remainder takes the sign of the kind, as C++ % does.
    const int id = it == ids.end() ? (kind % 1000) * 1000 : it->second + 1;
    ids[kind] = id;
    return id;
}

void Utils::ResetGenID() {
    // Every kind starts again from its first id, so ids given out before the reset can come up a
    // second time.
    GenIds().clear();
}

std::optional<std::map<std::string, int>> Utils::GetValueConfigFromString(std::string_view s) {
    // Also keeps size() - 2 below from wrapping round, as the size is unsigned.
    if (s.size() < 2) return std::nullopt;
    std::map<std::string, int> values;
    for (const std::string& item : engine::Text::Split(s.substr(1, s.size() - 2), ';')) {
        const auto parts = engine::Text::Split(item, ',');
        // Ends the reading but keeps what came before, whereas a bad value only loses its own
        // item. "[a,3;b,0;c;d,4]" gives just a = 3: b is below 1, c has no value, and d is not
        // reached.
        if (parts.size() != 2) break;
        const auto value = engine::Text::TryParseInt32(parts[1]);
        if (value && *value >= 1) values[std::string(parts[0])] = *value;
    }
    if (values.empty()) return std::nullopt;
    return values;
}

std::int64_t Utils::GetUnixTimeNow() {
    const auto since = engine::Time::Now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

engine::Color Utils::HexToColor(std::string_view hex) {
    // The first of seven characters is dropped without a check that it is '#'. "#FF8000" becomes
    // "FF8000", giving red 1, green about 0.502 and blue 0.
    if (hex.size() == 7) hex.remove_prefix(1);
    if (hex.size() < 6) throw engine::FormatError("a colour needs six hexadecimal digits");
    return engine::Color(HexChannel(hex.substr(0, 2)), HexChannel(hex.substr(2, 2)),
                         HexChannel(hex.substr(4, 2)), 1.0f);
}

std::string Utils::ToTimeString(float seconds) {
    // A duration is held in whole milliseconds, rounded; only its minutes and seconds show.
    const double ms = std::round(static_cast<double>(seconds) * 1000.0);
    // Must come before the cast below: converting a NaN, an infinity or a value outside the 64-bit
    // range to an integer is undefined in C++.
    if (!std::isfinite(ms) || std::fabs(ms) > 9.2e17) {
        engine::Log::Warning("ToTimeString: not a duration: " + std::to_string(seconds));
        return "00:00";
    }
    // 3725.4 seconds are 3725400 ms: 62 minutes leave 2 after the remainder, 3725 seconds leave 5,
    // and the text is "02:05". Because of the rounding, 59.9996 seconds show as "01:00".
    const auto total = static_cast<std::int64_t>(ms);
    return engine::Text::Format("{0:D2}:{1:D2}", total / 60000 % 60, total / 1000 % 60);
}

double Utils::ConvertToTimestamp(const engine::DateTime& local) {
    // Through the local zone of that date, so a date under summer time is right too.
    const auto since = local.ToTimePoint(true).time_since_epoch();
    // Counted in double, so a fraction of a second is kept, unlike in GetUnixTimeNow.
    return std::chrono::duration<double>(since).count();
}

std::string Utils::ArrayToString(const std::vector<int>& values) {
    std::string out = "{";
    for (const int v : values)
        out += std::to_string(v) + ",";
    // The comma after the last value stays, and an empty list gives "{}".
    return out + "}";
}

unsigned Utils::CalcLevelByExp(unsigned exp) {
    // The integer division comes first, so experience counts in steps of ten: 89 gives 8, root
    // 2.83, level 3; 90 gives 9, root 3, level 4. This matches CalcExpByLevel, where level 4 needs
    // 3 * 3 * 10 = 90.
    return static_cast<unsigned>(std::floor(std::sqrt(static_cast<double>(exp / 10u)))) + 1u;
}

unsigned Utils::CalcExpByLevel(unsigned level) {
    // Unsigned arithmetic: level 0 wraps round and gives 10.
    const unsigned below = level - 1u;
    // With a 32-bit unsigned the product fits up to level 20725 and wraps round above it.
    return below * below * 10u;
}

namespace {
// No ease, loop or time-scale key: the value tween's defaults (ease-out expo, scaled time).
void StartValueTween(engine::GameObject& source, const engine::TweenArg& from,
                     const engine::TweenArg& to, float delay, float time,
                     const std::string& onUpdate, const std::string& onComplete) {
    engine::TweenArgs args;
    args.Set("from", from).Set("to", to).Set("delay", delay).Set("time", time);
    args.Set("onupdatetarget", source).Set("onupdate", onUpdate);
    // The key is left out altogether when there is no callback name.
    if (!onComplete.empty()) args.Set("oncomplete", onComplete);
    engine::ValueTween::ValueTo(source, args);
}
}  // namespace

float Utils::DoTween(std::string_view tweenName, engine::GameObject* source,
                     engine::GameObject* target) {
    // An empty name means no tween is wanted and returns quietly; a null source or an unknown name
    // reaches the error below.
    if (tweenName.empty()) return 0;
    engine::TweenDescription* tween =
        source ? engine::TweenDescription::Find(*source, tweenName) : nullptr;
    if (!tween) {
        engine::Log::Error("tween null");
        return 0;
    }
    // Set before Play so that this run already acts on the given target.
    tween->SetTarget(target);
    tween->Play();
    return tween->Time().value_or(2.0f);
}

void Utils::DoTweenValue(engine::GameObject& source, float from, float to, float delay, float time,
                         const std::string& onUpdate, const std::string& onComplete) {
    StartValueTween(source, from, to, delay, time, onUpdate, onComplete);
}

void Utils::DoTweenValue(engine::GameObject& source, const engine::Vector3& from,
                         const engine::Vector3& to, float delay, float time,
                         const std::string& onUpdate, const std::string& onComplete) {
    StartValueTween(source, from, to, delay, time, onUpdate, onComplete);
}
