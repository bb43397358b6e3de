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
#include <string_view>
#include <thread>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SvgFigures.h"

namespace engine {
namespace {

// A picture file to read: where it is, and the size an SVG is rasterised at. An SVG's text is
// read and held to its limits on the calling thread, before the rasteriser sees it.
struct FileJob {
    std::filesystem::path path;
    bool svg = false;
    int width = 0, height = 0;
    std::string text;
    std::string unreadable;  // why the text could not be read
    bool refused = false;    // past a limit (and logged so)
};

// What reading a picture file gave; the error is SDL's, which it keeps per thread.
struct FileResult {
    SurfacePtr surface;
    std::string error;
    bool refused = false;
    int width = 0, height = 0;  // the most its placeholder may take
};

// The sprite's picture file, when it has one to draw and placeholders are not forced.
std::optional<FileJob> JobFor(const Sprite& s) {
    if (s.texture || s.imagePath.empty() || PlaceholderArt::Forced()) return std::nullopt;
    const auto path = Paths::Resource(s.imagePath);
    if (!path) return std::nullopt;
    FileJob job;
    job.path = *path;
    job.svg = SvgFile::Named(s.imagePath);
    std::tie(job.width, job.height) = SpritePicture::RasterSize(s);
    return job;
}

// The rasteriser leaves alone the attributes it does not know.
void DrawDashesSolid(std::string& text) {
    constexpr std::string_view kDash = "stroke-dasharray";
    for (std::size_t at = text.find(kDash); at != std::string::npos; at = text.find(kDash, at))
        text[at + kDash.size() - 1] = 'x';
}

// Reads an SVG's text and holds it to the limits: past one it is refused, too busy for its
// size it is rasterised smaller, and its dashed strokes are drawn solid.
void Check(const Sprite& s, FileJob& job) {
    SvgFile file = SvgFile::Read(job.path);
    job.text = std::move(file.text);
    job.unreadable = std::move(file.unreadable);
    const SvgFigures& figures = file.figures;
    if (const std::string why = figures.Refusal(); !why.empty()) {
        Log::Warningf("Sprite '{}': '{}' is refused: {}; drawing its placeholder", s.name,
                      s.imagePath, why);
        job.refused = true;
        job.text.clear();
        return;
    }
    // The loader takes such a text for a picture of no size (and keeps a little of it).
    if (job.unreadable.empty() && !figures.size && figures.shapes == 0) {
        job.unreadable = "it holds no picture: no size and no shape";
        return;
    }
    if (const double k = figures.MostScale(job.width, job.height); k < 1) {
        const int w = std::max(1, static_cast<int>(job.width * k));
        const int h = std::max(1, static_cast<int>(job.height * k));
        Log::Warningf(
            "Sprite '{}': '{}' has {} shapes and {} numbers, too many to rasterise at {} x {} "
            "in a moment; rasterised at {} x {}",
            s.name, s.imagePath, figures.shapes, figures.numbers, job.width, job.height, w, h);
        job.width = w;
        job.height = h;
    }
    if (figures.dashed) {
        DrawDashesSolid(job.text);
        Log::Warningf(
            "Sprite '{}': '{}' has dashed strokes, which can take the rasteriser minutes; "
            "drawn solid",
            s.name, s.imagePath);
    }
}

// The SVG jobs' sizes made to fit the budget, with one line naming the sprites made smaller.
void Fit(const std::vector<const Sprite*>& owners, std::vector<FileJob>& jobs,
         PictureBudget& budget) {
    std::vector<std::size_t> which;
    std::vector<PictureBudget::Ask> asks;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].svg) continue;  // a refused one still takes its placeholder's pixels
        which.push_back(i);
        asks.push_back({jobs[i].width, jobs[i].height});
    }
    const std::size_t left = budget.left();
    const std::vector<std::size_t> shrunk = budget.Take(asks);
    if (shrunk.empty()) return;
    double asked = 0;
    std::string list;
    for (const std::size_t i : which)
        asked += static_cast<double>(jobs[i].width) * jobs[i].height;
    for (const std::size_t k : shrunk) {
        FileJob& job = jobs[which[k]];
        list += fmt::format("{}'{}' at {} x {} in place of {} x {}", list.empty() ? "" : ", ",
                            owners[which[k]]->name, asks[k].width, asks[k].height, job.width,
                            job.height);
        job.width = asks[k].width;
        job.height = asks[k].height;
    }
    Log::Warningf(
        "Pictures: {:.1f} MB asked, past the {:.1f} MB left of what the pictures may take; "
        "rasterised smaller: {}",
        asked * 4 / (1 << 20), static_cast<double>(left) * 4 / (1 << 20), list);
}

