#pragma once

// An action the transition manager drives: begun, polled until finished, ended.
class TransitionActionDelegate {
  public:
    virtual ~TransitionActionDelegate() = default;
    virtual void Begin() = 0;
    virtual bool IsFinished() = 0;
    virtual void End() = 0;
};
