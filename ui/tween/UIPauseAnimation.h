#pragma once
// The pause dialog's button fan: the buttons fly out from a gathering point while the
// settings icon turns, and fold back in reverse. Unscaled time: the game is paused.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Button;
}

class UIPauseAnimation : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> ElementUI;
    float speed = 1;
    engine::RotateMode modeRotate = engine::RotateMode::FastBeyond360;
    engine::Ref<engine::Transform> imgSettings;
    engine::Ref<engine::Button> btnPause;
    engine::Ref<engine::Button> btnUnPause;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Vector3> posElementUI;
    std::vector<engine::Vector3> scaleElementUI;
    engine::Ease typeWake = engine::Ease::OutBack;
    engine::Ease typeRevert = engine::Ease::InBack;
    float factorDuration = 1;
    float duration = 0.3f;
    float delayTime = 0.05f;
    bool isInit = false;
    bool canStart = true;
    float normalScale = 0.5f;
    float desiredScale = 1;

    void CreatePos();
    void Init();
    void StartAnim();
    void WakeAnim();
    // Folds the fan when it is out; `callback` (may be empty) runs when it has folded.
    void RevertAnim(std::function<void()> callback);
    void Revert(std::function<void()> callback);
    void SetActiveElementUI(int index, bool active);
    void DisableAll();
    void EnableAll();

  private:
    void SetButtons(bool interactable);
    void Fly(engine::GameObject& element, const engine::Vector3& to, const engine::Vector3& scale,
             float time, engine::Ease ease, float delay, std::function<void()> done);
};
