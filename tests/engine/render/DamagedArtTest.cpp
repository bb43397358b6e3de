// Art a player or modder has edited, through the real loader (the art manifest, then a back
// end making its pictures): each damage is said in one line naming the sprite and what is
// wrong, and the sprite still draws, from its picture or its placeholder, at a bounded size.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PictureBudget.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpritePicture.h"
#include "engine/render/SvgFigures.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Written to disk as the undamaged picture. Its own size, 200 x 100, is what a case ends up with
// when its entry's size is turned down.
constexpr const char* kTwoHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
       <rect width="100" height="100" fill="#ff0000"/>
       <rect x="100" width="100" height="100" fill="#0000ff"/></svg>)";

// Body and root go in as they are. With a width and a height the opening tag holds four runs of
// digits (3 and 2000 in the namespace, then the two sizes), which is where the extra 4 in the
// expected counts comes from.
std::string Svg(const std::string& body, const std::string& root = R"(width="200" height="100")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + body + "</svg>";
}

// `count` paths through `points` points each, as long stroked lines.
std::string LongPaths(int count, int points) {
    // Each path gives two numbers a point, plus one in the stroke colour and one in the stroke
    // width: 5000 points make 10002. Coordinates wrap so that the line stays inside 200 x 100
    // however many points it has.
    std::string body;
    for (int k = 0; k < count; ++k) {
        std::string d = "M0 0";
        for (int i = 1; i < points; ++i)
            d += " L" + std::to_string(i % 200) + " " + std::to_string((i * 7) % 100);
        body += R"(<path d=")" + d + R"(" fill="none" stroke="#000" stroke-width="2"/>)";
    }
    return Svg(body);
}

std::string Repeated(const std::string& element, int times, const std::string& root) {
    std::string body;
    for (int i = 0; i < times; ++i)
        body += element;
    return Svg(body, root);
}

class DamagedArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Image paths are relative to the resource root, so 'Art/...' now resolves inside this
        // test's own folder. The root and the sprite library are shared by the whole program,
        // hence the clearing before and after each test.
        Paths::SetResourceRoot(tw.dataDir());
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        fs::create_directories(tw.dataDir() / "Art");
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        // The shipped-art test below reads the default root and would otherwise look in this
        // fixture's folder.
        Paths::ResetToDefaults();
    }

    TestWorld tw;
};

