// Pictures are rasterised at the size they are drawn at, not above it and never below it. This
// watches every frame of the title, the menus, every scene and a stretch of every level
// (sliced by a player that aims, lessons shown) and keeps, per sprite, the largest size it is
// drawn at on the 540 x 960 screen: the screen pixels across the whole picture, whatever its
// scale, rotation or slicing. Every picture's raster size must cover that.
//
// With TAVIMOR_DRAWN_SIZES=FILE it also writes those sizes (JSON) for assets/art/make_art.py,
// which gives the manifest's raster sizes from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "assets/TestSettings.h"
#include "assets/scenes/SceneTable.h"
#include "cmd/GameRegistration.h"
#include "data/ConfigLevel.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "e2e/SliceBot.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Value.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePicture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "e2e/RoadSeed.h"
#include "play/GamePlayManager.h"
#include "ui/dialogs/UIEndWinDlg.h"

namespace {

using engine::Vector2;

constexpr double kSecondsPerLevel = 25;

// The largest on-screen size of each sprite drawn, in screen pixels across its whole picture.
class DrawnSizes final : public engine::RenderBackend {
  public:
    Vector2 size() const override { return {540, 960}; }
    std::optional<engine::CapturedImage> Capture() override { return std::nullopt; }

    void Draw(const engine::DrawList& list, const engine::Color&) override {
        for (const engine::DrawCommand& c : list.commands()) {
            if (c.kind != engine::DrawKind::Sprite || !c.sprite) continue;
            for (std::uint32_t i = 0; i + 2 < c.vertexCount; i += 3)
                Measure(*c.sprite, list.vertices().data() + c.firstVertex + i);
        }
    }

    const std::map<std::string, Vector2>& seen() const { return seen_; }

  private:
    // A triangle maps texture space to the screen; the length of its u and v axes on screen is
    // the size the whole picture would be drawn at. For a sliced picture only the edges count
    // (its middle stretches whatever its resolution).
    void Measure(const engine::Sprite& s, const engine::DrawVertex* v) {
        const Vector2 du1 = v[1].uv - v[0].uv, du2 = v[2].uv - v[0].uv;
        const Vector2 dp1 = v[1].position - v[0].position, dp2 = v[2].position - v[0].position;
        const float det = du1.x * du2.y - du2.x * du1.y;
        if (std::fabs(det) < 1e-7f) return;
        // Screen per u and per v: the columns of [dp1 dp2] * inverse([du1 du2]).
        const Vector2 perU = (dp1 * du2.y - dp2 * du1.y) / det;
        const Vector2 perV = (dp2 * du1.x - dp1 * du2.x) / det;
        const float u0 = std::min({v[0].uv.x, v[1].uv.x, v[2].uv.x});
        const float u1 = std::max({v[0].uv.x, v[1].uv.x, v[2].uv.x});
        const float v0 = std::min({v[0].uv.y, v[1].uv.y, v[2].uv.y});
        const float v1 = std::max({v[0].uv.y, v[1].uv.y, v[2].uv.y});
        const engine::Vector4& b = s.border;
        const Vector2 px = s.pixelSize;
        Vector2& out = seen_[s.name];
        if (Counts(u0, u1, b.x / px.x, b.z / px.x)) out.x = std::max(out.x, perU.magnitude());
        if (Counts(v0, v1, b.w / px.y, b.y / px.y)) out.y = std::max(out.y, perV.magnitude());
    }

    // Whether a span of texture coordinates shows the picture at its true scale along that
    // axis: the whole picture, an edge of a sliced one, or any part of one not sliced that way.
    static bool Counts(float lo, float hi, float low, float high) {
        constexpr float e = 1e-4f;
        if (low <= 0 && high <= 0) return true;
        if (lo <= e && hi >= 1 - e) return true;
        return (low > 0 && hi <= low + e) || (high > 0 && lo >= 1 - high - e);
    }