// A vector picture is rasterised once, at the size it is drawn at. Safe on any thread: the
// loader parses and rasterises with state of its own per call.
FileResult ReadSvg(const FileJob& job) {
    FileResult r;
    r.width = job.width;
    r.height = job.height;
    if (job.refused) {
        r.refused = true;
        return r;
    }
    if (!job.unreadable.empty()) {
        r.error = job.unreadable;
        return r;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(job.text.data(), static_cast<int>(job.text.size()));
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
    r.width = job.width;
    r.height = job.height;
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
        if (!surface && !file->refused)
            Log::Warningf("Sprite '{}': cannot read '{}' ({}); drawing its placeholder",
                          sprite.name, sprite.imagePath, file->error);
    }
    if (surface) return surface;
    if (!file) return PlaceholderArt::Make(sprite);
    // In place of a picture, at no more than the picture's size: within the budget.
    Sprite stand = sprite;
    if (!(stand.pixelSize.x <= static_cast<float>(file->width)))
        stand.pixelSize.x = static_cast<float>(file->width);
    if (!(stand.pixelSize.y <= static_cast<float>(file->height)))
        stand.pixelSize.y = static_cast<float>(file->height);
    return PlaceholderArt::Make(stand);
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

// A side from 1 to 4096 pixels, whatever the number (NaN and infinities too).
int WholeSide(float v) {
    if (!(v > 1)) return 1;
    if (!(v < 4096)) return 4096;
    return static_cast<int>(v);
}

int ThreadCount(int asked) {
    if (asked > 0) return asked;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, SpritePicture::kMaxThreads);
}

}  // namespace

SurfacePtr SpritePicture::Load(const Sprite& sprite) {
    PictureBudget budget;
    return Load(sprite, budget);
}

SurfacePtr SpritePicture::Load(const Sprite& sprite, PictureBudget& budget) {
    auto job = JobFor(sprite);
    if (!job) return Finish(sprite, nullptr);
    std::vector<FileJob> jobs;
    jobs.push_back(std::move(*job));
    if (jobs[0].svg) Check(sprite, jobs[0]);
    Fit({&sprite}, jobs, budget);
    FileResult file = ReadFile(jobs[0]);
    return Finish(sprite, &file);
}

std::vector<SurfacePtr> SpritePicture::LoadAll(
    std::span<const std::shared_ptr<const Sprite>> sprites, int threads) {
    PictureBudget budget;
    return LoadAll(sprites, budget, threads);
}

std::vector<SurfacePtr> SpritePicture::LoadAll(
    std::span<const std::shared_ptr<const Sprite>> sprites, PictureBudget& budget, int threads) {
    // Paths are looked up and texts checked here, on the calling thread; only the rasterising
    // is shared out.
    std::vector<FileJob> jobs;
    std::vector<const Sprite*> owners;
    std::vector<std::ptrdiff_t> jobOf(sprites.size(), -1);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        if (auto job = JobFor(*sprites[i])) {
            if (job->svg) Check(*sprites[i], *job);
            jobOf[i] = static_cast<std::ptrdiff_t>(jobs.size());
            jobs.push_back(std::move(*job));
            owners.push_back(sprites[i].get());
        }
    }
    Fit(owners, jobs, budget);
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
    if (!(r.x > 0 && r.y > 0 && s.pixelSize.x > 0 && s.pixelSize.y > 0)) {
        auto whole = [](float v) { return WholeSide(std::round(v)); };
        return {whole(s.pixelSize.x), whole(s.pixelSize.y)};
    }
    // One scale for both sides, so that the picture keeps its shape; rounded up, never below
    // the size asked for.
    const float scale = std::max(r.x / s.pixelSize.x, r.y / s.pixelSize.y);
    auto whole = [scale](float v) { return WholeSide(std::ceil(v * scale - 0.01f)); };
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