TEST_F(DamagedArtTest, EachDamageIsSaidAndTheSpriteStillDraws) {
    struct Case {
        const char* what;
        std::string members;  // the entry's, after its name and image
        std::string picture;
        const char* says;   // a warning naming the sprite; none when empty
        // A refused or unreadable picture is replaced by a placeholder of the entry's size, so
        // these hold for it too.
        int width, height;  // of the picture made
    };
    // The drawing itself is sound; only the 600 KB of padding makes the file too big. Together
    // they come to a little over 600 KB, which is reported rounded up as 601.
    const std::string big = std::string(kTwoHalves) + "<!--" + std::string(600 * 1024, ' ') + "-->";
    // Four numbers each, as '#abc' has no digits: 2000 of them and the root's four give the 8004
    // expected below.
    const std::string rect = R"(<rect x="1" y="1" width="2" height="2" fill="#abc"/>)";
    // The expected figures follow from the text. Raster [400, 1] on a 200 x 100 picture gives 400
    // x 200, because the width's scale of 2 is used for both sides. A picture 1e12 by 5 put into
    // 64 x 64 keeps its shape and comes out 64 x 1, its height held at one pixel. Six paths of
    // 2002 numbers give 6 x 4008004 and the root 4 x 4, together 24048040. The 6500 polygons of
    // ten numbers and the root's four make 65004.
    const Case cases[] = {
        {"a sound entry", R"("size": [200, 100], "raster": [50, 25])", kTwoHalves, "", 50, 25},
        {"a tiny size and the largest raster", R"("size": [1e-30, 1], "raster": [400, 1])",
         kTwoHalves,
         "'Damaged' size must be two numbers from 1 to 16384; using its picture's own size", 400,
         200},
        {"a huge size", R"("size": [1e30, 5])", kTwoHalves,
         "'Damaged' size must be two numbers from 1 to 16384", 200, 100},
        {"a size past a float", R"("size": [1e300, 1])", kTwoHalves,
         "'Damaged' size must be two numbers from 1 to 16384", 200, 100},
        {"a negative size", R"("size": [-200, 100])", kTwoHalves,
         "'Damaged' size must be two numbers from 1 to 16384", 200, 100},
        {"a raster past a float", R"("size": [200, 100], "raster": [1e300, 1])", kTwoHalves,
         "'Damaged' raster must be two numbers from 1 to 4096", 200, 100},
        {"a border past a float", R"("size": [200, 100], "border": [1e300, 0, 0, 0])", kTwoHalves,
         "'Damaged' border must be four numbers, 0 or more", 200, 100},
        {"pixels per unit past a float", R"("size": [200, 100], "pixelsPerUnit": 1e300)",
         kTwoHalves, "", 200, 100},
        {"no size, a picture with no usable one", "", Svg(rect, R"(width="1e12" height="5")"),
         "'Damaged' has no usable size; using 64 x 64", 64,
         1},  // the rasteriser keeps the picture's shape
        {"no size, a picture with a view box", "", Svg(rect, R"(viewBox="0 0 30 20")"), "", 30, 20},
        {"not a picture", R"("size": [20, 10])", "\x89PNG\r\n\x1a\n\x01\x02 garbage",
         "'Damaged': cannot read 'Art/damaged.svg'", 20, 10},
        {"an empty file", R"("size": [20, 10])", "", "'Damaged': cannot read 'Art/damaged.svg'", 20,
         10},
        {"a truncated picture", R"("size": [200, 100])",
         std::string(kTwoHalves).substr(0, std::string(kTwoHalves).size() / 2), "", 200, 100},
        {"a file past the bytes a picture may be", R"("size": [20, 10])", big,
         "'Damaged': 'Art/damaged.svg' is refused: it is 601 KB, past the 512 KB a picture may "
         "be; drawing its placeholder",
         20, 10},
        {"one long stroked path", R"("size": [100, 100])", LongPaths(1, 5000),
         "'Damaged': 'Art/damaged.svg' is refused: one of its elements holds 10002 numbers, past "
         "the 4000 one may hold",
         100, 100},
        {"many long stroked paths", R"("size": [100, 100])", LongPaths(6, 1000),
         "'Damaged': 'Art/damaged.svg' is refused: its long elements hold too many numbers "
         "together (24048040 squared and summed, past 20000000)",
         100, 100},
        {"too many numbers", R"("size": [100, 100])",
         Repeated(R"(<polygon points="1 2 3 4 5 6 7 8 9 1"/>)", 6500, R"(width="9" height="9")"),
         "'Damaged': 'Art/damaged.svg' is refused: it holds 65004 numbers, past the 60000", 100,
         100},
        {"many shapes at a large size", R"("size": [1000, 1000])",
         Repeated(rect, 2000, R"(width="100" height="100")"),
         "'Damaged': 'Art/damaged.svg' has 2000 shapes and 8004 numbers, too many to rasterise "
         "at 1000 x 1000 in a moment; rasterised at 500 x 500",
         500, 500},
        {"dashed strokes", R"("size": [200, 100])",
         Svg(R"(<path d="M0 50 L200 50" stroke="#000" stroke-dasharray="0.001"/>)"),
         "'Damaged': 'Art/damaged.svg' has dashed strokes, which can take the rasteriser "
         "minutes; drawn solid",
         200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same sprite name and file, so the last round's sprite must go or it
        // could be found in place of the new one.
        SpriteLibrary::Clear();
        SpriteLibrary::ClearArt();
        // Binary mode keeps the line ends in the false PNG as written on every platform. The
        // unnamed stream closes at the end of the statement, so the file is whole before it is
        // loaded.
        std::ofstream(tw.dataDir() / "Art" / "damaged.svg", std::ios::binary) << c.picture;
        std::string entry = R"({"name": "Damaged", "image": "Art/damaged.svg")";
        if (!c.members.empty()) entry += ", " + c.members;
        // Started before the manifest is read and kept until the picture is made, so a warning
        // from either stage counts.
        LogCapture log;
        ASSERT_EQ(SpriteManifest::LoadArtFromText("[" + entry + "}]"), 1);
        const auto sprite = SpriteLibrary::Get("Damaged");
        auto backend = SoftwareRenderBackend::Offscreen(32, 32);
        EXPECT_EQ(backend->PreloadSprites(), 1);
        const PixelImage* image = backend->SpriteImage(sprite);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
        if (std::string(c.says).empty()) {
            EXPECT_EQ(warnings, std::vector<std::string>{});
        } else {
            // Exactly one: the same damage must not be told again by a later stage. A failed
            // assertion also leaves the test before warnings[0] is read from an empty list.
            ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[0]);
            EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
        }
        EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    }
}

// A picture path naming a pipe or a folder is not read: reading a pipe may never end.
TEST_F(DamagedArtTest, APictureThatIsNoFileIsNotRead) {
    const fs::path pipe = tw.dataDir() / "Art" / "pipe.svg";
    // Nothing ever writes to this pipe, so code that opened it for reading in the plain way would
    // hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(tw.dataDir() / "Art" / "folder.svg");
    LogCapture log;
    ASSERT_EQ(SpriteManifest::LoadFromText(R"([
        {"name": "Pipe", "image": "Art/pipe.svg", "size": [20, 10]},
        {"name": "Folder", "image": "Art/folder.svg", "size": [20, 10]}])"),
              2);
    const std::vector<std::shared_ptr<const Sprite>> sprites = {SpriteLibrary::Get("Pipe"),
                                                                SpriteLibrary::Get("Folder")};
    const auto surfaces = SpritePicture::LoadAll(sprites);
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[0]->w, 20);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot read 'Art/pipe.svg' (it is not a regular file)"),
              1);
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "cannot read 'Art/folder.svg' (it is not a regular file)"), 1);
}

