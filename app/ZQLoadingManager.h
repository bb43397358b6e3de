#pragma once
// The overlay that covers every requested scene change: fades in, waits a second, has the
// scene manager load the target, fades out when the new scene is active, and on the main
// menu offers the one-time gift of levels 5 and 13.
#include <memory>
#include <string>

#include "app/IProgressable.h"
#include "app/ZQLoading.h"
#include "app/ManualSingletonMono.h"
#include "app/TransitionActionDelegate.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/time/Routine.h"

class UIProgressPanelController;

class ZQLoadingManager : public ManualSingletonMono<ZQLoadingManager>,
                         public TransitionActionDelegate,
                         public IProgressable {
  public:
    std::string loadScene;
    bool endLoading = false;
    // The scene manager's change this overlay carries: its wait holds it, so the change ends
    // when the wait does, even when the wait is stopped.
    std::shared_ptr<const void> change;
    bool checkEnd = false;
    // Set in the scene: the panel with its captions, the sliding bar's object, and the
    // canvas group whose alpha is the fade. Each visual step is skipped when its piece is
    // missing.
    engine::Ref<UIProgressPanelController> progressPanel;
    engine::Ref<engine::GameObject> progress2;
    engine::Ref<engine::CanvasGroup> loading1;
    // The handler type of showMoreLive: no arguments, no result.
    using ShowPopup = engine::Event<>::Handler;
    // Raised by nothing; the pause and quit dialogs subscribe to it.
    engine::Event<> showMoreLive;
    // Progress bookkeeping of an older overlay, kept for the transition manager's action
    // interface; nothing reads it.
    std::shared_ptr<ZQLoading> currentLoading;
    int step = -1;
    float stepInterval = 0;
    int oldStep = 0;
    int percent = 0;

    void ResetLoading();
    // From End until the fade-out has finished.
    bool IsFadingOut() const { return fadingOut_; }

    void Begin() override;
    bool IsFinished() override { return loadScene.empty() || endLoading; }
    void End() override;
    float GetProgress() override { return 1.0f; }
    ProgressableStatus GetProgressStatus() override;

    void LoadToScene(const std::string& scene);
    void _LoadToScene();
    void UpdateTweenAlpha(float alpha);
    void FinishTweenAlpha();
    engine::Routine ShowGiftUI(int level);
    engine::Routine WaitBegin();

    static void Register();

  private:
    bool fadingOut_ = false;
};
