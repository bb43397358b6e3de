#include "engine/render/SpritePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PlaceholderArt.h"

namespace engine {
namespace {

bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// A picture file to read: where it is, and the size an SVG is rasterised at.
struct FileJob {
    std::filesystem::path path;
    bool svg = false;
    int width = 0, height = 0;
};

// What reading a picture file gave; the error is SDL's, which it keeps per thread.
struct FileResult {
    SurfacePtr surface;
    std::string error;
};

// The sprite's picture file, when it has one to draw and placeholders are not forced.
std::optional<FileJob> JobFor(const Sprite& s) {
    if (s.texture || s.imagePath.empty() || PlaceholderArt::Forced()) return std::nullopt;
    const auto path = Paths::Resource(s.imagePath);
    if (!path) return std::nullopt;
    const auto [w, h] = SpritePicture::RasterSize(s);
    return FileJob{*path, IsSvg(s.imagePath), w, h};
}

// A vector picture is rasterised once, at the size it is drawn at. Safe on any thread: the
// loader parses and rasterises with state of its own per call.
FileResult ReadSvg(const FileJob& job) {
    FileResult r;
    SDL_RWops* rw = SDL_RWFromFile(job.path.string().c_str(), "rb");
    if (rw) {
        r.surface.reset(IMG_LoadSizedSVG_RW(rw, job.width, job.height));
        SDL_RWclose(rw);
    }
    if (!r.surface) r.error = IMG_GetError();
    return r;
}

FileResult ReadFile(const FileJob& job) {
    if (job.svg) return ReadSvg(job);
    FileResult r;
    r.surface.reset(IMG_Load(job.path.string().c_str()));
    if (!r.surface) r.error = IMG_GetError();
    return r;
}

// The surface the sprite is drawn from, given what its picture file gave (if it has one).
SurfacePtr Finish(const Sprite& sprite, FileResult* file) {
    SurfacePtr surface;
    if (sprite.texture) {
        surface = SpritePicture::FromImage(*sprite.texture);
        if (!surface)
            Log::Warningf("Sprite '{}': its pixels do not match its size; drawing a placeholder",
                          sprite.name);
    } else if (file) {
        surface = std::move(file->surface);
        if (!surface)
            Log::Warningf("Sprite '{}': cannot read '{}' ({}); drawing its placeholder",
                          sprite.name, sprite.imagePath, file->error);
    }
    if (!surface) surface = PlaceholderArt::Make(sprite);
    return surface;
}

// Runs every job: SVGs on up to `threads` threads (the calling one among them), largest first
// so that no big picture is left to the end alone; other image files after them on the calling
// thread, as their decoders may set themselves up on first use.
void ReadAll(const std::vector<FileJob>& jobs, std::vector<FileResult>& results, int threads) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].svg) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return jobs[a].width * jobs[a].height > jobs[b].width * jobs[b].height;
    });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < order.size(); k = next++)
            results[order[k]] = ReadSvg(jobs[order[k]]);
    };
    std::vector<std::thread> workers;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(threads), order.size());
    // SDL keeps an error string per thread and frees it only for threads it made itself.
    for (std::size_t t = 1; t < count; ++t)
        workers.emplace_back([&] {
            work();
            SDL_TLSCleanup();
        });
    work();
    for (std::thread& t : workers)
        t.join();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (!jobs[i].svg) results[i] = ReadFile(jobs[i]);
}

int ThreadCount(int asked) {
    if (asked > 0) return asked;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, SpritePicture::kMaxThreads);
}

}  // namespace

SurfacePtr SpritePicture::Load(const Sprite& sprite) {
    const auto job = JobFor(sprite);
    if (!job) return Finish(sprite, nullptr);
    FileResult file = ReadFile(*job);
    return Finish(sprite, &file);
}

std::vector<SurfacePtr> SpritePicture::LoadAll(
    std::span<const std::shared_ptr<const Sprite>> sprites, int threads) {
    // Paths are looked up here, on the calling thread; only the reading is shared out.
    std::vector<FileJob> jobs;
    std::vector<std::ptrdiff_t> jobOf(sprites.size(), -1);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        if (auto job = JobFor(*sprites[i])) {
            jobOf[i] = static_cast<std::ptrdiff_t>(jobs.size());
            jobs.push_back(std::move(*job));
        }
    }
    std::vector<FileResult> results(jobs.size());
    ReadAll(jobs, results, ThreadCount(threads));
    std::vector<SurfacePtr> out;
    out.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) {
            out.emplace_back();
            continue;
        }
        FileResult* file = jobOf[i] < 0 ? nullptr : &results[static_cast<std::size_t>(jobOf[i])];
        out.push_back(Finish(*sprites[i], file));
    }
    return out;
}

std::pair<int, int> SpritePicture::RasterSize(const Sprite& s) {
    const Vector2 r = s.rasterSize;
    if (r.x <= 0 || r.y <= 0 || s.pixelSize.x <= 0 || s.pixelSize.y <= 0) {
        auto whole = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 4096); };
        return {whole(s.pixelSize.x), whole(s.pixelSize.y)};
    }
    // One scale for both sides, so that the picture keeps its shape; rounded up, never below
    // the size asked for.
    const float scale = std::max(r.x / s.pixelSize.x, r.y / s.pixelSize.y);
    auto whole = [scale](float v) {
        return std::clamp(static_cast<int>(std::ceil(v * scale - 0.01f)), 1, 4096);
    };
    return {whole(s.pixelSize.x), whole(s.pixelSize.y)};
}

SurfacePtr SpritePicture::FromImage(const CapturedImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return nullptr;
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    const auto row = static_cast<std::size_t>(image.width) * 4;
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                    image.rgba.data() + static_cast<std::size_t>(y) * row, row);
    return s;
}

bool SpritePicture::Opaque(SDL_Surface* s) {
    if (!s) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    // Pictures come as RGBA already; others are converted to it to be read.
    SurfacePtr converted;
    SDL_Surface* rgba = s;
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return false;
        rgba = converted.get();
    }
    if (SDL_MUSTLOCK(rgba)) return false;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace engine
