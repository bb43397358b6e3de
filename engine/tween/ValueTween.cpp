/*
 * Turns a bag of named parameters into running tweens. ValueTo and MoveTo read the parameters that
 * decide the kind of tween, make an Owned tween, which ends with its object, and pass it to
 * Configure for delay, ease, looping and the completion call. The methods to call are kept as text
 * in a NamedCall and looked up by name when the tween reports. Stop later finds the tweens by the
 * id that Configure builds.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Lower case, because Set compares after lowering the caller's key. A parameter added elsewhere
// must be listed here too, or Set warns about it.
constexpr std::string_view kKeys[] = {"from",
                                      "to",
                                      "path",
                                      "movetopath",
                                      "islocal",
                                      "time",
                                      "delay",
                                      "easetype",
                                      "looptype",
                                      "ignoretimescale",
                                      "name",
                                      "onupdate",
                                      "onupdatetarget",
                                      "oncomplete",
                                      "oncompletetarget",
                                      "oncompleteparams"};
// Put before the name in each id built by Configure, so Stop can tell these tweens from others on
// the same object.
constexpr const char* kValueTweenId = "value-tween:";

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool HasReceiver(const GameObject& go, std::string_view method, int arity) {
    for (const auto& c : go.components()) {
        const TypeInfo* info = Reflection::OfObject(*c);
        if (info && info->FindMethod(method, arity)) return true;
    }
    return false;
}

// One named call on the components of an object; a missing receiver is reported once.
class NamedCall {
  public:
    NamedCall() = default;
    NamedCall(GameObject& receiver, std::string method)
        : receiver_(&receiver), method_(std::move(method)) {}
    bool empty() const { return method_.empty(); }
    void operator()(const ValueList& args) {
        GameObject* go = receiver_.get();
        if (!go || method_.empty()) return;
        if (!checked_) {
            // Set before the check, so a missing method is reported on the first call and not at
            // every step. The message is sent either way.
            checked_ = true;
            if (!HasReceiver(*go, method_, static_cast<int>(args.size())))
                Log::Warningf(
                    "Value tween: no component of '{}' has a method {} taking {} argument(s)",
                    go->name(), method_, args.size());
        }
        go->SendMessage(method_, args);
    }

  private:
    Ref<GameObject> receiver_;
    std::string method_;
    bool checked_ = false;
};

GameObject* AsGameObject(const TweenArg* arg) {
    const auto* ref = arg ? std::get_if<Ref<Object>>(arg) : nullptr;
    Object* o = ref ? ref->get() : nullptr;
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}

// An absent method gives an empty call, which does nothing when run. An absent target means the
// owner; one that is present but yields no object is logged and falls back to the owner.
NamedCall CallFor(GameObject& owner, const TweenArgs& args, std::string_view methodKey,
                  std::string_view targetKey) {
    const std::string method = args.Text(methodKey);
    if (method.empty()) return {};
    const TweenArg* target = args.Find(targetKey);
    GameObject* receiver = target ? AsGameObject(target) : &owner;
    if (!receiver) {
        Log::Warningf("Value tween on '{}': {} is not an object; calling {} on the tween's object",
                      owner.name(), targetKey, method);
        receiver = &owner;
    }
    return NamedCall(*receiver, method);
}

Ease EaseFrom(const TweenArgs& args) {
    const TweenArg* arg = args.Find("easetype");
    if (!arg) return Ease::OutExpo;
    if (const auto* e = std::get_if<Ease>(arg)) return *e;
    const std::string name = args.Text("easetype");
    std::string trimmed = name;
    // The prefix is tested in lower case but cut from the original text: "easeOutQuad" and
    // "EaseOutQuad" both leave "OutQuad", and a plain "OutQuad" stays as it is.
    if (Lower(trimmed).rfind("ease", 0) == 0) trimmed = trimmed.substr(4);
    if (auto e = EnumTryParse<Ease>(trimmed, true)) return *e;
    Log::Warningf("Value tween: unknown ease '{}'; using OutExpo", name);
    return Ease::OutExpo;
}

void ApplyLoop(Tween& t, const TweenArgs& args) {
    const TweenArg* arg = args.Find("looptype");
    if (!arg) return;
    std::optional<ValueLoopType> type;
    if (const auto* l = std::get_if<ValueLoopType>(arg))
        type = *l;
    else
        type = EnumTryParse<ValueLoopType>(args.Text("looptype"), true);
    if (!type) {
        Log::Warningf("Value tween: unknown loop type '{}'; playing once", args.Text("looptype"));
        return;
    }
    if (*type == ValueLoopType::Loop) t.SetLoops(-1, LoopType::Restart);
    if (*type == ValueLoopType::PingPong) t.SetLoops(-1, LoopType::Yoyo);
}

// Common options, the owner link and the completion call.
void Configure(Tween& t, GameObject& owner, const TweenArgs& args) {
    t.SetTarget(owner);
    // With the name "fade" the id is "value-tween:fade"; without a name it is the bare prefix,
    // which Stop with an empty name still finds.
    t.SetId(kValueTweenId + args.Text("name"));
    t.SetDelay(args.Float("delay", 0.0f));
    t.SetEase(EaseFrom(args));
    t.SetUnscaled(args.Bool("ignoretimescale", false));
    ApplyLoop(t, args);
    NamedCall complete = CallFor(owner, args, "oncomplete", "oncompletetarget");
    if (!complete.empty()) {
        // Without oncompleteparams the list stays empty and the method is called with no
        // arguments; otherwise it gets exactly one. The receiver check compares this count too.
        ValueList params;
        if (const TweenArg* p = args.Find("oncompleteparams")) {
            if (const auto* v = std::get_if<Value>(p))
                params.push_back(*v);
            else if (const auto* f = std::get_if<float>(p))
                params.emplace_back(*f);
            else if (const auto* i = std::get_if<int>(p))
                params.emplace_back(*i);
            else if (const auto* b = std::get_if<bool>(p))
                params.emplace_back(*b);
            else
                params.emplace_back(args.Text("oncompleteparams"));
        }
        t.OnComplete([complete, params]() mutable { complete(params); });
    }
}

// A tween owned by an object: it stops when the object is gone or inactive.
template <typename Base>
class Owned : public Base {
  public:
    template <typename... A>
    Owned(GameObject& owner, A&&... a) : Base(std::forward<A>(a)...), owner_(&owner) {
        this->WatchOthers();
    }

  protected:
    // Uses activeInHierarchy, so switching off a parent ends the tween as well as switching off
    // the owner itself.
    bool OtherLost() const override {
        const GameObject* go = owner_.get();
        return !go || !go->activeInHierarchy();
    }

  private:
    Ref<GameObject> owner_;
};

std::optional<Vector3> VectorOf(const TweenArg* arg) {
    if (!arg) return std::nullopt;
    if (const auto* v = std::get_if<Vector3>(arg)) return *v;
    return std::nullopt;
}

// Takes float, double and int only. A bool or a numeric string is no number here, so ValueTo and
// Float treat it as the wrong kind.
std::optional<float> NumberOf(const TweenArg* arg) {
    if (!arg) return std::nullopt;
    if (const auto* f = std::get_if<float>(arg)) return *f;
    if (const auto* d = std::get_if<double>(arg)) return static_cast<float>(*d);
    if (const auto* i = std::get_if<int>(arg)) return static_cast<float>(*i);
    return std::nullopt;
}

// Moves along a polyline at even speed.
class PathTween : public Tween {
  public:
    PathTween(Transform& t, std::vector<Vector3> points, std::vector<Ref<Transform>> marks,
              bool moveToPath, bool local, float duration)
        : Tween(duration),
          transform_(&t),
          given_(std::move(points)),
          marks_(std::move(marks)),
          moveToPath_(moveToPath),
          local_(local) {}

  protected:
    void Startup() override {
        Transform& t = *transform_;
        // Built afresh at each start (a restart too), in the lists' kept capacity.
        points_.assign(given_.begin(), given_.end());
        // Marks follow the given points; one whose transform is gone is skipped, which shortens
        // the path.
        for (const auto& m : marks_)
            if (const Transform* p = m.get())
                points_.push_back(local_ ? p->localPosition() : p->position());
        // The current position is also used when no point is left, for instance when all marks are
        // gone, so points_ holds at least one entry. Apply depends on that.
        if (moveToPath_ || points_.empty()) points_.insert(points_.begin(), Position(t));
        // lengths_[i] is the distance along the path from the first point to point i: gaps of 3
        // and then 4 give 0, 3, 7.
        lengths_.assign(1, 0.0f);
        for (std::size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(lengths_.back() + Vector3::Distance(points_[i - 1], points_[i]));
    }
    void Apply(int, float t) override {
        const float along = EasedTime(t) * lengths_.back();
        // Finds the segment from lengths_[i - 1] to lengths_[i] that holds the distance. The
        // search stops at the last segment, so an ease that overshoots 1 carries on in a straight
        // line beyond the final point.
        std::size_t i = 1;
        while (i + 1 < points_.size() && lengths_[i] < along)
            ++i;
        // Must come before the lines below: with one point there is no lengths_[1].
        if (points_.size() == 1) return Place(points_[0]);
        const float seg = lengths_[i] - lengths_[i - 1];
        // With lengths 0, 3, 7 and a distance of 5, i is 2 and f is (5 - 3) / 4 = 0.5. Two points
        // in the same place make a segment of zero length, where 1 avoids the division and lands
        // on the second.
        const float f = seg > 0 ? (along - lengths_[i - 1]) / seg : 1.0f;
        Place(Vector3::LerpUnclamped(points_[i - 1], points_[i], f));
    }

  private:
    Vector3 Position(const Transform& t) const { return local_ ? t.localPosition() : t.position(); }
    void Place(const Vector3& p) {
        Transform* t = transform_.get();
        if (!t) return;
        if (local_)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    }

    Ref<Transform> transform_;
    std::vector<Vector3> given_;
    std::vector<Vector3> points_;
    std::vector<Ref<Transform>> marks_;
    std::vector<float> lengths_;
    bool moveToPath_;
    bool local_;
};

}  // namespace

TweenArgs& TweenArgs::Set(std::string_view key, TweenArg value) {
    std::string k = Lower(key);
    if (std::find(std::begin(kKeys), std::end(kKeys), k) == std::end(kKeys))
        Log::Warningf("Value tween: unknown parameter '{}' ignored", key);
    // Text is copied out of the caller's pointer, so it need not outlive the call, and null
    // becomes an empty string.
    if (const auto* s = std::get_if<const char*>(&value)) value = std::string(*s ? *s : "");
    for (auto& [name, v] : args_) {
        if (name == k) {
            v = std::move(value);
            return *this;
        }
    }
    args_.emplace_back(std::move(k), std::move(value));
    return *this;
}

// The pointer is into args_, so a later Set may move or overwrite what it points at.
const TweenArg* TweenArgs::Find(std::string_view key) const {
    const std::string k = Lower(key);
    for (const auto& [name, v] : args_)
        if (name == k) return &v;
    return nullptr;
}

float TweenArgs::Float(std::string_view key, float fallback) const {
    if (auto n = NumberOf(Find(key))) return *n;
    if (Has(key)) Log::Warningf("Value tween: '{}' is not a number", key);
    return fallback;
}

bool TweenArgs::Bool(std::string_view key, bool fallback) const {
    const TweenArg* arg = Find(key);
    if (!arg) return fallback;
    if (const auto* b = std::get_if<bool>(arg)) return *b;
    Log::Warningf("Value tween: '{}' is not a bool", key);
    return fallback;
}

// Empty for an absent key and also for a value that is not text, so a caller that must tell them
// apart uses Find.
std::string TweenArgs::Text(std::string_view key) const {
    const TweenArg* arg = Find(key);
    if (!arg) return {};
    if (const auto* s = std::get_if<std::string>(arg)) return *s;
    if (const auto* v = std::get_if<Value>(arg)) return v->AsString();
    return {};
}

Tween* ValueTween::ValueTo(GameObject& owner, const TweenArgs& args) {
    const float time = args.Float("time", 1.0f);
    NamedCall update = CallFor(owner, args, "onupdate", "onupdatetarget");
    Tween* made = nullptr;
    // Numbers are tried first, then vectors, and both ends must be of one kind. An int and a float
    // mix freely, since NumberOf turns both into float.
    if (auto from = NumberOf(args.Find("from")), to = NumberOf(args.Find("to")); from && to) {
        auto& t = Tweens::Service().Make<Owned<Tweener<float>>>(
            owner, [] { return 0.0f; }, [update](const float& v) mutable { update({Value(v)}); },
            *to, time);
        // Supplies the real start value in place of the getter's constant zero.
        t.From(*from);
        made = &t;
    } else if (auto vfrom = VectorOf(args.Find("from")), vto = VectorOf(args.Find("to"));
               vfrom && vto) {
        auto& t = Tweens::Service().Make<Owned<Tweener<Vector3>>>(
            owner, [] { return Vector3{}; },
            [update](const Vector3& v) mutable {
                // The method gets a single argument, a list of the three components, so it must
                // take one parameter and not three.
                update({Value(ValueList{Value(v.x), Value(v.y), Value(v.z)})});
            },
            *vto, time);
        t.From(*vfrom);
        made = &t;
    } else {
        Log::Warningf("Value tween on '{}': 'from' and 'to' must both be numbers or both vectors",
                      owner.name());
        return nullptr;
    }
    Configure(*made, owner, args);
    return made;
}

Tween* ValueTween::MoveTo(GameObject& owner, const TweenArgs& args) {
    std::vector<Vector3> points;
    std::vector<Ref<Transform>> marks;
    const TweenArg* path = args.Find("path");
    if (const auto* p = path ? std::get_if<std::vector<Vector3>>(path) : nullptr) points = *p;
    if (const auto* m = path ? std::get_if<std::vector<Ref<Transform>>>(path) : nullptr) marks = *m;
    if (points.empty() && marks.empty()) {
        Log::Warningf("Value tween on '{}': a move needs a path of points or transforms",
                      owner.name());
        return nullptr;
    }
    auto& t = Tweens::Service().Make<Owned<PathTween>>(
        owner, owner.transform(), std::move(points), std::move(marks),
        args.Bool("movetopath", true), args.Bool("islocal", false), args.Float("time", 1.0f));
    Configure(t, owner, args);
    return &t;
}

int ValueTween::Stop(GameObject& owner, std::string_view name) {
    const std::string id = kValueTweenId + std::string(name);
    // An empty name matches any id that starts with the prefix, so tweens without it on the same
    // object go on. A given name must match exactly, case included, although parameter keys ignore
    // case.
    return Tweens::Service().KillIf(owner, [&](const Tween& t) {
        return name.empty() ? t.id().rfind(kValueTweenId, 0) == 0 : t.id() == id;
    });
}

}  // namespace engine
