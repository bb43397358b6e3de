#pragma once
// The value tween engine: tweens described by named parameters that report through methods
// called by name (the reflection registry, as GameObject::SendMessage does).
//
//   ValueTween::ValueTo(gameObject(), TweenArgs()
//       .Set("from", 0.0f).Set("to", 1.0f).Set("time", 0.25f)
//       .Set("onupdate", "UpdateTweenAlpha").Set("oncomplete", "FinishTweenAlpha"));
//   ValueTween::Stop(gameObject(), "BottleTween");
//
// Parameters (keys are case-insensitive; an unknown key is logged and ignored):
//   from, to        float or Vector3 (ValueTo)
//   path            Vector3 points or transforms (read when the tween starts) (MoveTo)
//   movetopath      bool, true: go from the current position to the path's first point first
//   islocal         bool, false: path points are local positions
//   time            seconds, 1 when absent;  delay  seconds, 0
//   easetype        an Ease or its name ("Linear", "OutExpo", any case); OutExpo when absent
//   looptype        ValueLoopType or its name: None, Loop (endless restart), PingPong (endless)
//   ignoretimescale bool, false: scaled time
//   name            text; Stop(object, name) ends the object's tweens of that name
//   onupdate        method called with each value (a float, or a list x, y, z for vectors)
//   onupdatetarget  the object whose components receive onupdate (the tween's object when absent)
//   oncomplete, oncompletetarget, oncompleteparams   the same at the end; params: one Value
// A value tween belongs to its object: it ends, quietly, when the object is destroyed or is
// found inactive at a tween step.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "engine/tween/Tween.h"

namespace engine {

ENGINE_ENUM(ValueLoopType, int, None = 0, Loop, PingPong)

using TweenArg =
    std::variant<bool, int, float, double, std::string, const char*, Vector3, Ease, ValueLoopType,
                 Ref<Object>, std::vector<Vector3>, std::vector<Ref<Transform>>, Value>;

class TweenArgs {
  public:
    TweenArgs& Set(std::string_view key, TweenArg value);
    // Objects are held by Ref.
    TweenArgs& Set(std::string_view key, Object& target) {
        return Set(key, TweenArg(Ref<Object>(&target)));
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const TweenArg* Find(std::string_view key) const;

    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key) const;

  private:
    std::vector<std::pair<std::string, TweenArg>> args_;
};

class ValueTween {
  public:
    // Tweens from "from" to "to", calling "onupdate" at each step. Answers null (with a log
    // line) when the parameters do not make a tween.
    static Tween* ValueTo(GameObject& owner, const TweenArgs& args);
    // Moves the object along "path" (a polyline, at even speed).
    static Tween* MoveTo(GameObject& owner, const TweenArgs& args);
    // Ends the object's value tweens with that name (all of them for an empty name), without
    // completing them. Answers how many.
    static int Stop(GameObject& owner, std::string_view name = {});
};

}  // namespace engine
