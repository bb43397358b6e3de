/*
 * Holds a world's top-level tweens and sequences in creation order and steps them once a frame.
 * Tweens made while Update runs wait in added_ and join the main list at its end, so the loop
 * never walks a list that is growing. The calls by target and KillAll go through both lists,
 * skipping ended tweens and those with a parent, which their sequence drives.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void TweenService::Add(std::shared_ptr<Tween> tween) {
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenService::OnAnimate() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenService::Update(double scaledDelta, double unscaledDelta) {
    updating_ = true;
    const std::size_t n = tweens_.size();
    std::size_t dead = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        // A tween put into a sequence after it was made may still sit in this list. It counts as
        // dead, so it is not stepped twice and the sweep below drops it.
        if (t.parent_ || !t.Advance(t.unscaled_ ? unscaledDelta : scaledDelta)) ++dead;
    }
    updating_ = false;
    // A tween killed by a later one's callback, after its own step, is not in the count, so it can
    // stay listed but inactive until a later sweep.
    if (dead > 0)
        std::erase_if(tweens_,
                      [](const std::shared_ptr<Tween>& t) { return t->parent_ || !t->IsActive(); });
    if (!added_.empty()) {
        tweens_.insert(tweens_.end(), added_.begin(), added_.end());
        added_.clear();
    }
}

template <typename F>
int TweenService::ForTarget(const Object& target, F&& f) {
    int count = 0;
    for (auto* list : {&tweens_, &added_}) {
        // The copy also keeps each tween alive while its callbacks run. During Update, a tween
        // made by a callback in the first pass lands in added_, which is copied afterwards, so the
        // second pass reaches it too.
        const std::vector<std::shared_ptr<Tween>> copy = *list;  // callbacks may add or kill
        for (const auto& t : copy) {
            if (t->parent_ || !t->IsActive() || !t->Involves(target)) continue;
            if (f(*t)) ++count;
        }
    }
    return count;
}

int TweenService::Kill(const Object& target, bool complete) {
    return ForTarget(target, [&](Tween& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenService::KillById(const Object& target, std::string_view id, bool complete) {
    return KillIf(
        target, [id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenService::KillIf(const Object& target, const std::function<bool(const Tween&)>& pred,
                         bool complete) {
    return ForTarget(target, [&](Tween& t) {
        if (!pred(t)) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenService::KillAll(bool complete) {
    int count = 0;
    for (auto* list : {&tweens_, &added_}) {
        const std::vector<std::shared_ptr<Tween>> copy = *list;
        for (const auto& t : copy) {
            if (t->parent_ || !t->IsActive()) continue;
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenService::Pause(const Object& target) {
    return ForTarget(target, [](Tween& t) {
        t.Pause();
        return true;
    });
}

int TweenService::Play(const Object& target) {
    return ForTarget(target, [](Tween& t) {
        t.Play();
        return true;
    });
}

int TweenService::PlayForward(const Object& target) {
    return ForTarget(target, [](Tween& t) {
        t.PlayForward();
        return true;
    });
}

// A tween whose target was destroyed can stay listed until its next step, so it is ruled out here.
bool TweenService::IsTweening(const Object& target) const {
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->parent_ && t->IsActive() && !t->TargetLost() && t->Involves(target))
                return true;
    return false;
}

int TweenService::ActiveCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->parent_ && t->IsActive()) ++n;
    return n;
}

}  // namespace engine
