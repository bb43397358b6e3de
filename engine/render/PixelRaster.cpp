#include "engine/render/PixelRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__GNUC__)
#define TAVIMOR_INLINE inline __attribute__((always_inline))
#else
#define TAVIMOR_INLINE inline
#endif

namespace engine {
namespace {

// Texel coordinates are 16.16 fixed point; this bound keeps them and their steps inside 32 bits.
constexpr float kTexelLimit = 16000.0f;
constexpr float kOne = 65536.0f;

// A float to an int in [lo, hi]; NaN goes to lo.
int ClampToInt(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(v);
}

// A texel coordinate one step on. Every pixel's coordinate lies between the row's first and last,
// inside the limit; the step past the last pixel, never used, may leave the int's range, so
// the sum wraps as the hardware's does.
TAVIMOR_INLINE std::int32_t Step(std::int32_t v, std::int32_t step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) +
                                     static_cast<std::uint32_t>(step));
}

float ClampFloat(float v, float lo, float hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return v;
}

// Each channel times k / 255, rounded (two channels at a time in 16-bit lanes).
TAVIMOR_INLINE std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
    std::uint32_t rb = (p & 0xFF00FFu) * k + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t ag = ((p >> 8) & 0xFF00FFu) * k + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Each channel of p times the same channel of t, / 255, rounded.
TAVIMOR_INLINE std::uint32_t MultiplyChannel(std::uint32_t p, std::uint32_t t, int shift) {
    const std::uint32_t m = ((p >> shift) & 0xFFu) * ((t >> shift) & 0xFFu) + 128u;
    return ((m + (m >> 8)) >> 8) << shift;
}

TAVIMOR_INLINE std::uint32_t Multiply(std::uint32_t p, std::uint32_t t) {
    return MultiplyChannel(p, t, 0) | MultiplyChannel(p, t, 8) | MultiplyChannel(p, t, 16) |
           MultiplyChannel(p, t, 24);
}

// Premultiplied source over the destination.
TAVIMOR_INLINE std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    return src + Scale(dst, 255u - (src >> 24));
}