    std::map<std::string, Vector2> seen_;
};

class DrawnSizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        assets_test::UseDeploymentSettings();
        tw_.world().Service<engine::RenderService>().SetBackend(sizes_);
    }

    // The road a player takes in: intro, title, main menu, each shown for a while.
    void Boot() {
        engine::SceneManager::LoadSceneImmediate("Scene_Intro");
        tw_.StepUntilScene("Scene_Login", 30 * kSecond);
        tw_.StepUntil([] { return ZQConfigManager::Instance().IsLoaded(); }, 10 * kSecond);
        tw_.StepSeconds(3);
        UserData::Init();
        engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
        tw_.StepSeconds(3);
    }

    void EveryScene() {
        for (const assets::SceneEntry& scene : assets::SceneTable()) {
            engine::SceneManager::LoadSceneImmediate(std::string(scene.name));
            tw_.StepSeconds(2);
        }
    }

    // A stretch of the level as a new player, its lesson included, then the bottles let go
    // until the result dialog has shown for a while.
    void Play(int level) {
        engine::Time::SetTimeScale(1);  // a lesson left open holds the clock
        engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
        tw_.Step();
        ASSERT_TRUE(ZQSceneManager::IsInstanceValid());
        ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(level),
                                                         0.0f);
        ASSERT_TRUE(tw_.StepUntilScene("Scene_ActionPhase", 10 * kSecond));
        const double until = tw_.clock().Seconds() + kSecondsPerLevel;
        for (int look = 1; tw_.clock().Seconds() < until; ++look) {
            bot_.Play();
            if (look % 150 == 0) finger_.Tap({270, 480});  // on through a lesson's pages
        }
        ASSERT_TRUE(GamePlayManager::instance);
        EXPECT_EQ(GamePlayManager::instance->Level(), level);
    }

    std::shared_ptr<DrawnSizes> sizes_ = std::make_shared<DrawnSizes>();
    Seeded seeded_;
    engine::TestWorld tw_;
    engine::ScriptedFinger finger_{tw_};
    SliceBot bot_{tw_, finger_};
};

TEST_F(DrawnSizesTest, EveryPictureIsRasterisedAtLeastAtTheSizeItIsDrawn) {
#if defined(__SANITIZE_ADDRESS__)
    // Thirty levels at the sanitizers' pace outlast the test's time limit; the sizes do not
    // depend on the build, and the plain build checks them.
    GTEST_SKIP() << "sizes are checked by the plain build";
#endif
    Boot();
    EveryScene();
    ASSERT_TRUE(ZQConfigManager::configLevel);
    for (const ConfigLevelRecord& record : ZQConfigManager::configLevel->Records()) {
        Play(record.level);
    }
    // The last level played to its end: the bottles let go until the result dialog shows.
    tw_.StepUntilShown<UIEndWinDlg>(120 * kSecond);
    tw_.StepSeconds(3);

    const auto& seen = sizes_->seen();
    EXPECT_GT(seen.size(), 100u) << "most pictures were drawn";
    for (const auto& [name, drawn] : seen) {
        const auto sprite = engine::SpriteLibrary::Get(name);
        if (sprite->imagePath.empty() || sprite->texture) continue;
        const auto [w, h] = engine::SpritePicture::RasterSize(*sprite);
        // The fog's soft puffs are made at half size on purpose (make_art.py's SOFT).
        const float part = name == "InBottle/Fog" ? 0.5f : 1.0f;
        // A pixel of rounding; more than that would blur.
        EXPECT_GE(w + 1, part * std::min(drawn.x, sprite->pixelSize.x)) << name;
        EXPECT_GE(h + 1, part * std::min(drawn.y, sprite->pixelSize.y)) << name;
    }

    if (const char* file = std::getenv("TAVIMOR_DRAWN_SIZES")) {
        std::ofstream out(file);
        out << "{\n";
        bool first = true;
        for (const auto& [name, drawn] : seen) {
            out << (first ? "" : ",\n") << "  \"" << name << "\": [" << std::ceil(drawn.x) << ", "
                << std::ceil(drawn.y) << "]";
            first = false;
        }
        out << "\n}\n";
    }
}

}  // namespace
