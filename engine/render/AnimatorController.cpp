/*
 * Builds and searches the state graph by name. Parameters, states and transitions are appended in
 * call order, and that order matters: a position serves as the state's index, and lookups take the
 * first match.
 */
#include "engine/render/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

// Returns the stored state for further set-up. The reference survives later additions because a
// deque's push_back doesn't move its elements.
AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> motion) {
    AnimatorState s;
    s.name = std::move(name);
    s.motion = std::move(motion);
    states_.push_back(std::move(s));
    return states_.back();
}

// Names aren't checked here, so a transition may be added before the states it joins.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

// With duplicate names only the first state can be found; -1 means none.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A default name that matches no state falls back to the first one. Only a controller without
// states gives -1.
int AnimatorController::defaultStateIndex() const {
    if (states_.empty()) return -1;
    const int named = defaultState_.empty() ? -1 : FindState(defaultState_);
    return named >= 0 ? named : 0;
}

}  // namespace engine
