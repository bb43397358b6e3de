#pragma once
// A clip: keyed properties of an object and its children over time, and events that call a
// named method at a time. Paths are child paths from the animated object ("" is the object
// itself, "Body/Head" a grandchild). Float keys interpolate linearly and hold their end
// values outside the keys; sprite and active keys hold until the next key. A path that names
// no child is skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "engine/render/Sprite.h"

namespace engine {

// Float properties a clip can key. Euler Z is in degrees; colours act on a SpriteRenderer.
ENGINE_ENUM(ClipProperty, int, LocalPositionX = 0, LocalPositionY, LocalPositionZ, LocalScaleX,
            LocalScaleY, LocalScaleZ, LocalEulerZ, ColorR, ColorG, ColorB, ColorA)

struct Keyframe {
    float time = 0;
    float value = 0;
};

// Calls `functionName` on the components of the animated object (as SendMessage does), with
// the argument when one is set.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    Value argument;  // null: called with no argument
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name = "clip", float length = 1.0f, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    // Seconds; at least the last key or event time.
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    bool isLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }

    AnimationClip& SetCurve(std::string path, ClipProperty property, std::vector<Keyframe> keys);
    AnimationClip& SetSpriteCurve(
        std::string path, std::vector<std::pair<float, std::shared_ptr<const Sprite>>> keys);
    AnimationClip& SetActiveCurve(std::string path, std::vector<std::pair<float, bool>> keys);
    AnimationClip& AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Writes every keyed property at clip time t (already wrapped or clamped by the caller).
    void Sample(GameObject& root, float t) const;
    // Calls the events whose time lies in (from, to], and those at `from` too when
    // `includeFrom`. Times are clip times within one pass.
    void FireEvents(GameObject& root, float from, float to, bool includeFrom) const;
    // Events crossed moving from state time `from` to `to` (seconds since the clip began, any
    // number of loops), in order; a clip that does not loop fires each event once.
    void FireEventsBetween(GameObject& root, double from, double to) const;

  private:
    void Grow(float t) { length_ = std::max(length_, t); }
    struct FloatCurve {
        std::string path;
        ClipProperty property;
        std::vector<Keyframe> keys;
    };
    struct SpriteCurve {
        std::string path;
        std::vector<std::pair<float, std::shared_ptr<const Sprite>>> keys;
    };
    struct ActiveCurve {
        std::string path;
        std::vector<std::pair<float, bool>> keys;
    };
    std::string name_;
    float length_;
    bool loop_;
    std::vector<FloatCurve> floats_;
    std::vector<SpriteCurve> sprites_;
    std::vector<ActiveCurve> actives_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
