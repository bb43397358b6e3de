/*
 * Boots a fresh game, walks it through the real menus to one level, and lets a scripted player act
 * until the result dialog appears or 400 seconds pass. PlayShippedLevel ties the steps together:
 * it seeds the generators, builds the world, saves the lesson marks, then hands over to
 * BootToLevel and PlayOut. PlayOut asks the chosen player for one move per turn and fills the
 * LevelOutcome as it goes. The random generators, the saved preferences and the config manager are
 * shared by the whole process, so each run seeds, marks or unloads them again before playing.
 */
#include "e2e/LevelPlayers.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "assets/TestSettings.h"
#include "cmd/GameRegistration.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "e2e/SliceBot.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomGenerator.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/menus/SceneLoginUI.h"
#include "ui/tutorial/Tutorial.h"
#include "world/bottles/BottleBoomHandler.h"
#include "world/bottles/BottleHanlder.h"

namespace {

constexpr int kFramesASecond = 60;       // frames
constexpr double kLevelPlayLimit = 400;  // seconds: far past the longest level
constexpr double kStrokeEvery = 0.35;    // the sweeper's rhythm

// Heights (pixels from the bottom) the sweeper's strokes walk up and down the field.
constexpr std::array<float, 8> kSweepHeights{260, 360, 460, 560, 660, 560, 460, 360};

// Must run before the TestWorld is made, since the world's generators take their seeds from the
// process seed. The last generator gets seed + 1 so that it does not start from the same seed as
// the one before it.
void SeedAll(std::uint64_t seed) {
    engine::RandomGenerator::SeedProcess(seed);
    Utils::rand().Seed(seed);
    RandomHelper::rand().Seed(seed + 1);
}

// Every lesson's mark saved, as for a player who has taken them all.
void TeachEveryLesson() {
    engine::PlayerPrefs::SetInt(Tutorial::kTutLevel, 99);
    for (int level = 1; level <= 99; ++level)
        engine::PlayerPrefs::SetInt(Tutorial::kLessonDone + std::to_string(level), 1);
}

// A finger down and up on the middle of a UI object's rectangle, through the event system
// (the grid may hold a level's button scrolled out of view).
void Press(engine::TestWorld& tw, engine::GameObject& go) {
    tw.Click(dynamic_cast<engine::RectTransform&>(go.transform()));
}

// Gives up with false at the first step that does not happen in time. The configs are unloaded
// first because their manager outlives a world: otherwise the IsLoaded wait could pass on what an
// earlier run loaded.
bool BootToLevel(engine::TestWorld& tw, engine::ScriptedFinger& finger, int level) {
    ZQConfigManager::Instance().UnloadAll();
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    if (!tw.StepUntilShown<SceneLoginUI>()) return false;
    if (!tw.StepUntil([] { return ZQConfigManager::Instance().IsLoaded(); })) return false;
    tw.StepSeconds(1.2);  // the title's buttons slide in
    engine::GameObject* play = engine::GameObject::Find("Canvas/Group/Play");
    if (!play || !finger.TapOn(*play)) return false;
    if (!tw.StepUntilScene("Scene_MainMenu", 10 * kFramesASecond)) return false;
    if (!tw.StepUntilShown<MainSceneUI>()) return false;
    tw.StepSeconds(0.3);
    // The grid names each button by its level number, so level 8 is
    // "MenuCanvas/LevelChoose/Grid/8".
    engine::GameObject* button =
        engine::GameObject::Find("MenuCanvas/LevelChoose/Grid/" + std::to_string(level));
    if (!button) return false;
    Press(tw, *button);
    if (!tw.StepUntilScene("Scene_ActionPhase", 10 * kFramesASecond)) return false;
    // The scene being loaded is not enough: PlayOut dereferences GamePlayManager::instance without
    // a check, so this wait also has to see it set and running.
    return tw.StepUntil(
        [] { return GamePlayManager::instance && GamePlayManager::instance->IsRunning(); },
        10 * kFramesASecond);
}

// Strokes edge to edge across the field on a fixed rhythm, looking at nothing.
class Sweeper {
  public:
    Sweeper(engine::TestWorld& tw, engine::ScriptedFinger& finger) : tw_(tw), finger_(finger) {}

    // Either steps one frame or makes one stroke. The next stroke is timed from the start of this
    // one, so the swipe itself counts towards the 0.35 s.
    void Play() {
        if (tw_.clock().Seconds() < next_) return tw_.Step();
        next_ = tw_.clock().Seconds() + kStrokeEvery;
        const float y = kSweepHeights[stroke_ % kSweepHeights.size()];
        // The height is read before the count goes up, so both use the same stroke number. Stroke
        // 0 goes right at 260, stroke 1 left at 360, and stroke 8 is back to going right at 260.
        const bool rightward = stroke_++ % 2 == 0;
        const engine::Vector2 left{10, y}, right{530, y};
        finger_.Swipe(rightward ? left : right, rightward ? right : left, 8);
    }

