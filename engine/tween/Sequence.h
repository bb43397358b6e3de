#pragma once
// A timeline of tweens and callbacks. Append places at the current end, Join at the start of
// the last thing added, Insert at a given time; each member keeps its own delay and loops
// (endless member loops count as one). The sequence's own delay, loops, ease (linear unless
// set), unscaled flag and callbacks work as for any tween; the members' unscaled flags are
// ignored, the sequence drives them.
// Killing by target reaches sequences: a sequence with a member on the target is killed (or
// paused, played, completed) as a whole. A sequence with a member whose target was destroyed
// dies quietly. Tweens may still be added while the sequence runs; they take their place in
// the timeline, and a part of it that has already played is not replayed.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
  public:
    Sequence();

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float at, Tween& tween);
    Sequence& Prepend(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

    // Length of one loop (without the sequence's own delay).
    float innerDuration() const { return duration(); }
    std::size_t memberCount() const { return items_.size(); }

  protected:
    void Apply(int loop, float t) override;
    bool Involves(const Object& target) const override;
    bool OtherLost() const override;
    void Rewind() override;

  private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
        bool fired = false;
    };
    bool Adopt(Tween& tween);
    void Place(double at, std::shared_ptr<Tween> tween);
    void Drive(double time);
    void RewindMembers();

    std::vector<Item> items_;
    double lastStart_ = 0;
    double time_ = 0;  // the inner time last driven to
    int loop_ = 0;
};

}  // namespace engine
