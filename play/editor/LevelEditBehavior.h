#pragma once
// The level editor's level holder: shows a level's background, machines and patterns so
// they can be looked at and moved with the touch tool.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/editor/LevelData.h"

class MachineContainer;
class BackgroundContainer;

class LevelEditBehavior : public engine::Behaviour {
  public:
    bool isLoad = false;
    std::shared_ptr<LevelData> data;
    engine::Ref<MachineContainer> machineController;
    engine::Ref<BackgroundContainer> bg;

    // The level the scene opens on (0: none); loaded once the scene's objects are awake.
    int startLevel = 0;

    void Awake() override;
    void Start() override;
    void LoadLevel(std::shared_ptr<LevelData> data);
    // The editor's own entry: the record of `level` from the level table.
    void LoadLevel(int level);
    void AddMachines();
    void UnloadLevel();
    void Reload();
};
