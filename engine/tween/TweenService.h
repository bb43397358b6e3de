#pragma once
// Runs the world's tweens once a frame in the animation phase, on the frame's scaled or
// unscaled delta. Kill, pause and play by target reach the sequences that hold the target
// (see Sequence.h).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenService final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Tweens;
    explicit TweenService(World& world) {}

    template <typename T, typename... A>
    T& Make(A&&... args) {
        auto t = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *t;
        Add(std::move(t));
        return ref;
    }
    void Add(std::shared_ptr<Tween> tween);

    void OnAnimate() override;
    // Advances every tween by the given deltas (OnAnimate passes the frame's).
    void Update(double scaledDelta, double unscaledDelta);

    // Answer how many top-level tweens (or sequences) were affected.
    int Kill(const Object& target, bool complete = false);
    int KillById(const Object& target, std::string_view id, bool complete = false);
    int KillIf(const Object& target, const std::function<bool(const Tween&)>& pred,
               bool complete = false);
    int KillAll(bool complete = false);
    int Pause(const Object& target);
    int Play(const Object& target);
    int PlayForward(const Object& target);
    bool IsTweening(const Object& target) const;
    int ActiveCount() const;

  private:
    template <typename F>
    int ForTarget(const Object& target, F&& f);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
    bool updating_ = false;
};

}  // namespace engine
