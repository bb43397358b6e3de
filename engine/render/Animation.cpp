/*
 * Plays one clip at a time on its object. Both Play overloads lead to Start, which poses the
 * object at time zero and registers with AnimationService; that service then calls Step each
 * frame. A null playing_ is the stopped state, and it also lets the service drop the component
 * from its list.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AnimationService.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name();
    for (auto& [n, existing] : clips_) {
        // A repeated name replaces the clip in place, so names in the list stay unique.
        if (n == name) {
            existing = std::move(c);
            return;
        }
    }
    clips_.emplace_back(std::move(name), std::move(c));
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& [n, c] : clips_)
        if (n == name) return c;
    if (clip && clip->name() == name) return clip;
    return nullptr;
}

bool Animation::Start(std::shared_ptr<const AnimationClip> c) {
    playing_ = std::move(c);
    time_ = 0;
    playing_->Sample(gameObject(), 0.0f);
    if (isActiveAndEnabled()) gameObject().world().Service<AnimationService>().Add(*this);
    return true;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warningf("Animation on '{}': no default clip to play", gameObject().name());
        return false;
    }
    return Start(clip);
}

bool Animation::Play(std::string_view name) {
    auto c = GetClip(name);
    if (!c) {
        Log::Warningf("Animation on '{}': no clip named '{}'", gameObject().name(), name);
        return false;
    }
    return Start(std::move(c));
}

void Animation::Stop() {
    playing_.reset();
}

bool Animation::IsPlaying(std::string_view name) const {
    // A clip may be registered under a name other than its own; either one matches.
    return playing_ && (playing_->name() == name || GetClip(name) == playing_);
}

void Animation::Step(float delta) {
    if (!playing_) return;
    const auto c = playing_;  // events may stop or restart
    const double before = time_;
    time_ += static_cast<double>(delta) * speed;
    const double len = c->length();
    const bool ended = !c->isLooping() && time_ >= len;
    // Only the sampled time is wrapped or clamped; time_ keeps growing so that event firing can
    // count loops. At time 5 with length 2, a looping clip samples 1 and another samples 2.
    c->Sample(gameObject(), static_cast<float>(c->isLooping() && len > 0 ? std::fmod(time_, len)
                                                                         : std::min(time_, len)));
    // An event handler may destroy this component, so members are read afterwards only if the
    // reference still holds.
    const Ref<Animation> alive(this);
    if (time_ > before) c->FireEventsBetween(gameObject(), before, time_);
    // The second time test matters when a handler restarts the same clip: playing_ equals c again,
    // but time_ is back at 0 and the new run must go on.
    if (alive && ended && playing_ == c && time_ >= len) playing_.reset();
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    playing_.reset();
}

}  // namespace engine
