// ZQUtils: screen captures, image files, uploads and downloads.
#include <cmath>
#include <memory>

#include "app/ZQUtils.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ScreenCapture.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

namespace {

// LoadImageWWW sends at most this many requests. A failed reply and a body that does not decode as
// an image each use up one.
constexpr int kImageAttempts = 9;

// Held by shared_ptr in both the reply callback and the waiting routine, so a reply that comes
// after the routine is gone still has a place to land. Waiters poll done, which is why it is set
// after response has been filled.
struct PendingReply {
    bool done = false;
    engine::HttpResponse response;
};

// Sends on the engine's HTTP client; the reply lands in the answer on the main thread. A
// request that cannot start (a bad address) is answered at once with its error.
std::shared_ptr<PendingReply> Send(engine::HttpRequest request) {
    auto pending = std::make_shared<PendingReply>();
    try {
        engine::World::Current().Service<engine::HttpClient>().SendToMainThread(
            std::move(request), [pending](const engine::HttpResponse& r) {
                pending->response = r;
                pending->done = true;
            });
    } catch (const std::exception& e) {
        pending->response.error = e.what();
        // Needed on this path too: no callback will come, and a routine polling done would
        // otherwise wait forever.
        pending->done = true;
    }
    return pending;
}

// Waits are built as named awaiters before co_await: g++ 12 destroys some temporaries of a
// co_await expression twice, which frees what a capturing lambda holds too early.

// The error text of a reply, "" when it is a success.
std::string ErrorOf(const engine::HttpResponse& r) {
    // The status is looked at only once the exchange has completed. Any status below 400 counts as
    // success; a 404 with the body "gone" gives "404 gone".
    if (!r.completed) return r.error.empty() ? "no response" : r.error;
    if (r.status >= 400) return std::to_string(r.status) + " " + r.body;
    return "";
}

// Quotes and line breaks would end the part header early.
std::string HeaderSafe(std::string_view text) {
    // The characters are dropped rather than escaped, so a"b becomes ab.
    std::string out;
    for (const char c : text)
        if (c != '"' && c != '\r' && c != '\n') out += c;
    return out;
}

std::string RectText(const engine::Rect& r) {
    return engine::Text::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", r.x, r.y,
                                r.width, r.height);
}

// The rectangle of the screen (pixels from the bottom-left) as an opaque image.
engine::CapturedImage Crop(const engine::CapturedImage& screen, const engine::Rect& rect) {
    // Fractions are cut towards zero, so a width of 10.9 becomes 10. The values stay in double
    // until the bounds check has passed, because casting an out-of-range float to int is
    // undefined.
    const double w = std::trunc(static_cast<double>(rect.width)),
                 h = std::trunc(static_cast<double>(rect.height));
    const double x = std::trunc(static_cast<double>(rect.x)),
                 y = std::trunc(static_cast<double>(rect.y));
    // Written as a negated "all is well" so that NaN, which fails every comparison, also ends in
    // the throw. An empty rectangle is refused as well.
    if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= screen.width && y + h <= screen.height))
        throw std::out_of_range("the rectangle " + RectText(rect) + " is not inside the screen");
    engine::CapturedImage out;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // The rectangle's y counts up from the bottom while image rows count down from the top. On a
    // screen 100 high, y 10 and height 20 give top 70, so rows 70 to 89 are copied.
    const int top = screen.height - static_cast<int>(y) - out.height;
    for (int row = 0; row < out.height; ++row)
        for (int col = 0; col < out.width; ++col) {
            const engine::Color32 p = screen.At(static_cast<int>(x) + col, top + row);
            // Pixels lie row by row, four bytes each: in a picture 10 wide, row 1, column 2 starts
            // at byte 48. The cast comes first so the product is not worked out in int.
            const std::size_t i = (static_cast<std::size_t>(row) * out.width + col) * 4;
            out.rgba[i] = p.r;
            out.rgba[i + 1] = p.g;
            out.rgba[i + 2] = p.b;
            out.rgba[i + 3] = 255;  // an RGB picture
        }
    return out;
}

}  // namespace

bool ZQUtils::SaveToFile(const engine::CapturedImage& texture, std::string_view fileName) {
    const std::string name(fileName);
    // The name must be a single path component, so this is settled before a path is built from it.
    // Both kinds of slash are refused on every platform.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." ||
        name == "..") {
        engine::Log::Error("SaveToFile: not a file name: " + name);
        return false;
    }
    const auto path = engine::Paths::PersistentData(name + ".png");
    if (!path) return false;
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    const std::string bytes(png.begin(), png.end());
    // The empty check comes first so that a failed encoding never replaces an earlier picture with
    // an empty file.
    if (png.empty() || !engine::Files::WriteAllBytesAtomic(*path, bytes)) return false;
    engine::Log::Info("Finish save file to " + path->string());
    return true;
}

