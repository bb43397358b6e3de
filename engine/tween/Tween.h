#pragma once
// A tween drives a property over time. Its timeline: `delay`, then `loops` runs of `duration`
// (-1 loops: endless). Rules the game relies on:
// - Start values are read when the delay ends (the first update past it), not at creation, so
//   a tween appended to a sequence starts from wherever the property is when its turn comes.
// - A tween advances with the frame's scaled delta, or the unscaled delta after
//   SetUnscaled(true). A frame with a zero delta (time scale 0 for a scaled tween) does not
//   touch the tween at all: no value is written, no callback runs.
// - Tweens run in creation order, so when two write the same property the newer one wins.
// - A tween made during Update first advances in that frame's tween step; one made inside a
//   tween callback joins from the next frame. Kills inside callbacks take effect at once.
// - A tween with a target (the transform, sprite renderer or graphic it animates, or one set
//   with SetTarget) dies quietly, with no callbacks, once the target is destroyed.
// - OnComplete runs once, after the last loop (never for endless loops, unless completed by
//   Kill(true) or Complete()). OnKill runs whenever the tween ends, completed or not.
// - A callback that throws is logged; the tween goes on.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

ENGINE_ENUM(LoopType, int, Restart = 0, Yoyo, Incremental)

class Sequence;
class TweenService;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops <= 0 other than -1 count as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    // The object this tween belongs to: kill and pause by target find it, and it dies with it.
    Tween& SetTarget(const Object& target);
    Tween& OnUpdate(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // Ends the tween; with `complete` it first jumps to its end value and runs OnComplete.
    // An endless tween completes at the end of its current loop.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Plays the tween again from its start; its start values are read afresh at its next step.
    // From its own OnComplete it does not end: the next run joins from the next frame, as a
    // tween made in that callback would, and nothing is allocated. Does nothing once the tween
    // has ended, or for a member of a sequence.
    void Restart();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Plays on towards the end from the current point: a paused tween resumes where it
    // stopped, nothing is rewound, and a tween that is over stays over.
    void PlayForward() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    bool IsComplete() const { return completed_; }
    bool isUnscaled() const { return unscaled_; }
    bool hasTarget() const { return hasTarget_; }
    // Empty once destroyed (or when the tween has none).
    Object* target() const { return target_.get(); }
    const std::string& id() const;
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    // delay + duration x loops; infinity for endless loops.
    double FullDuration() const;
    // Time since the tween began, delay included.
    double Elapsed() const { return position_; }
    int CompletedLoops() const;
    // The sequence this tween was added to, if any.
    Sequence* parent() const { return parent_; }

  protected:
    explicit Tween(float duration) { SetDuration(duration); }
    // Reads start values; called once, when the delay ends.
    virtual void Startup() {}
    // Writes the value at normalised loop time t (yoyo already folded in) of loop `loop`.
    virtual void Apply(int loop, float t) = 0;
    // True when this tween or a member of it animates `target`.
    virtual bool Involves(const Object& target) const;
    // True when this tween (or a member) had a target that is now destroyed.
    bool TargetLost() const {
        return (hasTarget_ && target_.IsDestroyed()) || (deepCheck_ && OtherLost());
    }
    // Kinds with more to lose (sequence members, an owner object) say so here, after
    // calling WatchOthers() once.
    virtual bool OtherLost() const { return false; }
    void WatchOthers() { deepCheck_ = true; }
    // Back to the start of the timeline (sequence loops): values return to the start.
    virtual void Rewind();
    // The tween ended (completed or killed, not lost with its target).
    virtual void Ended() {}
    void SetDuration(float d) {
        duration_ = d < 0 ? 0 : d;
        inverseDuration_ = duration_ > 0 ? 1.0 / duration_ : 0.0;
    }
    bool started() const { return started_; }
    float EasedTime(float t) const { return EaseEvaluate(ease_, t); }
    static void Run(const Callback& cb, const char* what);
    void RunUpdate();
    void RunComplete();
    void RunKill();

  private:
    friend class Sequence;
    friend class TweenService;
    // Top-level step; answers false once the tween is over (and may be dropped).
    bool Advance(double dt);
    // Moves to a timeline position; answers true when the end was reached.
    bool Goto(double position, bool fireCallbacks);
    void Finish(bool runComplete);
    void ApplyEnd(int loop);

    float duration_ = 0;
    double inverseDuration_ = 0;  // multiplied per step rather than divided
    float delay_ = 0;
    Ease ease_ = Ease::Unset;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool restarted_ = false;  // set by Restart, read by an ending in progress
    bool hasTarget_ = false;
    bool deepCheck_ = false;
    double position_ = 0;
    Ref<Object> target_;
    Sequence* parent_ = nullptr;
    // Rarely set, so kept out of line: most tweens are small and many.
    struct Extras {
        std::string id;
        Callback onUpdate, onComplete, onKill;
    };
    std::unique_ptr<Extras> extras_;
    Extras& extras();

  protected:
    bool relative_ = false;
};

// A handle that may outlive its tween: it reads as inactive once the tween is over.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(Tween& t) : tween_(t.weak_from_this()) {}  // NOLINT
    Tween* get() const {
        auto p = tween_.lock();
        return p && p->IsActive() ? p.get() : nullptr;
    }
    bool IsActive() const { return get() != nullptr; }
    void Kill(bool complete = false) const {
        if (Tween* t = get()) t->Kill(complete);
    }
    void Pause() const {
        if (Tween* t = get()) t->Pause();
    }
    void Play() const {
        if (Tween* t = get()) t->Play();
    }
    void PlayForward() const {
        if (Tween* t = get()) t->PlayForward();
    }
    explicit operator bool() const { return IsActive(); }

  private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
