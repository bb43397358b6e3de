// Every sprite the game can name has a picture of its own under assets/art, and every
// picture rasterises to something visible at the size it is drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ZQScenes.h"
#include "assets/scenes/SceneTable.h"
#include "cmd/GameRegistration.h"
#include "engine/core/Paths.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePicture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/testing/TestWorld.h"

#include "TestSettings.h"

namespace {

using engine::SceneManager;
using engine::SpriteLibrary;

// Pixels more than half covering (an RGBA surface).
int Covered(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            n += row[x * 4 + 3] > 128 ? 1 : 0;
    }
    return n;
}

class ArtCompletenessTest : public ::testing::Test {
  protected:
    void SetUp() override { tavimor::RegisterAll(); }
    void TearDown() override { engine::CredentialStore::Reset(); }

    // Builds every scene and every template once, so that each registers its sprites.
    static void BuildEverything(engine::TestWorld& world) {
        assets_test::UseDeploymentSettings();
        SceneManager::LoadSceneImmediate(std::string(ZQScenes::MainMenu));
        world.Step(1);
        for (const assets::SceneEntry& scene : assets::SceneTable()) {
            SceneManager::LoadSceneImmediate(std::string(scene.name));
            world.Step(1);
        }
        for (const std::string& path : engine::Resources::TemplatePaths())
            engine::Resources::Load(path);
    }
};

TEST_F(ArtCompletenessTest, EverySpriteTheGameNamesHasAPicture) {
    engine::TestWorld world;
    BuildEverything(world);
    std::vector<std::string> missing;
    for (const std::string& name : SpriteLibrary::Names()) {
        const auto sprite = SpriteLibrary::Get(name);
        if (sprite->texture) continue;  // pixels made while running
        if (sprite->imagePath.empty())
            missing.push_back(name + " " + std::to_string(int(sprite->pixelSize.x)) + "x" +
                              std::to_string(int(sprite->pixelSize.y)));
    }
    std::string list;
    for (const std::string& m : missing)
        list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " sprites without a picture:" << list;
}

// A picture that the loader cannot read, or that comes out blank (text, filters or a
// bounding-box gradient alone), would draw as nothing.
TEST_F(ArtCompletenessTest, EveryPictureRasterisesVisiblyAtItsSize) {
    const std::vector<std::string> names = SpriteLibrary::ArtNames();
    ASSERT_GT(names.size(), 100u);
    std::set<std::string> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto sprite = SpriteLibrary::Get(name);
        files.insert(sprite->imagePath);
        const auto path = engine::Paths::Resource(sprite->imagePath);
        ASSERT_TRUE(path);
        SDL_RWops* rw = SDL_RWFromFile(path->string().c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        const int w = static_cast<int>(sprite->pixelSize.x);
        const int h = static_cast<int>(sprite->pixelSize.y);
        engine::SurfacePtr s(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
        ASSERT_TRUE(s) << IMG_GetError();
        // The loader keeps the picture's shape: a picture of another shape than its sprite
        // would come out smaller than the sprite and be stretched when drawn.
        EXPECT_NEAR(s->w, w, 1 + w / 50);
        EXPECT_NEAR(s->h, h, 1 + h / 50);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        const int opaque = Covered(s.get());
        EXPECT_GT(opaque, s->w * s->h / 50) << "almost nothing drawn";
        // And at the smaller size it is rasterised at for drawing, when it has one.
        const engine::SurfacePtr small = engine::SpritePicture::Load(*sprite);
        ASSERT_TRUE(small);
        const auto [smallW, smallH] = engine::SpritePicture::RasterSize(*sprite);
        EXPECT_NEAR(small->w, smallW, 1 + smallW / 50);
        EXPECT_NEAR(small->h, smallH, 1 + smallH / 50);
        EXPECT_GT(Covered(small.get()), small->w * small->h / 50) << "almost nothing drawn small";
    }
    EXPECT_GT(files.size(), 60u) << "most sprites have a picture of their own";
}

// The game makes its pictures on worker threads at start-up: they come out as one at a time.
TEST_F(ArtCompletenessTest, EveryPictureComesOutTheSameRasterisedAllAtOnce) {
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    for (const std::string& name : SpriteLibrary::ArtNames())
        sprites.push_back(SpriteLibrary::Get(name));
    const std::vector<engine::SurfacePtr> all = engine::SpritePicture::LoadAll(sprites);
    ASSERT_EQ(all.size(), sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const engine::SurfacePtr one = engine::SpritePicture::Load(*sprites[i]);
        ASSERT_TRUE(one && all[i]) << sprites[i]->name;
        ASSERT_EQ(all[i]->w, one->w) << sprites[i]->name;
        ASSERT_EQ(all[i]->h, one->h) << sprites[i]->name;
        bool same = true;
        for (int y = 0; y < one->h && same; ++y)
            same = std::memcmp(static_cast<const Uint8*>(all[i]->pixels) + y * all[i]->pitch,
                               static_cast<const Uint8*>(one->pixels) + y * one->pitch,
                               static_cast<std::size_t>(one->w) * 4) == 0;
        EXPECT_TRUE(same) << sprites[i]->name;
    }
}

}  // namespace
