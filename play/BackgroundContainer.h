#pragma once
// The play field's background: the container replaces what it shows by a numbered template;
// a background may carry an ambient sound.
#include "app/SoundName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"

ENGINE_ENUM(Background, int, Bg1 = 1, Bg2 = 2, Bg3 = 3, Bg4 = 4, Bg5 = 5, Bg6 = 6, Bg7 = 7, Bg8 = 8,
            Bg9 = 9, Bg10 = 10, Bg11 = 11, Bg12 = 12, Bg13 = 13)

class BackgroundContainer : public engine::Behaviour {
  public:
    bool isMainScene = false;
    int bg = 0;
    // Shows "Game/Background/BackGround_<n>" in place of what the container holds.
    void LoadBg(Background bg);
};

class BackgroundHandler : public engine::Behaviour {
  public:
    SoundName sound = SoundName::None;
    void Start() override;
    void OnDisable() override;
};