// a + (b - a) * w / 256 per channel, w in [0, 255].
TAVIMOR_INLINE std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t iw = 256u - w;
    const std::uint32_t rb = (((a & 0xFF00FFu) * iw + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t ag =
        (((a >> 8) & 0xFF00FFu) * iw + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// The four texels from p (p[0], p[1] and the two below) blended by the fractions.
TAVIMOR_INLINE std::uint32_t Blend4(const std::uint32_t* p, std::size_t stride, std::int32_t s,
                                    std::int32_t t) {
    const std::uint32_t a = p[0], b = p[1], c = p[stride], d = p[stride + 1];
    if ((a | b | c | d) == 0) return 0;
    const std::uint32_t fx = (static_cast<std::uint32_t>(s) >> 8) & 0xFFu;
    const std::uint32_t fy = (static_cast<std::uint32_t>(t) >> 8) & 0xFFu;
    return Lerp(Lerp(a, b, fx), Lerp(c, d, fx), fy);
}

// The picture at (s, t) in 16.16 texel units (texel centres at whole numbers), blending the
// four nearest texels. Any (s, t): the edge texels repeat outside.
std::uint32_t Bilinear(const PixelImage& img, std::int32_t s, std::int32_t t) {
    const int x = std::clamp(s >> 16, -1, img.width - 1);
    const int y = std::clamp(t >> 16, -1, img.height - 1);
    if (x != (s >> 16)) s = x < 0 ? -65536 : 0;  // wholly on the edge texel
    if (y != (t >> 16)) t = y < 0 ? -65536 : 0;
    return Blend4(img.Row(y) + x, static_cast<std::size_t>(img.stride), s, t);
}

// How a constant tint changes a texel: not at all, the same factor on every channel (a fade
// of white), or a factor per channel.
enum class TintKind { White, Uniform, General };

template <TintKind K>
TAVIMOR_INLINE std::uint32_t ApplyTint(std::uint32_t p, std::uint32_t tint) {
    if constexpr (K == TintKind::White) return p;
    if constexpr (K == TintKind::Uniform) return Scale(p, tint >> 24);
    if constexpr (K == TintKind::General) return Multiply(p, tint);
}

template <bool Blend>
TAVIMOR_INLINE void Put(std::uint32_t* d, std::uint32_t src) {
    if constexpr (Blend) {
        if (src == 0) return;
        *d = Over(src, *d);
    } else {
        *d = src;
    }
}

TintKind KindOf(std::uint32_t tint) {
    if (tint == 0xFFFFFFFFu) return TintKind::White;
    const std::uint32_t a = tint >> 24;
    if (tint == a * 0x01010101u) return TintKind::Uniform;
    return TintKind::General;
}

// One row of a triangle: where it starts in texel space (16.16), the step per pixel, and its
// colour at the start (8.16 per channel, not premultiplied) with the step per pixel.
struct Row {
    std::int32_t s = 0, t = 0, ds = 0, dt = 0;
    std::int32_t c[4] = {}, dc[4] = {};
};

// Whether every sample of the row lies where the picture and its border need no clamping.
bool RowInside(const PixelImage& img, const Row& r, int n) {
    const std::int64_t sEnd =
        static_cast<std::int64_t>(r.s) + static_cast<std::int64_t>(r.ds) * (n - 1);
    const std::int64_t tEnd =
        static_cast<std::int64_t>(r.t) + static_cast<std::int64_t>(r.dt) * (n - 1);
    const std::int64_t sMax = static_cast<std::int64_t>(img.width) << 16;
    const std::int64_t tMax = static_cast<std::int64_t>(img.height) << 16;
    return std::min<std::int64_t>(r.s, sEnd) >= -65536 &&
           std::max<std::int64_t>(r.s, sEnd) < sMax &&
           std::min<std::int64_t>(r.t, tEnd) >= -65536 && std::max<std::int64_t>(r.t, tEnd) < tMax;
}

#if defined(__GNUC__)
// One pixel's four channels in 16-bit lanes (two pixels in eight), with GCC's and Clang's
// vector types: SSE2 or NEON, whichever the target has. The lane order is memory order, so
// alpha (the top byte) is lane 3 on a little-endian machine.
typedef std::uint8_t U8x8 __attribute__((vector_size(8)));
typedef std::uint8_t U8x16 __attribute__((vector_size(16)));
typedef std::uint16_t U16x8 __attribute__((vector_size(16)));
typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
typedef std::uint64_t U64x2 __attribute__((vector_size(16)));
constexpr bool kVectorPixels = std::endian::native == std::endian::little;

// Bytes 0 to 7 as eight 16-bit lanes (SSE2's punpcklbw, NEON's vmovl).
TAVIMOR_INLINE U16x8 Low8(U8x16 b) {
    const U8x16 z = {};
    return (U16x8)__builtin_shufflevector(b, z, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7,
                                          23);
}

// Two pixels (p[0], p[1]) in lanes 0-3 and 4-7.
TAVIMOR_INLINE U16x8 LoadTwo(const std::uint32_t* p) {
    std::uint64_t bits;
    std::memcpy(&bits, p, sizeof bits);
    const U64x2 w = {bits, 0};
    return Low8((U8x16)w);
}

// One pixel in lanes 0-3; lanes 4-7 hold nothing.
TAVIMOR_INLINE U16x8 LoadOne(std::uint32_t p) {
    const U32x4 w = {p, 0, 0, 0};
    return Low8((U8x16)w);
}

TAVIMOR_INLINE std::uint64_t PackTwo(U16x8 v) {
    const U8x8 b = __builtin_convertvector(v, U8x8);
    std::uint64_t bits;
    std::memcpy(&bits, &b, sizeof bits);
    return bits;
}

// x / 255 rounded, for x up to 255 * 255.
TAVIMOR_INLINE U16x8 Div255(U16x8 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

TAVIMOR_INLINE void StoreTwo(std::uint32_t* d, U16x8 v) {
    const std::uint64_t bits = PackTwo(v);
    std::memcpy(d, &bits, sizeof bits);
}

// The sample at (s, t) from the texels at p, tinted, put over the pixel at d. One pixel sits
// in lanes 0-3; the blend across takes the right texel from lanes 4-7.
template <TintKind K, bool Blend>
TAVIMOR_INLINE void ShadeVector(const std::uint32_t* p, std::size_t stride, std::int32_t s,
                                std::int32_t t, U16x8 tint, std::uint32_t* d) {
    std::uint64_t rows[2];
    std::memcpy(&rows[0], p, 8);
    std::memcpy(&rows[1], p + stride, 8);
    if (Blend && (rows[0] | rows[1]) == 0) return;  // a transparent part of the picture
    const std::uint16_t fx =
        static_cast<std::uint16_t>((static_cast<std::uint32_t>(s) >> 8) & 0xFFu);
    const std::uint16_t fy =
        static_cast<std::uint16_t>((static_cast<std::uint32_t>(t) >> 8) & 0xFFu);
    const U64x2 w0 = {rows[0], 0}, w1 = {rows[1], 0};
    const U16x8 top = Low8((U8x16)w0), bottom = Low8((U8x16)w1);
    const U16x8 v = (top * static_cast<std::uint16_t>(256 - fy) + bottom * fy) >> 8;
    const U16x8 right = __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
    U16x8 c = (v * static_cast<std::uint16_t>(256 - fx) + right * fx) >> 8;
    if constexpr (K != TintKind::White) c = Div255(c * tint);
    if constexpr (Blend) {
        const std::uint16_t a = c[3];
        if (a == 0) return;
        if (a != 255) c += Div255(LoadOne(*d) * static_cast<std::uint16_t>(255 - a));
    }
    *d = static_cast<std::uint32_t>(PackTwo(c));
}
#else
constexpr bool kVectorPixels = false;
#endif

template <TintKind K, bool Blend>
void TextureRow(const PixelImage& img, const Row& r, std::uint32_t tint, std::uint32_t* d, int n) {
    std::int32_t s = r.s, t = r.t;
    if (!RowInside(img, r, n)) {
        for (int i = 0; i < n; ++i, s = Step(s, r.ds), t = Step(t, r.dt))
            Put<Blend>(d + i, ApplyTint<K>(Bilinear(img, s, t), tint));
        return;
    }
    const std::uint32_t* origin = img.Row(0);
    const std::size_t stride = static_cast<std::size_t>(img.stride);
    auto at = [&](std::int32_t s, std::int32_t t) {
        return origin + static_cast<std::ptrdiff_t>(t >> 16) * img.stride + (s >> 16);
    };
#if defined(__GNUC__)
    if constexpr (kVectorPixels) {
        const U16x8 tint16 = LoadOne(tint);
        for (int i = 0; i < n; ++i, s = Step(s, r.ds), t = Step(t, r.dt))
            ShadeVector<K, Blend>(at(s, t), stride, s, t, tint16, d + i);
        return;
    }
#endif
    for (int i = 0; i < n; ++i, s = Step(s, r.ds), t = Step(t, r.dt))
        Put<Blend>(d + i, ApplyTint<K>(Blend4(at(s, t), stride, s, t), tint));
}

#if defined(__GNUC__)
// Two pixels of src tinted and put over d.
template <TintKind K, bool Blend>
TAVIMOR_INLINE void TintTwo(const std::uint32_t* src, std::uint32_t* d, U16x8 tint) {
    U16x8 c = LoadTwo(src);
    if constexpr (K != TintKind::White) c = Div255(c * tint);
    if constexpr (Blend) {
        const U16x8 inv = 255 - __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7);
        c += Div255(LoadTwo(d) * inv);
    }
    StoreTwo(d, c);
}
#endif

template <TintKind K, bool Blend>
void CopyRow(const std::uint32_t* src, int step, std::uint32_t tint, std::uint32_t* d, int n) {
    if constexpr (K == TintKind::White && !Blend) {
        if (step == 1) {
            std::memcpy(d, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
            return;
        }
    }
#if defined(__GNUC__)
    if constexpr (kVectorPixels) {
        if (step == 1) {
            const std::uint32_t both[2] = {tint, tint};
            const U16x8 tint2 = LoadTwo(both);
            int i = 0;
            for (; i + 2 <= n; i += 2)
                TintTwo<K, Blend>(src + i, d + i, tint2);
            if (i < n) Put<Blend>(d + i, ApplyTint<K>(src[i], tint));
            return;
        }
    }
#endif
    for (int i = 0; i < n; ++i, src += step)
        Put<Blend>(d + i, ApplyTint<K>(*src, tint));
}

// A see-through colour over n pixels.
void BlendRow(std::uint32_t color, std::uint32_t* d, int n) {
    int i = 0;
#if defined(__GNUC__)
    if constexpr (kVectorPixels) {
        const std::uint32_t both[2] = {color, color};
        const U16x8 c = LoadTwo(both);
        const U16x8 inv = 255 - __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7);
        for (; i + 2 <= n; i += 2)
            StoreTwo(d + i, c + Div255(LoadTwo(d + i) * inv));
    }
#endif
    for (; i < n; ++i)
        d[i] = Over(color, d[i]);
}

template <typename F>
void ByTint(TintKind kind, bool blend, F&& f) {
    switch (kind) {
        case TintKind::White:
            return blend ? f.template operator()<TintKind::White, true>()
                         : f.template operator()<TintKind::White, false>();
        case TintKind::Uniform:
            return blend ? f.template operator()<TintKind::Uniform, true>()
                         : f.template operator()<TintKind::Uniform, false>();
        case TintKind::General:
            return blend ? f.template operator()<TintKind::General, true>()
                         : f.template operator()<TintKind::General, false>();
    }
}

bool SameColor(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SamePoint(const DrawVertex& a, const DrawVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
           a.uv.y == b.uv.y;
}

// A triangle's edge, its ends taken in one order whichever triangle asks, so that two
// triangles sharing it agree on where it crosses each row to the bit.
struct Edge {
    Vector2 from;
    float slope = 0;  // x per y
    Edge(const DrawVertex& p, const DrawVertex& q) {
        const bool swap = q.position.y < p.position.y ||
                          (q.position.y == p.position.y && q.position.x < p.position.x);
        const Vector2 a = swap ? q.position : p.position;
        const Vector2 b = swap ? p.position : q.position;
        from = a;
        slope = b.y != a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    }
    float XAt(float y) const { return from.x + (y - from.y) * slope; }
};

// An attribute's plane over a triangle: its value at the first vertex and its slopes.
struct Plane {
    float at = 0, dx = 0, dy = 0;
    float At(float x, float y, Vector2 origin) const {
        return at + dx * (x - origin.x) + dy * (y - origin.y);
    }
};

Plane PlaneOf(const DrawVertex (&v)[3], float a0, float a1, float a2, float det) {
    const float ex1 = v[1].position.x - v[0].position.x, ey1 = v[1].position.y - v[0].position.y;
    const float ex2 = v[2].position.x - v[0].position.x, ey2 = v[2].position.y - v[0].position.y;
    Plane p;
    p.at = a0;
    p.dx = ((a1 - a0) * ey2 - (a2 - a0) * ey1) / det;
    p.dy = ((a2 - a0) * ex1 - (a1 - a0) * ex2) / det;
    return p;
}

// A fixed-point start and step from a row's first and last values (clamped to `limit`).
void Fixed(float first, float last, int n, float limit, std::int32_t& start, std::int32_t& step) {
    first = ClampFloat(first, -limit, limit);
    last = ClampFloat(last, -limit, limit);
    start = static_cast<std::int32_t>(first * kOne);
    step = n > 1 ? static_cast<std::int32_t>((last - first) * kOne / static_cast<float>(n - 1)) : 0;
}

// The same from the row's first value and the plane's step, when both stay well inside the
// limit (the usual case: no division); else as above.
void FixedStep(float first, float dx, bool stepOk, int n, float limit, std::int32_t& start,
               std::int32_t& step) {
    const float last = first + dx * static_cast<float>(n - 1);
    if (stepOk && std::fabs(first) < limit && std::fabs(last) < limit) {
        start = static_cast<std::int32_t>(first * kOne);
        step = static_cast<std::int32_t>(dx * kOne);
        return;
    }
    Fixed(first, last, n, limit, start, step);
}

// Whether a plane's step per pixel is gentle enough to step in fixed point.
bool Steppable(const Plane& p, float limit) {
    return std::fabs(p.dx) < limit / 4;
}

}  // namespace

PixelImage PixelImage::Make(int width, int height) {
    PixelImage img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.stride = width + 2;
    img.pixels.assign(static_cast<std::size_t>(img.stride) * static_cast<std::size_t>(height + 2),
                      0);
    return img;
}

void PixelImage::RepeatEdges() {
    if (!valid()) return;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* r = Row(y);
        r[-1] = r[0];
        r[width] = r[width - 1];
    }
    std::memcpy(Row(-1) - 1, Row(0) - 1, static_cast<std::size_t>(stride) * sizeof(std::uint32_t));
    std::memcpy(Row(height) - 1, Row(height - 1) - 1,
                static_cast<std::size_t>(stride) * sizeof(std::uint32_t));
}

bool PixelImage::valid() const {
    return width > 0 && height > 0 && stride == width + 2 &&
           pixels.size() == static_cast<std::size_t>(stride) * static_cast<std::size_t>(height + 2);
}

std::uint32_t PixelRaster::Pack(Color32 c) const {
    const auto pre = [&](std::uint8_t v) {
        const std::uint32_t m = static_cast<std::uint32_t>(v) * c.a + 128u;
        return (m + (m >> 8)) >> 8;
    };
    return (static_cast<std::uint32_t>(c.a) << 24) | (pre(c.r) << layout_.r) |
           (pre(c.g) << layout_.g) | (pre(c.b) << layout_.b);
}

Color32 PixelRaster::Unpack(std::uint32_t p) const {
    return {static_cast<std::uint8_t>(p >> layout_.r), static_cast<std::uint8_t>(p >> layout_.g),
            static_cast<std::uint8_t>(p >> layout_.b), static_cast<std::uint8_t>(p >> 24)};
}

void PixelRaster::Clear(Color32 c) {
    c.a = 255;
    const std::uint32_t p = Pack(c);
    for (int y = 0; y < target_.height; ++y) {
        std::uint32_t* row = target_.pixels + static_cast<std::size_t>(y) * target_.stride;
        std::fill(row, row + target_.width, p);
    }
}

void PixelRaster::Draw(const DrawVertex* v, std::uint32_t count, const PixelImage* image) {
    if (!target_.pixels || target_.width <= 0 || target_.height <= 0) return;
    if (image && !image->valid()) return;
    AlignedQuad q;
    if (AsAlignedQuad(v, count, q) && (!image || AtOwnSize(q, *image))) {
        DrawAlignedQuad(q, image);
        return;
    }
    for (std::uint32_t i = 0; i + 2 < count; i += 3)
        DrawTriangle(v[i], v[i + 1], v[i + 2], image);
}

bool PixelRaster::AsAlignedQuad(const DrawVertex* v, std::uint32_t count, AlignedQuad& out) {
    if (count != 6) return false;
    const DrawVertex &bl = v[0], &tl = v[1], &tr = v[2], &br = v[5];
    if (!SamePoint(v[3], bl) || !SamePoint(v[4], tr)) return false;
    if (bl.position.x != tl.position.x || tr.position.x != br.position.x ||
        tl.position.y != tr.position.y || bl.position.y != br.position.y)
        return false;
    if (tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x || tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y)
        return false;
    for (int i = 1; i < 6; ++i)
        if (!SameColor(v[0].color, v[i].color)) return false;
    if (!(tl.position.x < tr.position.x) || !(tl.position.y < bl.position.y)) return false;
    if (!std::isfinite(tl.position.x) || !std::isfinite(tr.position.x) ||
        !std::isfinite(tl.position.y) || !std::isfinite(bl.position.y) || !std::isfinite(tl.uv.x) ||
        !std::isfinite(tl.uv.y) || !std::isfinite(br.uv.x) || !std::isfinite(br.uv.y))
        return false;
    out.left = tl.position.x;
    out.right = tr.position.x;
    out.top = tl.position.y;
    out.bottom = bl.position.y;
    out.uvTopLeft = tl.uv;
    out.uvBottomRight = br.uv;
    out.color = v[0].color;
    return true;
}

bool PixelRaster::AtOwnSize(const AlignedQuad& q, const PixelImage& image) {
    const float du = (q.uvBottomRight.x - q.uvTopLeft.x) * static_cast<float>(image.width);
    const float dv = (q.uvBottomRight.y - q.uvTopLeft.y) * static_cast<float>(image.height);
    return std::fabs(std::fabs(du) - (q.right - q.left)) <= 1.0f &&
           std::fabs(std::fabs(dv) - (q.bottom - q.top)) <= 1.0f;
}

PixelRect PixelRaster::Covered(const AlignedQuad& q) const {
    return {ClampToInt(std::ceil(q.left - 0.5f), 0, target_.width),
            ClampToInt(std::ceil(q.top - 0.5f), 0, target_.height),
            ClampToInt(std::ceil(q.right - 0.5f), 0, target_.width),
            ClampToInt(std::ceil(q.bottom - 0.5f), 0, target_.height)};
}

// An unrotated one-colour quad: a solid box, or a picture copied texel for pixel (it is drawn
// at its own size).
void PixelRaster::DrawAlignedQuad(const AlignedQuad& q, const PixelImage* image) {
    const std::uint32_t tint = Pack(q.color);
    if (tint == 0) return;  // nothing shows
    const PixelRect box = Covered(q);
    if (box.empty()) return;
    const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
    const float left = q.left, top = q.top;
    const int n = x1 - x0;
    auto rowOf = [&](int y) {
        return target_.pixels + static_cast<std::size_t>(y) * target_.stride + x0;
    };
    if (!image) {
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* d = rowOf(y);
            if ((tint >> 24) == 255)
                std::fill(d, d + n, tint);
            else
                BlendRow(tint, d, n);
        }
        return;
    }
    // Texel for pixel: the column under each pixel's centre, one step a pixel.
    const float su = q.uvTopLeft.x * static_cast<float>(image->width);
    const float sv = q.uvTopLeft.y * static_cast<float>(image->height);
    const float du = q.uvBottomRight.x - q.uvTopLeft.x, dv = q.uvBottomRight.y - q.uvTopLeft.y;
    const int stepX = du < 0 ? -1 : 1, stepY = dv < 0 ? -1 : 1;
    const int c0 = static_cast<int>(std::floor(
        ClampFloat(su + (static_cast<float>(x0) + 0.5f - left) * static_cast<float>(stepX),
                   -kTexelLimit, kTexelLimit)));
    const int r0 = static_cast<int>(std::floor(
        ClampFloat(sv + (static_cast<float>(y0) + 0.5f - top) * static_cast<float>(stepY),
                   -kTexelLimit, kTexelLimit)));
    // Pixels whose column falls outside the picture show its edge column.
    const int cLast = c0 + stepX * (n - 1);
    const bool inside = std::min(c0, cLast) >= -1 && std::max(c0, cLast) <= image->width;
    const bool blend = !image->opaque || (tint >> 24) != 255;
    ByTint(KindOf(tint), blend, [&]<TintKind K, bool B>() {
        for (int y = y0; y < y1; ++y) {
            const int r = std::clamp(r0 + stepY * (y - y0), 0, image->height - 1);
            const std::uint32_t* src = image->Row(r);
            std::uint32_t* d = rowOf(y);
            if (inside) {
                CopyRow<K, B>(src + c0, stepX, tint, d, n);
                continue;
            }
            for (int i = 0; i < n; ++i)
                Put<B>(d + i,
                       ApplyTint<K>(src[std::clamp(c0 + stepX * i, 0, image->width - 1)], tint));
        }
    });
}

void PixelRaster::DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                               const PixelImage* image) {
    const DrawVertex v[3] = {a, b, c};
    for (const DrawVertex& p : v)
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) ||
            !std::isfinite(p.uv.x) || !std::isfinite(p.uv.y))
            return;
    const bool oneColor = SameColor(a.color, b.color) && SameColor(a.color, c.color);
    if (oneColor && a.color.a == 0) return;
    const float det = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                      (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (!(std::fabs(det) > 1e-6f) || !std::isfinite(det)) return;  // no area

    // Top to bottom.
    const DrawVertex* top = &v[0];
    const DrawVertex* mid = &v[1];
    const DrawVertex* bot = &v[2];
    if (mid->position.y < top->position.y) std::swap(top, mid);
    if (bot->position.y < mid->position.y) std::swap(mid, bot);
    if (mid->position.y < top->position.y) std::swap(top, mid);
    const int y0 = ClampToInt(std::ceil(top->position.y - 0.5f), 0, target_.height);
    const int y1 = ClampToInt(std::ceil(bot->position.y - 0.5f), 0, target_.height);
    if (y0 >= y1) return;

    const float iw = image ? static_cast<float>(image->width) : 0.0f;
    const float ih = image ? static_cast<float>(image->height) : 0.0f;
    // Texel coordinates with the half texel taken off: texel centres at whole numbers.
    const Plane s = PlaneOf(v, a.uv.x * iw - 0.5f, b.uv.x * iw - 0.5f, c.uv.x * iw - 0.5f, det);
    const Plane t = PlaneOf(v, a.uv.y * ih - 0.5f, b.uv.y * ih - 0.5f, c.uv.y * ih - 0.5f, det);
    Plane col[4];
    if (!oneColor) {
        const auto ch = [&](int i, const DrawVertex& p) {
            const Color32 k = p.color;
            return static_cast<float>(i == 0 ? k.r : i == 1 ? k.g : i == 2 ? k.b : k.a);
        };
        for (int i = 0; i < 4; ++i)
            col[i] = PlaneOf(v, ch(i, a), ch(i, b), ch(i, c), det);
    }
    const std::uint32_t tint = Pack(a.color);
    const bool blend = !oneColor || (tint >> 24) != 255 || (image && !image->opaque);
    const TintKind kind = KindOf(tint);
    const Vector2 origin = a.position;
    const Edge longEdge(*top, *bot), upper(*top, *mid), lower(*mid, *bot);
    const bool sStep = Steppable(s, kTexelLimit), tStep = Steppable(t, kTexelLimit);

    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xLong = longEdge.XAt(yc);
        const float xShort = yc < mid->position.y ? upper.XAt(yc) : lower.XAt(yc);
        const float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
        const int x0 = ClampToInt(std::ceil(left - 0.5f), 0, target_.width);
        const int x1 = ClampToInt(std::ceil(right - 0.5f), 0, target_.width);
        if (x0 >= x1) continue;
        const int n = x1 - x0;
        const float first = static_cast<float>(x0) + 0.5f, last = static_cast<float>(x1) - 0.5f;
        std::uint32_t* d = target_.pixels + static_cast<std::size_t>(y) * target_.stride + x0;
        Row r;
        if (image) {
            FixedStep(s.At(first, yc, origin), s.dx, sStep, n, kTexelLimit, r.s, r.ds);
            FixedStep(t.At(first, yc, origin), t.dx, tStep, n, kTexelLimit, r.t, r.dt);
        }
        if (oneColor) {
            if (image) {
                ByTint(kind, blend,
                       [&]<TintKind K, bool B>() { TextureRow<K, B>(*image, r, tint, d, n); });
            } else if (!blend) {
                std::fill(d, d + n, tint);
            } else {
                BlendRow(tint, d, n);
            }
            continue;
        }
        // Colours blended across the triangle: the tint worked out per pixel.
        for (int i = 0; i < 4; ++i)
            Fixed(col[i].At(first, yc, origin), col[i].At(last, yc, origin), n, 255.0f, r.c[i],
                  r.dc[i]);
        std::int32_t s0 = r.s, t0 = r.t;
        std::int32_t k[4] = {r.c[0], r.c[1], r.c[2], r.c[3]};
        for (int i = 0; i < n; ++i) {
            const auto channel = [&](int j) {
                return static_cast<std::uint8_t>(std::clamp(k[j] >> 16, 0, 255));
            };
            const std::uint32_t pixelTint = Pack({channel(0), channel(1), channel(2), channel(3)});
            const std::uint32_t src =
                image ? Multiply(Bilinear(*image, s0, t0), pixelTint) : pixelTint;
            Put<true>(d + i, src);
            s0 = Step(s0, r.ds);
            t0 = Step(t0, r.dt);
            for (int j = 0; j < 4; ++j)
                k[j] += r.dc[j];
        }
    }
}

}  // namespace engine