// Past the budget the largest pictures are made smaller, alike, and the small ones stay whole;
// no picture goes below the least size, even with nothing left.
TEST(PictureBudget, TheLargestAreMadeSmallerFirst) {
    struct Case {
        std::size_t left;
        std::vector<PictureBudget::Ask> asks;
        std::vector<PictureBudget::Ask> made;
        std::vector<std::size_t> shrunk;
        std::size_t leftAfter;
    };
    // Second row: 10100 pixels for asks of 10000, 100 and 10000. The small one stays whole and the
    // others share 10000, so 5000 each: 100 x 100 becomes 70 x 70 and 200 x 50 becomes 141 x 35,
    // leaving 165 after rounding down. Third row: with nothing left, 100 x 100 still gets 64 x 64,
    // or 4096 pixels, and 4096 x 1 is already at that least size, so it stays as it is.
    const Case cases[] = {
        {100000, {{10, 10}, {100, 100}}, {{10, 10}, {100, 100}}, {}, 100000 - 10100},
        {10100, {{100, 100}, {10, 10}, {200, 50}}, {{70, 70}, {10, 10}, {141, 35}}, {0, 2}, 165},
        {0, {{100, 100}, {10, 10}, {4096, 1}}, {{64, 64}, {10, 10}, {4096, 1}}, {0}, 0},
        {5000, {}, {}, {}, 5000},
        // Past the whole budget, two pictures share no more than their part of it.
        {PictureBudget::kPixels,
         {{4096, 4096}},
         {{4096, 4096}},
         {},
         PictureBudget::kPixels - 4096 * 4096},
        {PictureBudget::kPixels,
         {{4096, 4096}, {4096, 4096}},
         {{635, 635}, {635, 635}},
         {0, 1},
         PictureBudget::kPixels - 2 * 635 * 635},
    };
    for (const Case& c : cases) {
        PictureBudget budget(c.left);
        // Take writes the granted sizes over the asked ones, so it works on a copy.
        std::vector<PictureBudget::Ask> asks = c.asks;
        EXPECT_EQ(budget.Take(asks), c.shrunk);
        ASSERT_EQ(asks.size(), c.made.size());
        for (std::size_t i = 0; i < asks.size(); ++i) {
            EXPECT_EQ(asks[i].width, c.made[i].width) << i;
            EXPECT_EQ(asks[i].height, c.made[i].height) << i;
        }
        // Within 100 pixels either way. Both checks add rather than subtract, because the counts
        // are unsigned and 0 - 100 would wrap to a huge number.
        EXPECT_LE(budget.left(), c.leftAfter + 100);
        EXPECT_GE(budget.left() + 100, c.leftAfter);
    }
    // A back end's budget is what its cached pictures leave; past it, a picture takes its share
    // beside the pictures kept and those still to come.
    EXPECT_EQ(PictureBudget::Holding(1000, 1).left(), PictureBudget::kPixels - 1000);
    // Holding more than the whole budget leaves 0, not the huge value an unsigned subtraction
    // would wrap to.
    EXPECT_EQ(PictureBudget::Holding(PictureBudget::kPixels * 2, 3).left(), 0u);
    // Half the budget is held by 49 pictures; the new one gets a share, not the whole other half.
    PictureBudget kept = PictureBudget::Holding(PictureBudget::kPixels / 2, 49);
    std::vector<PictureBudget::Ask> big = {{4096, 4096}};
    EXPECT_EQ(kept.Take(big), std::vector<std::size_t>{0});
    EXPECT_EQ(big[0].width, 457);  // some kPixels / 100 pixels
}

