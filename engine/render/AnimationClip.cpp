/*
 * Stores keyed curves and timed events, and applies them to an object tree. The setters sort keys
 * by time and lengthen the clip to cover them; the lookups in Evaluate and Held depend on that
 * order. Sample resolves each curve's path from the root, finds the value for the time and writes
 * it. Events are separate: FireEventsBetween splits a span of running time into single passes and
 * gives each to FireEvents.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Needs keys sorted by time. Keys (0, 0) and (2, 10) at t = 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
float Evaluate(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The end checks above ensure that it exists and has a key
    // before it.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    return span > 0 ? lo->value + (hi->value - lo->value) * (t - lo->time) / span : hi->value;
}

// Returns the last key at or before t, or the first key when t precedes them all; null only for an
// empty list. The pointer refers into the keys. With A at 0 and B at 1, t = 0.5 gives A.
template <typename V>
const V* Held(const std::vector<std::pair<float, V>>& keys, float t) {
    const V* v = nullptr;
    for (const auto& [time, value] : keys) {
        if (time > t && v) break;
        v = &value;
    }
    return v;
}

// Reads the whole vector or colour, changes one component and writes it back, so separate X and Y
// curves combine instead of erasing each other. Transform properties return inside the switch;
// colours fall through to the renderer part.
void Write(GameObject& go, ClipProperty p, float v) {
    Transform& tr = go.transform();
    Vector3 pos = tr.localPosition();
    Vector3 scale = tr.localScale();
    switch (p) {
        case ClipProperty::LocalPositionX:
            pos.x = v;
            return tr.SetLocalPosition(pos);
        case ClipProperty::LocalPositionY:
            pos.y = v;
            return tr.SetLocalPosition(pos);
        case ClipProperty::LocalPositionZ:
            pos.z = v;
            return tr.SetLocalPosition(pos);
        case ClipProperty::LocalScaleX:
            scale.x = v;
            return tr.SetLocalScale(scale);
        case ClipProperty::LocalScaleY:
            scale.y = v;
            return tr.SetLocalScale(scale);
        case ClipProperty::LocalScaleZ:
            scale.z = v;
            return tr.SetLocalScale(scale);
        case ClipProperty::LocalEulerZ: {
            Vector3 e = tr.localEulerAngles();
            e.z = v;
            return tr.SetLocalEulerAngles(e);
        }
        default:
            break;
    }
    SpriteRenderer* sr = go.GetComponent<SpriteRenderer>();
    if (!sr) return;
    Color c = sr->color();
    if (p == ClipProperty::ColorR) c.r = v;
    if (p == ClipProperty::ColorG) c.g = v;
    if (p == ClipProperty::ColorB) c.b = v;
    if (p == ClipProperty::ColorA) c.a = v;
    sr->SetColor(c);
}

}  // namespace

AnimationClip& AnimationClip::SetCurve(std::string path, ClipProperty property,
                                       std::vector<Keyframe> keys) {
    std::sort(keys.begin(), keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // A default clip of length 1 with its last key at 3 becomes 3 long; a shorter curve never
    // shrinks it.
    if (!keys.empty()) Grow(keys.back().time);
    // Curves are appended without looking for an earlier one on the same property; the later one
    // is written last and wins.
    floats_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::SetSpriteCurve(
    std::string path, std::vector<std::pair<float, std::shared_ptr<const Sprite>>> keys) {
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!keys.empty()) Grow(keys.back().first);
    sprites_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::SetActiveCurve(std::string path,
                                             std::vector<std::pair<float, bool>> keys) {
    // Held stops at the first key beyond t, so unsorted keys would hide later entries.
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!keys.empty()) Grow(keys.back().first);
    actives_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent e) {
    Grow(e.time);
    // Inserting after equal times makes events at the same moment fire in the order they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
    return *this;
}

// Paths are looked up on each call, so changes in the hierarchy take effect at the next sample.
// Active states are written last, after the float and sprite values.
void AnimationClip::Sample(GameObject& root, float t) const {
    for (const auto& c : floats_)
        if (GameObject* go = Resolve(root, c.path)) Write(*go, c.property, Evaluate(c.keys, t));
    for (const auto& c : sprites_) {
        GameObject* go = Resolve(root, c.path);
        SpriteRenderer* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        // The outer pointer tells whether a key exists; a key that holds a null sprite is still
        // passed on.
        if (const auto* s = sr ? Held(c.keys, t) : nullptr) sr->SetSprite(*s);
    }
    for (const auto& c : actives_) {
        GameObject* go = Resolve(root, c.path);
        if (const bool* on = go ? Held(c.keys, t) : nullptr) go->SetActive(*on);
    }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to, bool includeFrom) const {
    const Ref<GameObject> alive(&root);
    for (const auto& e : events_) {
        if (!(e.time > from || (includeFrom && e.time == from)) || e.time > to) continue;
        if (!alive) return;  // an event may destroy the object
        root.SendMessage(e.functionName, e.argument.IsNull() ? ValueList{} : ValueList{e.argument},
                         true);
    }
}

void AnimationClip::FireEventsBetween(GameObject& root, double from, double to) const {
    if (events_.empty() || to < from) return;
    // Later calls leave out their start time because the previous call already covered it. Only
    // the first has no predecessor, so it must include events at time 0.
    const bool first = from <= 0.0;
    if (!loop_ || length_ <= 0) {
        // Once the start has reached the end of the clip, its events have been fired.
        if (from >= length_ && !first) return;
        FireEvents(root, static_cast<float>(from),
                   static_cast<float>(std::min<double>(to, length_)), first);
        return;
    }
    const Ref<GameObject> alive(&root);
    // With length 2, moving from 1.5 to 4.5 fires (1.5, 2], then [0, 2], then [0, 0.5].
    double pass = std::floor(from / length_);
    double start = from - pass * length_;
    bool includeFrom = first;
    // Equality counts: a move ending exactly at 2 also fires the next pass's events at time 0, and
    // the following call, starting at 2, leaves them out.
    while (alive && pass * length_ <= to) {
        const double end = std::min<double>(length_, to - pass * length_);
        FireEvents(root, static_cast<float>(start), static_cast<float>(end), includeFrom);
        pass += 1;
        start = 0;
        includeFrom = true;
        // A pass cut short by `to` is the last one.
        if (end < length_) break;
    }
}

}  // namespace engine
