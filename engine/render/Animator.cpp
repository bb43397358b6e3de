/*
 * Plays a shared, read-only state graph on one object, keeping its own parameter values,
 * behaviours, current state index and seconds spent in that state. Setters write values at once
 * and Play queues an index; Step then acts on them, driving Exit, Enter, clip sampling,
 * NextTransition and Consume in a fixed order. Values and behaviour lists run parallel to the
 * controller's parameters and states, so one index serves both sides. Callbacks run in the middle
 * of a step and can change or destroy the animator, which is why Step checks again after them.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AnimationService.h"

namespace engine {

// Runs the controller's factories anew, giving this animator its own behaviours. States must be in
// the controller before this call, because Enter and Step index behaviours_ by state number. The
// state being left gets no OnStateExit. With a null controller, Step does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    behaviours_.clear();
    if (controller_) {
        for (const auto& state : controller_->states()) {
            // A state without behaviours still gets an empty list, which keeps list i matched to
            // state i.
            auto& list = behaviours_.emplace_back();
            for (const auto& make : state.behaviours)
                list.push_back(make());
        }
    }
    ResetParameters();
    // An old index could mean a different state in the new controller; -1 makes the next Step
    // enter the default one.
    current_ = -1;
    pending_ = -1;
}

void Animator::ResetParameters() {
    params_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        params_.push_back({p.type, p.defaultValue});
}

// The cast is sound because this overload is only reached on a non-const animator, so the search
// lives in one place.
Animator::Param* Animator::FindParam(std::string_view name, const char* op) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, op));
}

// Linear search by name; with duplicate names the first wins. A non-null `op` names the caller in
// the warning, while null makes a miss silent, as suits HasParameter and the checks repeated on
// each step.
const Animator::Param* Animator::FindParam(std::string_view name, const char* op) const {
    if (controller_) {
        const auto& defs = controller_->parameters();
        // The second bound covers parameters added to the controller after the last reset, which
        // have no value here yet.
        for (std::size_t i = 0; i < defs.size() && i < params_.size(); ++i)
            if (defs[i].name == name) return &params_[i];
    }
    if (op)
        Log::Warningf("Animator on '{}': parameter '{}' does not exist ({})", gameObject().name(),
                      name, op);
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParam(name, nullptr) != nullptr;
}

// The trigger stays set until a transition that tests it fires or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, "ResetTrigger")) p->value = 0;
}
// Every parameter type is stored as a float, with 1 or 0 for a bool. These accessors don't check
// the declared type.
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, "GetBool");
    return p && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, "SetFloat")) p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, "GetFloat");
    return p ? p->value : 0.0f;
}
// A float holds whole numbers exactly up to 16,777,216 in magnitude.
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, "GetInteger");
    // Rounds to nearest rather than truncating: 2.6 written by SetFloat reads back as 3.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

// The name is checked now but the change waits for Step, so a later Play before then replaces this
// one. Naming the current state restarts it, with OnStateExit and OnStateEnter. The layer argument
// is ignored.
void Animator::Play(std::string_view state, int, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warningf("Animator on '{}': no state named '{}'", gameObject().name(), state);
        return;
    }
    pending_ = index;
    pendingTime_ = normalizedTime;
}

// Never returns zero or less, so callers can divide by it and use it as an fmod divisor. `state`
// must be a valid index.
float Animator::StateLength(int state) const {
    const auto& s = controller_->states()[state];
    return s.motion && s.motion->length() > 0 ? s.motion->length() : 1.0f;
}

// State speed 2 with a parameter at 1.5 gives 3. A named parameter that doesn't exist is logged
// and leaves the speed unmultiplied.
float Animator::StateRate(int state) const {
    const auto& s = controller_->states()[state];
    float rate = s.speed;
    if (!s.speedParameter.empty())
        if (const Param* p = FindParam(s.speedParameter, "speed parameter")) rate *= p->value;
    return rate;
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const auto& s = controller_->states()[state];
    info.name = s.name;
    info.length = StateLength(state);
    // Not wrapped: 5 s into a looping 2 s clip gives 2.5, so the whole part counts finished loops.
    info.normalizedTime = static_cast<float>(time_ / info.length);
    info.speed = s.speed;
    // Recovers the parameter's factor by dividing the state speed back out: a rate of 3 over speed
    // 2 gives 1.5. A state speed of 0 divides by 1 instead and reports 0.
    info.speedMultiplier =
        s.speedParameter.empty() ? 1.0f : StateRate(state) / (s.speed != 0 ? s.speed : 1.0f);
    info.loop = s.motion && s.motion->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return InfoOf(current_);
}

// A condition on an unknown parameter fails in every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = FindParam(c.parameter, nullptr);
    if (!p) return false;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p->value != 0;
        case AnimatorConditionMode::IfNot:
            return p->value == 0;
        case AnimatorConditionMode::Greater:
            return p->value > c.threshold;
        case AnimatorConditionMode::Less:
            return p->value < c.threshold;
        case AnimatorConditionMode::Equals:
            return p->value == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return p->value != c.threshold;
    }
    return false;
}

// Within each of the two passes, the transition added first wins. Needs a valid current_.
const AnimatorTransition* Animator::NextTransition() const {
    const std::string& here = controller_->states()[current_].name;
    const float normalized = static_cast<float>(time_ / StateLength(current_));
    const auto ready = [&](const AnimatorTransition& t) {
        // time_ keeps growing across loops, so an exit time of 1.5 on a looping 2 s clip is
        // reached at 3 s.
        if (t.hasExitTime && normalized < t.exitTime) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire at once, for ever
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        // A transition to an unknown state is passed over, letting a later one fire.
        return controller_->FindState(t.to) >= 0;
    };
    for (const auto& t : controller_->transitions())
        if (t.from.empty() && (t.canTransitionToSelf || t.to != here) && ready(t)) return &t;
    for (const auto& t : controller_->transitions())
        if (t.from == here && ready(t)) return &t;
    return nullptr;
}

// Clears only the triggers this transition tests; bools and numbers keep their values, and so do
// other triggers.
void Animator::Consume(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (Param* p = FindParam(c.parameter, nullptr);
            p && p->type == AnimatorParameterType::Trigger)
            p->value = 0;
}

// current_ and time_ are set before the callbacks, so a behaviour asking for the current state in
// OnStateEnter sees the new one. A normalised time of 0.5 on a 2 s clip sets time_ to 1.
void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    time_ = static_cast<double>(normalizedTime) * StateLength(state);
    const auto& s = controller_->states()[state];
    if (s.motion)
        s.motion->Sample(gameObject(), static_cast<float>(std::fmod(time_, StateLength(state))));
    const AnimatorStateInfo info = InfoOf(state);
    for (const auto& b : behaviours_[state])
        World::SafeCall(*this, "OnStateEnter", [&] { b->OnStateEnter(*this, info, 0); });
}

// Leaves current_ as it is; the Enter that follows replaces it. Before the first state there is
// nothing to leave.
void Animator::Exit() {
    if (current_ < 0) return;
    const int leaving = current_;
    const AnimatorStateInfo info = InfoOf(leaving);
    for (const auto& b : behaviours_[leaving])
        World::SafeCall(*this, "OnStateExit", [&] { b->OnStateExit(*this, info, 0); });
}

void Animator::Step(float delta) {
    if (!controller_ || controller_->states().empty()) return;
    // Callbacks below may destroy this animator; the Ref tells whether members may still be
    // touched.
    const Ref<Animator> alive(this);
    if (pending_ >= 0) {
        const int to = pending_;
        // Cleared before the callbacks, so a Play made in OnStateEnter stays queued for the next
        // step.
        pending_ = -1;
        Exit();
        Enter(to, pendingTime_);
    } else if (current_ < 0) {
        Enter(controller_->defaultStateIndex(), 0.0f);
    }
    // A callback that swapped the controller has left current_ at -1, which must not be used as an
    // index.
    if (!alive || current_ < 0) return;
    const double before = time_;
    // A delta of 0.02 at animator speed 2 and state rate 1.5 adds 0.06 s.
    time_ += static_cast<double>(delta) * speed_ * StateRate(current_);
    const auto& state = controller_->states()[current_];
    if (state.motion) {
        const double len = StateLength(current_);
        // At 5 s, a looping 2 s clip is sampled at 1 s and a non-looping one holds its end at 2 s.
        // Only the sample time is wrapped, as exit times need the running total.
        const double t =
            state.motion->isLooping() ? std::fmod(std::max(0.0, time_), len) : std::min(time_, len);
        state.motion->Sample(gameObject(), static_cast<float>(t));
        // Events get the unwrapped interval, and none fire when time stands still or runs
        // backwards.
        if (time_ > before) state.motion->FireEventsBetween(gameObject(), before, time_);
    }
    // A clip event may have destroyed or disabled the object.
    if (!alive || !isActiveAndEnabled()) return;
    const AnimatorStateInfo info = InfoOf(current_);
    for (const auto& b : behaviours_[current_])
        World::SafeCall(*this, "OnStateUpdate", [&] { b->OnStateUpdate(*this, info, 0); });
    if (!alive) return;
    // Checked after OnStateUpdate, so parameters set there can fire a transition in this same
    // step.
    if (const AnimatorTransition* t = NextTransition()) {
        const int to = controller_->FindState(t->to);
        // Triggers are consumed before the callbacks, so one set again in OnStateExit or
        // OnStateEnter survives for a later step.
        Consume(*t);
        Exit();
        if (alive) Enter(to, 0.0f);
    }
}

// Also drops a Play queued before activation.
void Animator::OnEnable() {
    ResetParameters();
    current_ = -1;
    pending_ = -1;
    time_ = 0;
    gameObject().world().Service<AnimationService>().Add(*this);
}

void Animator::OnDisable() {}

}  // namespace engine