// Loading pictures past the budget names every sprite made smaller, in one line; a picture
// that cannot be read takes its share for its placeholder.
TEST_F(DamagedArtTest, PicturesPastTheBudgetAreMadeSmallerAndNamed) {
    std::ofstream(tw.dataDir() / "Art" / "halves.svg") << kTwoHalves;
    std::ofstream(tw.dataDir() / "Art" / "broken.svg") << "<svg";
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const char* name : {"Big1", "Small", "Broken", "Big2"}) {
        Sprite s;
        s.name = name;
        s.imagePath = std::string(name) == "Broken" ? "Art/broken.svg" : "Art/halves.svg";
        s.pixelSize = std::string(name) == "Small" ? Vector2(20, 10) : Vector2(200, 100);
        sprites.push_back(std::make_shared<const Sprite>(s));
    }
    // Exactly enough for Small whole and the three others at 100 x 50. Each of those asks 20000
    // pixels and gets 5000, a quarter, which halves both sides.
    PictureBudget budget(20 * 10 + 3 * 100 * 50);
    LogCapture log;
    const auto surfaces = SpritePicture::LoadAll(sprites, budget, 2);
    ASSERT_EQ(surfaces.size(), 4u);
    for (const std::size_t i : {0, 2, 3}) {
        EXPECT_EQ(surfaces[i]->w, 100) << i;
        EXPECT_EQ(surfaces[i]->h, 50) << i;
    }
    EXPECT_EQ(surfaces[1]->w, 20);
    const auto warnings = log.Messages(LogLevel::Warning);
    // One line for the budget and one for the broken file. The megabytes fit four bytes a pixel:
    // 60200 pixels asked is 0.24 MB and 15200 left is 0.06 MB, shown as 0.2 and 0.1.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0],
              "Pictures: 0.2 MB asked, past the 0.1 MB left of what the pictures may take; "
              "rasterised smaller: 'Big1' at 100 x 50 in place of 200 x 100, 'Broken' at 100 x 50 "
              "in place of 200 x 100, 'Big2' at 100 x 50 in place of 200 x 100");
    EXPECT_NE(warnings[1].find("'Broken': cannot read 'Art/broken.svg'"), std::string::npos);
}

// The figures an SVG's text gives, and the shipped art well inside every limit.
TEST(SvgFigures, CountsWhatTheRasteriserWorksOn) {
    const SvgFigures f = SvgFigures::Of(
        R"(<svg width="30px" height='20'><linearGradient id="g"/><line x1="1" y1="2"/>
           <path d="M1.5 2 L30 40" stroke-dasharray="2"/><rect/></svg>)");
    // The line, the path and the rect; the gradient and the root are not shapes.
    EXPECT_EQ(f.shapes, 3u);
    EXPECT_EQ(f.numbers, 12u);  // "x1" holds one too
    // Runs of digits are counted, so the path's 1.5 gives two: 1, 5, 2, 30, 40 and the dash's 2.
    EXPECT_EQ(f.mostInOneElement, 6u);
    EXPECT_EQ(f.squaredNumbers, 2 * 2 + 4 * 4 + 6 * 6);
    EXPECT_TRUE(f.dashed);
    ASSERT_TRUE(f.size);
    EXPECT_EQ(*f.size, Vector2(30, 20));
    EXPECT_EQ(f.Refusal(), "");
    EXPECT_EQ(f.MostScale(100, 100), 1.0);

    // Holds the largest of each figure over all the pictures, so its values may come from
    // different files. If no picture were found they would all stay 0 and pass the limits, hence
    // the check that shapes is above 0.
    SvgFigures most;
    for (const auto& entry :
         fs::recursive_directory_iterator(Paths::ResourceRoot() / "assets/art")) {
        if (!SvgFile::Named(entry.path().string())) continue;
        const SvgFile file = SvgFile::Read(entry.path());
        EXPECT_EQ(file.figures.Refusal(), "") << entry.path();
        most.bytes = std::max(most.bytes, file.figures.bytes);
        most.shapes = std::max(most.shapes, file.figures.shapes);
        most.numbers = std::max(most.numbers, file.figures.numbers);
        most.mostInOneElement = std::max(most.mostInOneElement, file.figures.mostInOneElement);
        most.squaredNumbers = std::max(most.squaredNumbers, file.figures.squaredNumbers);
    }
    // Every limit some ten times the shipped art's largest figure or more.
    EXPECT_GT(most.shapes, 0u);
    EXPECT_LT(most.bytes * 10, SvgFigures::kMostBytes);
    EXPECT_LT(most.numbers * 10, SvgFigures::kMostNumbers);
    EXPECT_LT(most.mostInOneElement * 10, SvgFigures::kMostNumbersInOneElement);
    EXPECT_LT(most.squaredNumbers * 10, SvgFigures::kMostSquaredNumbers);
    // The last two limits depend on the raster, taken here as 400 x 700: shapes cost by its area,
    // numbers by its rows alone.
    EXPECT_LT(static_cast<double>(most.shapes) * 400 * 700 * 10, SvgFigures::kMostShapePixels);
    EXPECT_LT(static_cast<double>(most.numbers) * 700 * 10, SvgFigures::kMostNumberRows);
}

}  // namespace
