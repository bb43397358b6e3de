#pragma once
// Runs every requested scene change: the overlay, the transition object chosen by the
// target's name, the held asynchronous load, and the parameter for the next scene.
#include <functional>
#include <memory>
#include <string>

#include "app/ManualSingletonMono.h"
#include "app/ZQLoading.h"
#include "engine/core/Value.h"
#include "engine/time/Routine.h"

class ZQSceneManager : public ManualSingletonMono<ZQSceneManager> {
  public:
    std::shared_ptr<ZQLoading> currentLoading;
    bool IsDone = false;
    // The parameter for the next scene: the level number for the play scene, true for the
    // intro when asked again, empty otherwise. It stays until the next request.
    engine::Value param;

    // The scene-change request: starts LoadingScene on this object and returns at once.
    void LoadSceneWithLoading(const std::string& scene, engine::Value _param, float delay);
    // Waits for the overlay's fade-out to end, then `delay` (scaled, at least a frame), stores
    // the parameter and begins the overlay. A request made while another change runs or waits
    // is refused with a warning, so a double tap cannot set a level up twice and no request
    // runs after a later one. One request made from the running change's own finish step (a
    // level that cannot be set up sends the player back) follows once that change and the
    // overlay's fade-out have ended.
    engine::Routine LoadingScene(std::string scene, engine::Value _param, float delay);
    // Chooses the transition (an unknown name keeps the previous one) and loads.
    void Load(const std::string& Scene, std::function<void()> callback);
    void LoadScene(const std::string& scene, std::function<void()> callback);
    std::string GetCurrentScene() const;
    ProgressableStatus Status() const;
    void BackToMM();
    // True from a request until its change has ended: finished, refused by the overlay (no
    // scene name), failed (unknown scene), or cut short (a step stopped or thrown through).
    bool IsChanging() const { return !change_.expired(); }
    // True while the running change's transition step and callback run.
    bool IsFinishing() const { return !finishing_.expired(); }

    // The running change is held by whichever step carries it (this manager's routines, the
    // overlay's wait); it ends when the last holder lets go, however that step ends.
    using ChangeHold = std::shared_ptr<const void>;
    // The running change, or a new one when none runs.
    ChangeHold HoldChange();

  private:
    static bool OverlayFadingOut();
    engine::Routine ChangeScense(std::string scene, std::function<void()> callback);
    std::weak_ptr<const void> change_;
    std::weak_ptr<const void> finishing_;
    std::weak_ptr<const void> followUp_;  // the request queued in a finish step
};
