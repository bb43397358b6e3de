#pragma once
// A value tween described on an object and played by its name: what it plays (a value tween
// or a move along a path), the name, and the named values of the value tween engine.
//
//   auto& d = go.AddComponent<TweenDescription>();
//   d.tweenName = "Wobble";
//   d.values.Set("from", 0.0f).Set("to", 1.0f).Set("time", 0.5f).Set("onupdate", "SetWobble");
//   TweenDescription::Find(go, "Wobble")->Play();
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/tween/ValueTween.h"

namespace engine {

ENGINE_ENUM(TweenDescriptionKind, int, Value = 0, Move)

class TweenDescription : public Component {
  public:
    std::string tweenName;
    TweenDescriptionKind kind = TweenDescriptionKind::Value;
    TweenArgs values;

    // The object the tween plays on; its own object while none is set (or once it is gone).
    void SetTarget(GameObject* target);
    GameObject& target() const;
    // Starts the described tween on the target; null (logged by the tween engine) when the
    // values make no tween.
    Tween* Play();
    // The "time" value in seconds, when the description has a number there.
    std::optional<float> Time() const;

    // The first description on `source` with that name, or null.
    static TweenDescription* Find(const GameObject& source, std::string_view name);

  private:
    Ref<GameObject> target_;
};

}  // namespace engine