// The callback gets the cropped picture, or nullopt when the screen cannot be read or the
// rectangle does not fit. The parameters are taken by value because the routine is suspended while
// the caller's own variables may go away.
engine::Routine ZQUtils::TakeScreenShotToTexture(
    engine::Rect rect, std::function<void(std::optional<engine::CapturedImage>)> callback) {
    co_await engine::WaitForSeconds(1.0);
    // The screen is read only after the frame has been drawn; earlier in the frame the picture
    // could be incomplete.
    co_await engine::WaitForEndOfFrame();
    std::optional<engine::CapturedImage> texture;
    try {
        engine::Log::Info("Capture rec " + RectText(rect));
        const auto screen = engine::ScreenCapture::Capture();
        if (!screen) throw std::runtime_error("the screen cannot be read");
        texture = Crop(*screen, rect);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TakeScreenShotToTexture ERROR ") + e.what());
        texture.reset();
    }
    // Called outside the try block, so an exception thrown by the callback is not logged as a
    // capture error and does not lead to a second call.
    if (callback) callback(std::move(texture));
}

// Runs the capture and then the upload as two child routines on the host, waiting for each. The
// callback hears true only when the upload itself reported success.
engine::Routine ZQUtils::TakeScreenShotAndUpload(engine::Ref<engine::Behaviour> host,
                                                 engine::Rect rect, std::string name,
                                                 std::string address,
                                                 std::function<void(bool)> callback) {
    engine::Log::Info("TakeScreenShotAndUpload");
    auto shot = std::make_shared<std::optional<engine::CapturedImage>>();
    if (host) {
        const engine::RoutineHandle capture = host->StartRoutine(TakeScreenShotToTexture(
            rect, [shot](std::optional<engine::CapturedImage> t) { *shot = std::move(t); }));
        // The wait watches the routine, not its callback. A capture that ends without calling back
        // still lets this one go on, with shot left empty.
        auto captured = engine::WaitUntil([capture] { return !capture.IsRunning(); });
        co_await captured;
    }
    // The host is tested again because the wait spans frames and the upload has to be started on
    // it.
    if (!*shot || !host) {
        if (callback) callback(false);
        co_return;
    }
    engine::Log::Info("Finished TakeScreenShotAndUpload");
    // The answer is the upload's, so a failed upload is not reported as done.
    auto uploaded = std::make_shared<std::optional<bool>>();
    // The picture is moved out of shot, so shot must not be read after this point.
    const engine::RoutineHandle upload = host->StartRoutine(
        UploadToServer(std::move(**shot), name, address, [uploaded](bool ok) { *uploaded = ok; }));
    auto sent = engine::WaitUntil([upload] { return !upload.IsRunning(); });
    co_await sent;
    // An upload that ended without giving an answer leaves the optional empty and counts as
    // failed.
    if (callback) callback(uploaded->value_or(false));
}

engine::Routine ZQUtils::UploadToServer(engine::CapturedImage texture, std::string name,
                                        std::string address, std::function<void(bool)> callback) {
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    engine::Log::Info("Start upload to " + address);
    // The same boundary must appear in the Content-Type header and before each part. In the body
    // it gets two leading dashes, and the last one gets two trailing dashes to end the form.
    const std::string boundary =
        "tavimor-" + engine::Text::ToString(static_cast<std::uint32_t>(rand().Next()), "x8");
    std::string body;
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"frameCount\"\r\n\r\n" +
            std::to_string(engine::Time::frameCount()) + "\r\n";
    body += "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"fileUpload\"; filename=\"" +
            HeaderSafe(name) + ".png\"\r\nContent-Type: image/png\r\n\r\n";
    // The PNG goes in as raw bytes; std::string keeps its length, so zero bytes do no harm.
    body.append(png.begin(), png.end());
    // The line break before the closing boundary belongs to the delimiter, not to the picture.
    body += "\r\n--" + boundary + "--\r\n";

    engine::HttpRequest request;
    request.method = "POST";
    request.url = address;
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body = std::move(body);
    const auto pending = Send(std::move(request));
    // The lambda holds its own shared_ptr to the reply, which is read again once the wait is over.
    auto replied = engine::WaitUntil([pending] { return pending->done; });
    co_await replied;

    const std::string error = ErrorOf(pending->response);
    if (error.empty()) {
        if (callback) callback(true);
        engine::Log::Info("Upload image result:" + pending->response.body);
    } else {
        engine::Log::Error("Error upload Screenshot:" + error);
        if (callback) callback(false);
    }
}

// Tries run one after another until a body decodes. The callback is called once: with the image,
// or with nullopt after the last try.
engine::Routine ZQUtils::LoadImageWWW(
    std::string address, std::function<void(std::optional<engine::CapturedImage>)> callback) {
    for (int attempt = 0; attempt < kImageAttempts; ++attempt) {
        engine::HttpRequest request;
        request.url = address;
        const auto pending = Send(std::move(request));
        auto replied = engine::WaitUntil([pending] { return pending->done; });
        co_await replied;
        // Every error is retried alike, a 404 as well as a lost connection.
        if (!ErrorOf(pending->response).empty()) continue;
        const std::string& body = pending->response.body;
        // A successful reply whose body is not a readable image falls through to the next try.
        if (auto image = engine::CapturedImage::Decode(
                std::vector<std::uint8_t>(body.begin(), body.end()))) {
            if (callback) callback(std::move(image));
            co_return;
        }
    }
    if (callback) callback(std::nullopt);
}