  private:
    engine::TestWorld& tw_;
    engine::ScriptedFinger& finger_;
    double next_ = 0;
    std::size_t stroke_ = 0;
};

bool BombInFlight(engine::TestWorld& tw) {
    for (BottleBoomHandler* b : tw.world().FindObjectsOfType<BottleBoomHandler>())
        if (b->isRun) return true;
    return false;
}

// Does not look at the bottle's kind, unlike the slicer, which leaves harmful ones out of its
// targets.
bool BottleInFlight(engine::TestWorld& tw) {
    for (BottleHanlder* b : tw.world().FindObjectsOfType<BottleHanlder>())
        if (b->isRun) return true;
    return false;
}

}  // namespace

std::string PlayerName(LevelPlayer player) {
    switch (player) {
        case LevelPlayer::Idle:
            return "idle";
        case LevelPlayer::Sweeper:
            return "sweeper";
        case LevelPlayer::Slicer:
            return "slicer";
    }
    return "?";
}

namespace {

// Plays the running level to its result dialog; null when none showed.
UIEndWinDlg* PlayOut(engine::TestWorld& tw, engine::ScriptedFinger& finger, LevelPlayer player,
                     LevelOutcome& out) {
    Sweeper sweeper{tw, finger};
    SliceBot slicer{tw, finger};
    GamePlayManager& gpm = *GamePlayManager::instance;
    const double start = tw.clock().Seconds();
    UIEndWinDlg* result = nullptr;
    while (!result && tw.clock().Seconds() - start < kLevelPlayLimit) {
        const double now = tw.clock().Seconds() - start;
        // Below zero means not seen yet, so only the first sighting is kept.
        if (out.firstBomb < 0 && BombInFlight(tw)) out.firstBomb = now;
        if (out.firstSlice < 0 && BottleInFlight(tw)) out.firstSlice = now;
        // While play is stopped no player acts and the seconds stay as they were; the dialog is
        // looked for only here.
        if (!gpm.IsRunning()) {
            tw.Step();
            result = tw.world().FindObjectOfType<UIEndWinDlg>();
            continue;
        }
        out.seconds = now;
        switch (player) {
            case LevelPlayer::Idle:
                tw.Step();
                break;
            case LevelPlayer::Sweeper:
                sweeper.Play();
                break;
            case LevelPlayer::Slicer:
                slicer.Play();
                break;
        }
    }
    out.score = ScoreManager::Instance().Score();
    if (const GameResultManager* rules = gpm.resultManager.get()) {
        out.target = rules->scorePass;
        out.bombLost = rules->bombLose;
        // A mission already exceeded must not offset another: amounts of 3 and -1 leave 3, not 2.
        for (const MissionData& mission : rules->itemRequirePass)
            out.missionsLeft += std::max(mission.amount, 0);
    }
    // Running out of time leaves the result null, which reads as neither ended nor won.
    out.ended = result != nullptr;
    out.won = result && result->won;
    return result;
}

}  // namespace

// A failed boot returns an outcome with ended still false. With a replay, the first game's outcome
// is returned only if it reached no result.
LevelOutcome PlayShippedLevel(int level, std::uint64_t seed, LevelPlayer player, bool replay) {
    LevelOutcome out;
    out.level = level;
    SeedAll(seed);
    engine::TestWorld tw;
    engine::ScriptedFinger finger{tw};
    tavimor::RegisterAll();
    assets_test::UseDeploymentSettings();
    TeachEveryLesson();
    if (!BootToLevel(tw, finger, level)) return out;
    UIEndWinDlg* result = PlayOut(tw, finger, player, out);
    if (!replay || !result) return out;

    // The result dialog's Replay starts the level again.
    tw.StepSeconds(1.2);  // the dialog slides in
    engine::GameObject* button = nullptr;
    for (engine::Button* b : tw.world().FindObjectsOfType<engine::Button>())
        if (b->gameObject().name() == "Replay") button = &b->gameObject();
    // A fresh outcome, so the first-bomb and first-slice times start again from -1. It is also
    // what a replay that fails to start returns, with ended false, so the first game's result
    // cannot pass for the replay's.
    LevelOutcome again;
    again.level = level;
    if (!button || !finger.TapOn(*button)) return again;
    if (!tw.StepUntil(
            [] { return GamePlayManager::instance && GamePlayManager::instance->IsRunning(); },
            10 * kFramesASecond))
        return again;
    PlayOut(tw, finger, player, again);
    return again;
}
