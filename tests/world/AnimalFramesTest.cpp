// Frames of the field with every animal, drawn off-screen, so the placeholder art can be
// looked at ("animals_*.png" in the test's data folder, copied to $ANIMAL_FRAMES when set).
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "play/machines/LaunchPhysics.h"
#include "tests/world/AnimalFixture.h"
#include "world/animals/CatHandler.h"

namespace animaltest {
namespace {

// Draws the animals into an off-screen window and checks that the saved frames are far from blank.
// SetUp opens the window before it builds the scene; the test then releases the animals in a row,
// steps the world and calls Shot at three moments. Shot counts pixels unlike the corner's, so the
// threshold of 1000 shows that something was drawn, not that it looks right.
class AnimalFramesTest : public AnimalFixture {
  protected:
    void SetUp() override {
        window_ = tw.OpenOffscreenWindow();
        // GTEST_SKIP returns from here, so without a window neither the base set-up nor the test
        // body runs.
        if (!window_) GTEST_SKIP() << "no off-screen video driver";
        AnimalFixture::SetUp();
        camera->SetOrthographicSize(LaunchPhysics::kCameraOrthographicSize);
        camera->transform().SetPosition({0, LaunchPhysics::kCameraCenterY, -10});
    }
    // Saves a frame and answers how many pixels differ from the top-left corner's colour.
    int Shot(const std::string& name) {
        auto frame = engine::ScreenCapture::Capture(tw.world());
        // A failed capture answers -1, which fails the callers' threshold just as a blank frame
        // would.
        if (!frame) return -1;
        const auto file = tw.dataDir() / (name + ".png");
        EXPECT_TRUE(frame->SavePng(file));
        // The folder must already exist: copy_file creates no directories, and this overload
        // throws when it cannot write.
        if (const char* out = std::getenv("ANIMAL_FRAMES"))
            std::filesystem::copy_file(file, std::filesystem::path(out) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        const engine::Color32 bg = frame->At(0, 0);
        int drawn = 0;
        for (int y = 0; y < frame->height; ++y)
            for (int x = 0; x < frame->width; ++x) {
                const engine::Color32 c = frame->At(x, y);
                if (c.r != bg.r || c.g != bg.g || c.b != bg.b) ++drawn;
            }
        return drawn;
    }
    std::unique_ptr<engine::WindowBackend> window_;
};

TEST_F(AnimalFramesTest, EveryAnimalOnTheField) {
    Play(1);
    const char* cats[] = {"MeoXanh",   "MeoDom",    "MeoHotHoang", "MeoLoXo", "MeoTrang", "MeoDieu",
                          "MeoHenXui", "MeoTenLua", "MeoTruiLong", "MeoCu",   "MeoEmBe",  "MeoGau"};
    // Twelve cats 0.8 apart run from -4.5 to 4.3, so they stand side by side around the middle.
    float x = -4.5f;
    for (const char* name : cats) {
        ASSERT_TRUE(Release<CatHandler>(name, {x, 2, 0})) << name;
        x += 0.8f;
    }
    Release<DogHandler>("BigDog", {-3, -3, 0}, 0, BottleType::Dog);
    Release<BoneHanlder>("Bone", {3, -1, 0}, 0, BottleType::Bone);
    tw.StepSeconds(0.3);
    EXPECT_GT(Shot("animals_falling"), 1000);
    tw.StepSeconds(2.5);
    EXPECT_GT(Shot("animals_landed"), 1000);
    tw.StepSeconds(2);
    EXPECT_GT(Shot("animals_walking"), 1000);
}

}  // namespace
}  // namespace animaltest
