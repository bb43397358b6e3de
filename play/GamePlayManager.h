#pragma once
// The controller of one level of play; the play scene places one. Its set-up and play are
// completed by the level-play code; the scene flow needs its registration, Init and
// FadeFinish.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GamePlayManager : public engine::Behaviour {
  public:
    // The controller of the current play scene; reads empty once it is destroyed.
    inline static engine::Ref<GamePlayManager> instance;

    void Awake() override;
    // Sets the level up from the level number the scene manager holds.
    virtual void Init();
    virtual void StartGame();
    // Starts play; the play transition calls it one second after set-up.
    void FadeFinish();

    // How often set-up and start have run (the scene flow's checks read them).
    int initCount = 0;
    int startCount = 0;
};
