/*
 * Shows a level by handing its parts to the background and the machine controller, each skipped
 * when not set. Loading by number builds the data first and then takes the same path. The data
 * stays held after an unload, so a reload can show it again.
 */
#include "play/editor/LevelEditBehavior.h"

#include "play/BackgroundContainer.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"

void LevelEditBehavior::Awake() {
    isLoad = false;
    data.reset();
}

void LevelEditBehavior::Start() {
    if (startLevel > 0) LoadLevel(startLevel);
}

void LevelEditBehavior::LoadLevel(std::shared_ptr<LevelData> d) {
    if (!d) return;
    data = std::move(d);
    if (bg) bg->LoadBg(data->bg);
    if (machineController) {
        machineController->LoadMachines(data->machines);
        machineController->InitBottles(data->bottles);
        machineController->InitEffect(data->effects);
        machineController->InitPatterns(data->patterns);
    }
    isLoad = true;
}

void LevelEditBehavior::LoadLevel(int level) {
    LoadLevel(std::make_shared<LevelData>(level));
}

// Writes the controller's present machine ids into the held data, so a later Reload loads that
// set.
void LevelEditBehavior::AddMachines() {
    if (!data || !machineController) return;
    data->machines = machineController->GetMachinesId();
}

void LevelEditBehavior::UnloadLevel() {
    if (machineController) {
        machineController->DestroyAllMachine();
        machineController->DestroyAllPattern();
    }
    isLoad = false;
}

void LevelEditBehavior::Reload() {
    if (data) LoadLevel(data);
}
