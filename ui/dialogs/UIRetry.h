#pragma once
// The retry dialog of the play scene: the level being played, its boosters and missions, and
// Retry and Home. Both leave the paused level with the time scale back at 1.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIPopup.h"

class BoosterItem;
class UIMissionRequire;

class UIRetry : public UIPopup {
  public:
    engine::Ref<engine::Label> lblStage;
    std::vector<engine::Ref<engine::Image>> gridBooster;
    engine::Ref<UIMissionRequire> missionRequire;
    std::shared_ptr<const engine::Sprite> unactiveBooster;
    std::shared_ptr<const engine::Sprite> boosterBG;
    int level = 1;
    std::vector<engine::Ref<BoosterItem>> boosterItems;
    bool play = false;

    void Show() override;
    void ReShow() override;
    void Shown() override { isCompleted = true; }

    void OnClickRetry();
    void OnGoHome();

    // The level the dialog shows and starts: the one being played, else the reached one.
    static int LevelToRetry();
};
