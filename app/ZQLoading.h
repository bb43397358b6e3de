#pragma once
// Transition objects: their steps run at fixed points of a scene change. The scene manager
// makes one per change, chosen by the target scene's name.
#include <functional>
#include <memory>
#include <string_view>

#include "app/IProgressable.h"
#include "engine/time/Routine.h"

class ZQLoading : public IProgressable {
  public:
    ProgressableStatus status = ProgressableStatus::None;
    bool IsDone = false;

    float GetProgress() override { return 1.0f; }
    ProgressableStatus GetProgressStatus() override { return status; }
    // When the change starts, every frame while loading, and in the activation frame.
    virtual void SpendingProcess() { IsDone = false; }
    virtual void LoadingProcess() {}
    virtual void FinishProcess() { IsDone = true; }

    // The transition for a scene name, or empty when the name has none (the caller then
    // keeps the previous one).
    static std::shared_ptr<ZQLoading> ForScene(std::string_view scene);
};

class ZQ_Loading_MMToIntro : public ZQLoading {};
class ZQLoading_CombackToMM : public ZQLoading {};
class ZQ_Loading_MMToMap : public ZQLoading {};
class ZQLoading_MMToInbox : public ZQLoading {};
class ZQ_Loading_ToFriend : public ZQLoading {};
class ZQLoading_MMToOnline : public ZQLoading {};
class ZQ_Loading_ToGallery : public ZQLoading {};
class ZQLoading_MMToMulti : public ZQLoading {};

// Transitions with steps no one calls; the second step loads its scene directly.
class ZQ_Loading_ToHighScore : public ZQLoading {
  public:
    void LoadingStep_1() {}
    void LoadingStep_2();
    void LoadingStep_3() {}
};
class ZQ_Loading_ToShop : public ZQLoading {
  public:
    void LoadingStep_1() {}
    void LoadingStep_2();
    void LoadingStep_3() {}
};
class ZQ_Loading_ToAchievement : public ZQLoading {
  public:
    void LoadingStep_1() {}
    void LoadingStep_2();
    void LoadingStep_3() {}
};

class ZQLoading_SplashToMM : public ZQLoading {
  public:
    float paramX = 0;
    bool bLoadConfig = false;
    bool bLogin = false;
    // Initialises the settings and the template registry.
    void LoadingStep_0();
    void LoadingStep_1() {}
};

// The play scene's transition: sets the level up and starts play one second later.
class ZQLoading_MMToSingle : public ZQLoading {
  public:
    void FinishProcess() override;
    // Runs on the level controller's object: one second of game time, then play starts. It
    // keeps nothing of the transition, which the next change may replace meanwhile.
    static engine::Routine FadeFinish(std::function<void()> startPlay);
};
