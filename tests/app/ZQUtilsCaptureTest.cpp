/*
 * Tests saving, downloading, uploading and capturing images, with a loopback HTTP server as the
 * remote side. The network and capture helpers return routines that Host runs frame by frame and
 * that report through callbacks, so a test starts a routine, steps the world until the callback
 * has run, and then looks at the result and at the requests the server saw. Replies that were
 * pushed are used up in order before the default reply answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "app/ZQUtils.h"
#include "engine/render/Camera.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"

using engine::CapturedImage;
using engine::LoopbackReply;

namespace {

// Has no behaviour of its own; it is there because a routine needs a component to run on.
struct Host : engine::Behaviour {};

// Appends one RGBA group per pixel, so rgba holds 4 * w * h bytes, 16 for a 2 by 2 image.
CapturedImage Solid(int w, int h, engine::Color32 c) {
    CapturedImage img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i)
        img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return img;
}

class ZQUtilsCapture : public ::testing::Test {
  protected:
    // Frames until the condition holds; replies come from the HTTP worker in real time.
    bool Pump(const std::function<bool()>& condition) {
        // The 1 ms sleep at each check lets the worker get on while simulated frames fly by. With
        // 5000 steps as the limit, a reply has about five seconds of real time or more before the
        // wait fails.
        return tw.StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            5000);
    }
    engine::TestWorld tw;
    // Members are built in the order of declaration, and creating an object needs the world, so tw
    // has to stay above host.
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
    engine::LoopbackBackend server{std::chrono::seconds(60)};
};

}  // namespace

TEST_F(ZQUtilsCapture, SaveToFileStaysInTheDataFolder) {
    const CapturedImage img = Solid(2, 2, {255, 0, 0, 255});
    EXPECT_TRUE(ZQUtils::SaveToFile(img, "shot"));
    // Reads the file back from disk, which shows that .png was added to the name and that the
    // pixels survived.
    const auto back = CapturedImage::LoadPng(tw.dataDir() / "shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->At(1, 1).r, 255);
    EXPECT_TRUE(tw.log().Contains("Finish save file to "));
    // The name has to be a plain file name: a parent step, a subfolder and an empty name are
    // refused.
    for (const char* bad : {"../escape", "a/b", "", ".."})
        EXPECT_FALSE(ZQUtils::SaveToFile(img, bad)) << bad;
    // The refusal alone would not prove that nothing was written, so the place outside the folder
    // is checked too.
    EXPECT_FALSE(std::filesystem::exists(tw.dataDir().parent_path() / "escape.png"));
}

TEST_F(ZQUtilsCapture, ImageDownloadTriesNineTimesThenGivesNothing) {
    // Every attempt gets a 500, so the download uses up all its tries.
    server.SetDefault(LoopbackReply::Text("down", 500));
    int calls = 0;
    // Starts as true so that only the callback can make it false.
    bool gotImage = true;
    host.StartRoutine(
        ZQUtils::LoadImageWWW(server.url() + "/pic.png", [&](std::optional<CapturedImage> img) {
            ++calls;
            gotImage = img.has_value();
        }));
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotImage);
    // Nine requests but one callback: the caller hears of the final outcome and not of each try.
    EXPECT_EQ(server.RequestCount(), 9u);
}

TEST_F(ZQUtilsCapture, ImageDownloadDecodesAfterAFailure) {
    const auto png = Solid(3, 2, {0, 255, 0, 255}).EncodeToPNG();
    // The first connection is closed without an answer and the second delivers the picture. The
    // count of 2 at the end shows that the retries stop at the first success.
    server.Push(LoopbackReply::Close());
    server.SetDefault(LoopbackReply::Text(std::string(png.begin(), png.end()), 200, "image/png"));
    std::optional<CapturedImage> got;
    bool done = false;
    host.StartRoutine(
        ZQUtils::LoadImageWWW(server.url() + "/pic.png", [&](std::optional<CapturedImage> img) {
            got = std::move(img);
            done = true;
        }));
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 3);
    EXPECT_EQ(got->At(0, 0).g, 255);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ZQUtilsCapture, UploadSendsTheFormAndReportsTheReply) {
    server.Push(LoopbackReply::Text("stored", 200, "text/plain"));
    server.Push(LoopbackReply::Text("no", 500, "text/plain"));
    std::vector<bool> results;
    const CapturedImage img = Solid(2, 2, {1, 2, 3, 255});
    host.StartRoutine(ZQUtils::UploadToServer(img, "shot", server.url() + "/up",
                                              [&](bool ok) { results.push_back(ok); }));
    // Waiting for each result before starting the next upload keeps the replies and the results in
    // the same order.
    ASSERT_TRUE(Pump([&] { return results.size() == 1; }));
    host.StartRoutine(ZQUtils::UploadToServer(img, "shot", server.url() + "/up",
                                              [&](bool ok) { results.push_back(ok); }));
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    // This address is not HTTP, so it fails without the server. That is why ten plain steps are
    // enough and the request count stays at 2.
    host.StartRoutine(ZQUtils::UploadToServer(img, "shot", "file:///etc/passwd",
                                              [&](bool ok) { results.push_back(ok); }));
    ASSERT_TRUE(tw.StepUntil([&] { return results.size() == 3; }, 10));
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // rfind with position 0 is a test for a prefix; the boundary text after it is left open.
    EXPECT_EQ(requests[0].Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(requests[0].parts.size(), 2u);
    // Looks parts up by name, so their order in the form does not matter. For a missing name it
    // returns an empty part, which makes the checks below fail in an orderly way.
    const auto part = [&](const std::string& name) {
        for (const auto& p : requests[0].parts)
            if (p.name == name) return p;
        return engine::LoopbackFormPart{};
    };
    EXPECT_FALSE(part("frameCount").content.empty());
    EXPECT_EQ(part("fileUpload").filename, "shot.png");
    EXPECT_EQ(part("fileUpload").contentType, "image/png");
    const std::string& png = part("fileUpload").content;
    // Decoding proves that the binary content came through the form undamaged.
    EXPECT_TRUE(CapturedImage::Decode(std::vector<std::uint8_t>(png.begin(), png.end())));
    EXPECT_TRUE(tw.log().Contains("Upload image result:stored"));
    // One for the 500 and one for the address that was not HTTP.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "Error upload Screenshot:"), 2);
}

TEST_F(ZQUtilsCapture, CaptureWithoutAScreenGivesNothing) {
    // got starts as true, so the false below has to come from the callback.
    bool called = false, got = true;
    host.StartRoutine(
        ZQUtils::TakeScreenShotToTexture({0, 0, 4, 4}, [&](std::optional<CapturedImage> t) {
            called = true;
            got = t.has_value();
        }));
    tw.StepSeconds(0.9);
    EXPECT_FALSE(called);  // a second of game time first
    tw.StepSeconds(0.2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
    // No window is open in this world, so the capture has nothing to read and logs its error once.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "TakeScreenShotToTexture ERROR "), 1);

    bool uploaded = true;
    host.StartRoutine(ZQUtils::TakeScreenShotAndUpload(&host, {0, 0, 4, 4}, "s", server.url(),
                                                       [&](bool ok) { uploaded = ok; }));
    tw.StepSeconds(1.2);
    // The failed capture is reported as a failed upload, and nothing is sent to the server.
    EXPECT_FALSE(uploaded);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ZQUtilsCapture, CaptureAndUploadOnAWindow) {
    auto window = tw.OpenOffscreenWindow(64, 96);
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    // A plain red background makes the expected colour known at every pixel, with no other object
    // in view.
    cam.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::red());

    std::optional<CapturedImage> shot;
    // The rectangle is x, y, width and height, so the picture is 10 by 5 and (9, 4) is its last
    // pixel.
    host.StartRoutine(ZQUtils::TakeScreenShotToTexture(
        {2, 3, 10, 5}, [&](std::optional<CapturedImage> t) { shot = std::move(t); }));
    ASSERT_TRUE(Pump([&] { return shot.has_value(); }));
    EXPECT_EQ(shot->width, 10);
    EXPECT_EQ(shot->height, 5);
    EXPECT_EQ(shot->At(9, 4).r, 255);
    EXPECT_EQ(shot->At(9, 4).a, 255);

    server.Push(LoopbackReply::Text("fail", 503, "text/plain"));
    // Stays empty until the callback runs, so the wait can tell an answer of false from no answer
    // yet.
    std::optional<bool> uploaded;
    host.StartRoutine(ZQUtils::TakeScreenShotAndUpload(&host, {0, 0, 8, 8}, "s", server.url(),
                                                       [&](bool ok) { uploaded = ok; }));
    ASSERT_TRUE(Pump([&] { return uploaded.has_value(); }));
    EXPECT_FALSE(*uploaded);  // the upload's answer, not the capture's
    // A single request, so an upload is not repeated after a failure as a download is.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(tw.log().Contains("Finished TakeScreenShotAndUpload"));
}
