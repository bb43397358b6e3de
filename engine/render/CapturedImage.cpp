/*
 * Converts between tightly packed RGBA pixels and PNG data or image files through SDL surfaces.
 * Saving wraps the pixel buffer in a surface without copying it; loading converts whatever was
 * decoded to the same RGBA layout and copies it out. Surfaces are held by an owning pointer, so
 * early returns release them too. Failures come back as an empty result or false.
 */
#include "engine/render/CapturedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using WrappedSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Needs rgba to hold width x height x 4 bytes. RGBA32 names the byte order in memory, so it
// matches the buffer on any endianness. The const_cast is there because SDL takes a non-const
// pointer; the callers only read.
WrappedSurface Wrap(const CapturedImage& img) {
    // The surface borrows the pixels; it lives shorter than the image.
    return WrappedSurface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                           img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32));
}
}  // namespace

Color32 CapturedImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 255};
    // For width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Widening y first keeps the
    // product from overflowing int.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::vector<std::uint8_t> CapturedImage::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    WrappedSurface surface = Wrap(*this);
    if (!surface) {
        Log::Errorf("PNG encoding failed: {}", SDL_GetError());
        return out;
    }
    // Encode into a growing buffer through a write-only stream.
    struct Sink {
        // -1 reports an unknown size and, in Seek, a failure: this stream can only be appended to.
        static Sint64 Size(SDL_RWops*) { return -1; }
        static Sint64 Seek(SDL_RWops*, Sint64, int) { return -1; }
        static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
        static size_t Write(SDL_RWops* ctx, const void* p, size_t size, size_t n) {
            auto* buf = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
            const auto* bytes = static_cast<const std::uint8_t*>(p);
            buf->insert(buf->end(), bytes, bytes + size * n);
            // SDL expects the number of objects written, not bytes; n means everything was taken.
            return n;
        }
        static int Close(SDL_RWops* ctx) {
            // The stream object is freed here, while the byte vector belongs to EncodeToPNG.
            SDL_FreeRW(ctx);
            return 0;
        }
    };
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->size = Sink::Size;
    rw->seek = Sink::Seek;
    rw->read = Sink::Read;
    rw->write = Sink::Write;
    rw->close = Sink::Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Write finds the output through this pointer, so `out` must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes the call close the stream, which runs Close; freeing rw again here would
    // be a double free.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        Log::Errorf("PNG encoding failed: {}", IMG_GetError());
        // Drops bytes written before the failure, so a caller never gets half a PNG.
        out.clear();
    }
    return out;
}

bool CapturedImage::SavePng(const std::filesystem::path& path) const {
    WrappedSurface surface = Wrap(*this);
    // The null test comes first, so the save call never gets a missing surface.
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Errorf("Could not write the PNG '{}': {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

namespace {
// Takes ownership of the decoded surface, which is released on return together with the converted
// copy.
std::optional<CapturedImage> FromSurface(WrappedSurface loaded) {
    WrappedSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    CapturedImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    // Copied row by row because SDL may pad rows: at width 3 a row holds 12 bytes of pixels, but
    // the pitch can be larger.
    for (int y = 0; y < img.height; ++y)
        SDL_memcpy(img.rgba.data() + static_cast<std::size_t>(y) * img.width * 4,
                   static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<std::size_t>(img.width) * 4);
    return img;
}
}  // namespace

std::optional<CapturedImage> CapturedImage::LoadPng(const std::filesystem::path& path) {
    // IMG_Load recognises the format itself, so files other than PNG can load as well.
    WrappedSurface loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        Log::Warningf("Could not read the image '{}': {}", path.string(), IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(std::move(loaded));
}

std::optional<CapturedImage> CapturedImage::Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    // The stream reads straight from `bytes` without copying, which is fine as decoding ends
    // before this function returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to the loader, which closes it whether or not decoding succeeds.
    WrappedSurface loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded) {
        Log::Warningf("Could not decode the image: {}", IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(std::move(loaded));
}

}  // namespace engine
