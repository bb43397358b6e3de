/*
 * Drives the registered components from two world phases. OnAnimate steps animators, then
 * animations, then particle systems, and OnRender samples trails. The lists hold Refs, so a
 * destroyed component reads as null and is skipped. Entries that no longer need stepping are
 * removed after the loops, and a component has to be added again to resume.
 */
#include "engine/render/AnimationService.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace engine {

template <typename T>
void AnimationService::AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Compares by address; a second entry would step the component twice in one frame.
    for (const auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

void AnimationService::Add(Animator& a) {
    AddOnce(animators_, a);
}
void AnimationService::Add(Animation& a) {
    AddOnce(animations_, a);
}
void AnimationService::Add(ParticleSystem& p) {
    AddOnce(particles_, p);
}
void AnimationService::Add(TrailRenderer& t) {
    AddOnce(trails_, t);
}

void AnimationService::OnAnimate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Index loops: a step may enable more components, which append.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        // Fetched anew for each index because an earlier step may have destroyed this component.
        // The pointer is to the component, not the list slot, so it stays usable when the list
        // grows.
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation* a = animations_[i].get();
        if (a && a->isActiveAndEnabled()) a->Step(scaled);
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        ParticleSystem* p = particles_[i].get();
        // Tests only whether the object is active, not a component's enabled state as the loops
        // above do.
        if (p && p->gameObject().activeInHierarchy())
            p->Step(p->main().useUnscaledTime ? unscaled : scaled);
    }
    // Erasing waits until all steps are done, since removal inside the loops would shift the
    // indices.
    std::erase_if(animators_,
                  [](const Ref<Animator>& r) { return !r || !r->isActiveAndEnabled(); });
    std::erase_if(animations_, [](const Ref<Animation>& r) {
        // A finished animation leaves the list here, and its next Start adds it back; animators
        // stay while enabled.
        return !r || !r->isActiveAndEnabled() || !r->isPlaying();
    });
    std::erase_if(particles_, [](const Ref<ParticleSystem>& r) {
        return !r || !r->gameObject().activeInHierarchy() || r->isStopped();
    });
}

void AnimationService::OnRender() {
    // One time value is shared, so all trails sampled in this frame carry the same time.
    const double now = Time::timeAsDouble();
    for (const auto& r : trails_)
        if (TrailRenderer* t = r.get(); t && t->isVisible()) t->Sample(now);
    std::erase_if(trails_, [](const Ref<TrailRenderer>& r) { return !r || !r->isVisible(); });
}

}  // namespace engine
