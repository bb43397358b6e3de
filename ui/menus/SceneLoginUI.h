#pragma once
// The title screen: on start it reads the settings, the tables and the player record, plays
// the menu music and slides its button group in; the play button then wobbles now and then.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SceneLoginUI : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> destination;
    engine::Ref<engine::Transform> button;
    engine::Ref<engine::Transform> group;

    void Start() override;

    void OnSingleClick();
    void ToGalleryClick();
    void OnToHighScore();
    void OnToShopClick();
    void OnViewIntroClick();
    void OnMusicClick();
    void OnOnlineClick();
    void OnAchievementClick();
    void OnOptionClick();
    void OnConnectFaceBook();

    // The online profile's login runs once a process, after the player record is loaded.
    static void LoginOnce();

  private:
    void Wobble();
    static void LoadWithOverlay(const char* scene, engine::Value param);
    inline static bool loginTried_ = false;
};
