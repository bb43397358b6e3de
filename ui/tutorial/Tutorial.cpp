#include "ui/tutorial/Tutorial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/TutorialController.h"

namespace {
constexpr const char* kTutLevel = "TutLevel";
constexpr const char* kMainMenu = "Scene_MainMenu";

std::string CurrentSceneName() {
    return engine::SceneManager::GetActiveScene().name;
}
}  // namespace

void Tutorial::Awake() {
    if (!instance) instance = engine::Ref<Tutorial>(this);
}

void Tutorial::Start() {
    if (tutController) tutController->StartAllComponent(false);
    if (CurrentSceneName() == kMainMenu) {
        if (tutController) tutController->OnStart(this);
        return;
    }
    crashBottles.clear();
    finishUpdate = true;
    isTrue = false;
    if (gamePlayManager) gamePlayManager->OnActiveFingerEffect(true);
}

void Tutorial::Update() {
    if (tutController) tutController->OnUpdate();
}

void Tutorial::Init(int lv) {
    level = lv;
    // Lessons start once their scripts are in the scene; until then a level plays as usual.
    if (!HasLevel()) return;
    engine::Log::Info("INIT TUTORIAL LEVEL " + std::to_string(level));
}

bool Tutorial::HasLevel() const {
    if (level == 5 && CurrentSceneName() != kMainMenu) return false;
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
    if (testTutorial) return true;
    return engine::PlayerPrefs::GetInt(kTutLevel, 0) < level;
}

void Tutorial::NextQueue() {
    BaseTutorialLevel* script = tutController ? tutController->CurrentTut() : nullptr;
    if (!script) {
        engine::Log::Warning("NextQueue without a lesson");
        return;
    }
    script->OnNextQueue();
}

void Tutorial::AddCrashBottle(const engine::Ref<BottleHanlder>& bot) {
    if (!bot) return;
    if (std::find(crashBottles.begin(), crashBottles.end(), bot) == crashBottles.end())
        crashBottles.push_back(bot);
}

void Tutorial::EndTutorial() {
    engine::PlayerPrefs::SetInt(kTutLevel, level);
    isTrue = false;
}
