// What a manifest entry gives its sprite, and what a bad member or document says in the log:
// each problem once, in the order of the members, with the sprite's defaults kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Gives each test an empty sprite library and a resource root inside its own world's data
// directory. Both are static state, so they are reset before and after every test; otherwise
// sprites or paths would pass from one test to the next.
class SpriteManifestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Image paths in a manifest are relative, so Art/here.png is looked for under this
        // directory.
        Paths::SetResourceRoot(tw.dataDir());
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
    }
    void TearDown() override {
        // TearDown runs before tw is destroyed, so the resource root is moved off the data
        // directory while the world still exists.
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        Paths::ResetToDefaults();
    }

    // Turns each log entry into one string, in the order logged, so a test can compare the whole
    // log at once. Every level other than Error gets the W prefix.
    static std::vector<std::string> Lines(const LogCapture& log) {
        std::vector<std::string> out;
        for (const LogEntry& e : log.Entries())
            out.push_back(std::string(e.level == LogLevel::Error ? "E " : "W ") + e.message);
        return out;
    }

    TestWorld tw;
};

TEST_F(SpriteManifestTest, AnEntryFillsEveryMemberItNames) {
    LogCapture log;
    ASSERT_EQ(SpriteManifest::LoadFromText(R"({"sprites": [{"name": "Bottle_Red",
        "size": [64, 128], "pixelsPerUnit": 50, "pivot": [0.25, 0.75], "color": "#e04040",
        "shape": "Circle", "label": "Red", "border": [1, 2, 3, 4], "raster": [32, 64]},
        {"name": "Plain_Long_Name"}]})"),
              2);
    EXPECT_TRUE(log.Entries().empty());
    const auto s = SpriteLibrary::Get("Bottle_Red");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pixelSize.x, 64);
    EXPECT_EQ(s->pixelSize.y, 128);
    EXPECT_EQ(s->pixelsPerUnit, 50);
    EXPECT_EQ(s->pivot.x, 0.25f);
    EXPECT_EQ(s->pivot.y, 0.75f);
    EXPECT_EQ(s->placeholderColor.r, 0xe0 / 255.0f);
    EXPECT_EQ(s->placeholderShape, PlaceholderShape::Circle);
    EXPECT_EQ(s->label, "Red");
    // Packs the four sides into one number: 1 + 2 * 10 + 3 * 100 + 4 * 1000 = 4321. Two sides
    // swapped would give a different number.
    EXPECT_EQ(s->border.x + s->border.y * 10 + s->border.z * 100 + s->border.w * 1000, 4321);
    EXPECT_EQ(s->rasterSize.x, 32);
    EXPECT_EQ(s->rasterSize.y, 64);
    const auto plain = SpriteLibrary::Get("Plain_Long_Name");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->label, "Plain_Lo");  // the name's first eight letters
    EXPECT_EQ(plain->pixelsPerUnit, Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(plain->placeholderShape, PlaceholderShape::RoundedRect);
}

TEST_F(SpriteManifestTest, BadMembersAreLoggedInOrderAndLeftAtTheirDefaults) {
    struct Case {
        const char* text;
        // An entry with bad members still counts as added, while one without a usable name does
        // not: the list 42, "", 7 and C gives three warnings and adds 1.
        int added;
        std::vector<std::string> lines;
    };
    // One bad number spoils the whole member: size [0, 10] falls back to 64 x 64 and does not keep
    // the 10. The pixelsPerUnit of -2 gets no line of its own but is left at the default too. A
    // document that is not a list of sprites is an error and adds nothing.
    const Case cases[] = {
        {R"([{"name": "A", "size": [1], "pixelsPerUnit": -2, "pivot": "x", "color": "nope",
             "shape": "Star", "border": [1, 2], "raster": [0, 5]}])",
         1,
         {"W Sprite manifest: 'A' size must be two numbers from 1 to 16384; using 64 x 64",
          "W Sprite manifest: 'pivot' must be two numbers",
          "W Sprite manifest: 'A' has a bad colour", "W Sprite manifest: 'A' has an unknown shape",
          "W Sprite manifest: 'A' border must be four numbers, 0 or more",
          "W Sprite manifest: 'A' raster must be two numbers from 1 to 4096; rasterised at its "
          "size 64 x 64"}},
        {R"([{"name": "B", "size": [0, 10], "border": [1, 2, 3, -1]}])",
         1,
         {"W Sprite manifest: 'B' size must be two numbers from 1 to 16384; using 64 x 64",
          "W Sprite manifest: 'B' border must be four numbers, 0 or more"}},
        {R"([42, {"name": ""}, {"name": 7}, {"name": "C"}])",
         1,
         {"W Sprite manifest: an entry without a name was skipped",
          "W Sprite manifest: an entry without a name was skipped",
          "W Sprite manifest: an entry without a name was skipped"}},
        {R"({"sprites": [ )", 0, {"E Sprite manifest: not valid JSON; nothing loaded"}},
        {R"({"sprites": 3})", 0, {"E Sprite manifest: expected a list of sprites"}},
        {R"({"other": []})", 0, {"E Sprite manifest: expected a list of sprites"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Names() below must list this case's sprites alone, and the log capture is new for each
        // case for the same reason.
        SpriteLibrary::Clear();
        LogCapture log;
        EXPECT_EQ(SpriteManifest::LoadFromText(c.text), c.added);
        // Whole lists are compared, so a missing, repeated or reordered line fails the case.
        EXPECT_EQ(Lines(log), c.lines);
        // What was added keeps the defaults for every member it got wrong.
        for (const std::string& name : SpriteLibrary::Names()) {
            // When nothing was added this loop has no names to visit, and the count and the log
            // are the whole check.
            const auto sprite = SpriteLibrary::Get(name);
            EXPECT_EQ(sprite->pixelSize.x, 64);
            EXPECT_EQ(sprite->pixelSize.y, 64);
            EXPECT_EQ(sprite->pixelsPerUnit, Sprite::kDefaultPixelsPerUnit);
            EXPECT_EQ(sprite->pivot.x, 0.5f);
            EXPECT_EQ(sprite->placeholderShape, PlaceholderShape::RoundedRect);
            EXPECT_EQ(sprite->border.w, 0);
            EXPECT_EQ(sprite->rasterSize.x, 0);
        }
    }
}

TEST_F(SpriteManifestTest, ArtNeedsAnImageFileThatIsThere) {
    std::filesystem::create_directories(tw.dataDir() / "Art");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // manifest is read. Its content is no picture, yet the entry is accepted: loading the manifest
    // asks only that the file exists.
    std::ofstream(tw.dataDir() / "Art" / "here.png") << "not read";
    LogCapture log;
    EXPECT_EQ(SpriteManifest::LoadArtFromText(R"([
        {"name": "Here", "image": "Art/here.png", "size": [8, 8]},
        {"name": "NoImage", "size": [8, 8]},
        {"name": "Gone", "image": "Art/gone.png", "size": [8, 8]}])"),
              1);
    EXPECT_EQ(Lines(log),
              (std::vector<std::string>{
                  "W Art manifest: 'NoImage' names no image; skipped",
                  "W Art manifest: 'Gone' has no file 'Art/gone.png'; it keeps its placeholder"}));
    EXPECT_TRUE(SpriteLibrary::HasArt("Here"));
    EXPECT_FALSE(SpriteLibrary::HasArt("Gone"));
}

}  // namespace
