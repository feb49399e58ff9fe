#include "platform/sdl/turn_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace purrlo::sdl {

namespace {

inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    // Each pair of channels: a * (256 - f) + b * f, over 256.
    const uint32_t g = 256 - f;
    uint32_t rb = (((a & 0x00FF00FF) * g + (b & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
    uint32_t ag = ((((a >> 8) & 0x00FF00FF) * g + ((b >> 8) & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
    return rb | (ag << 8);
}

// The four texels from p (top pair) and q (bottom pair), weighted by the fractions.
inline uint32_t Bilinear(const uint32_t* p, const uint32_t* q, uint32_t fu, uint32_t fv) {
#if defined(__SSE2__)
    // Per channel in 16-bit lanes: (a * (256 - f) + b * f) >> 8 stays below 65536.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)), zero);
    const __m128i gv = _mm_set1_epi16(static_cast<short>(256 - fv)), wv = _mm_set1_epi16(static_cast<short>(fv));
    const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, gv), _mm_mullo_epi16(bottom, wv)), 8);
    const __m128i right = _mm_srli_si128(column, 8);
    const __m128i gu = _mm_set1_epi16(static_cast<short>(256 - fu)), wu = _mm_set1_epi16(static_cast<short>(fu));
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(column, gu), _mm_mullo_epi16(right, wu)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
    return Mix(Mix(p[0], p[1], fu), Mix(q[0], q[1], fu), fv);
#endif
}

inline uint32_t At(const uint8_t* src, int w, int h, int pitch, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * pitch)[x];
}

// Fixed point sample positions: 16 fractional bits, offset by kBias pixels so that
// the values stay positive and the integer part is a plain shift.
constexpr int32_t kBias = 4;
// Destination pixels looked at together for one flat colour.
constexpr int kRun = 16;

// The filtered colour at fixed-point sample position (u, v).
inline uint32_t Sample(const uint8_t* src, int w, int h, int pitch, int32_t u, int32_t v) {
    const int iu = (u >> 16) - kBias, iv = (v >> 16) - kBias;
    const uint32_t fu = (static_cast<uint32_t>(u) >> 8) & 0xFF, fv = (static_cast<uint32_t>(v) >> 8) & 0xFF;
    uint32_t p00, p01, p10, p11;
    const uint32_t* p = nullptr;
    const uint32_t* q = nullptr;
    if (iu >= 0 && iv >= 0 && iu + 1 < w && iv + 1 < h) {
        p = reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(iv) * pitch) + iu;
        q = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(p) + pitch);
        p00 = p[0], p01 = p[1], p10 = q[0], p11 = q[1];
    } else {
        p00 = At(src, w, h, pitch, iu, iv), p01 = At(src, w, h, pitch, iu + 1, iv);
        p10 = At(src, w, h, pitch, iu, iv + 1), p11 = At(src, w, h, pitch, iu + 1, iv + 1);
    }
    // Cartoon art is mostly flat colour and clear space: nothing to blend there.
    if (p00 == p01 && p10 == p11 && p00 == p10) return p00;
    if (p00 == p01 && p10 == p11) return Mix(p00, p10, fv);
    if (p00 == p10 && p01 == p11) return Mix(p00, p01, fu);
    if (p) return Bilinear(p, q, fu, fv);
    return Mix(Mix(p00, p01, fu), Mix(p10, p11, fu), fv);
}

// Where the texels read by the samples from (u0, v0) to (u1, v1) (a straight run) lie:
// [i0, i1 + 1] x [j0, j1 + 1]; false when that is not all inside the w x h source.
struct RunBox {
    int i0, i1, j0, j1;
};
inline bool Inside(int w, int h, int32_t u0, int32_t v0, int32_t u1, int32_t v1, RunBox& b) {
    const int ia = (u0 >> 16) - kBias, ib = (u1 >> 16) - kBias, ja = (v0 >> 16) - kBias, jb = (v1 >> 16) - kBias;
    b = {std::min(ia, ib), std::max(ia, ib), std::min(ja, jb), std::max(ja, jb)};
    return b.i0 >= 0 && b.j0 >= 0 && b.i1 + 1 < w && b.j1 + 1 < h;
}

// True when every texel of the box is the same (every pixel of it but the last column
// and row has its flat bit). Boxes wider than 56 columns are not looked at.
inline bool Flat(const uint8_t* flat, int stride, const RunBox& b) {
    const int n = b.i1 - b.i0 + 1;
    if (n > 56) return false;
    const uint64_t all = (uint64_t{1} << n) - 1;
    const uint8_t* at = flat + static_cast<std::ptrdiff_t>(b.j0) * stride + (b.i0 >> 3);
    for (int j = b.j0; j <= b.j1; ++j, at += stride) {
        uint64_t bits;
        std::memcpy(&bits, at, sizeof bits);
        if (((bits >> (b.i0 & 7)) & all) != all) return false;
    }
    return true;
}

#if defined(__SSE2__)
// The four texels of a sample blended down its columns: each channel of the top pair
// plus (bottom - top) * fv / 256 rounded down, which is what Bilinear computes.
inline __m128i Columns(const uint8_t* src, int pitch, int32_t u, int32_t v) {
    const auto* p = src + static_cast<std::ptrdiff_t>((v >> 16) - kBias) * pitch + 4 * ((u >> 16) - kBias);
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)), zero);
    const __m128i fv = _mm_set1_epi16(static_cast<short>(((static_cast<uint32_t>(v) >> 8) & 0xFF) << 7));
    return _mm_add_epi16(top, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(bottom, top), 1), fv));
}
#endif

// Pixels [x, end) of a row whose samples read texels inside the source, each blended
// from its four texels with no test (the blend gives what the tests in Sample give);
// with SSE2 two pixels at a time.
inline void BlendInside(const uint8_t* src, [[maybe_unused]] int w, [[maybe_unused]] int h, int pitch, uint32_t* row,
                        int& x, int end, int32_t& u, int32_t& v, int32_t du, int32_t dv) {
#if defined(__SSE2__)
    for (; x + 1 < end; x += 2, u += 2 * du, v += 2 * dv) {
        const __m128i a = Columns(src, pitch, u, v), b = Columns(src, pitch, u + du, v + dv);
        const __m128i left = _mm_unpacklo_epi64(a, b), right = _mm_unpackhi_epi64(a, b);
        const __m128i fu = _mm_unpacklo_epi64(
            _mm_set1_epi16(static_cast<short>(((static_cast<uint32_t>(u) >> 8) & 0xFF) << 7)),
            _mm_set1_epi16(static_cast<short>(((static_cast<uint32_t>(u + du) >> 8) & 0xFF) << 7)));
        const __m128i mixed = _mm_add_epi16(left, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(right, left), 1), fu));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(mixed, mixed));
    }
#endif
    for (; x < end; ++x, u += du, v += dv) row[x] = Sample(src, w, h, pitch, u, v);
}

// The destination pixels of a row whose sample point comes within a pixel of the inked
// part of the source: [x0, x1). `p` runs from `p0` by `dp` a pixel and must stay in
// (first - 1, end).
void Clip(double p0, double dp, int first, int end, int& x0, int& x1) {
    const double lo = first - 1, hi = end;
    if (std::fabs(dp) < 1e-12) {
        if (!(p0 > lo && p0 < hi)) x1 = x0;
        return;
    }
    double a = (lo - p0) / dp, b = (hi - p0) / dp;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, static_cast<int>(std::floor(a)) + 1);
    x1 = std::min(x1, static_cast<int>(std::ceil(b)));
}

}  // namespace

void TurnPixels(const uint32_t* srcPixels, int w, int h, int srcPitch, uint32_t* dstPixels, int dw, int dh,
                int dstPitch, const PixelMap& m) {
    const auto* src = reinterpret_cast<const uint8_t*>(srcPixels);
    auto* dst = reinterpret_cast<uint8_t*>(dstPixels);
    constexpr double kOne = 65536;
    // Texel centres are at half pixels: sample (u, v) reads texels around (u - .5, v - .5).
    const int32_t dux = static_cast<int32_t>(std::lround(m.dux * kOne)), dvx = static_cast<int32_t>(std::lround(m.dvx * kOne));
    const int stride = FlatStride(w);
    for (int y = 0; y < dh; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch);
        const double ru = m.u0 + (y + 0.5) * m.duy + 0.5 * m.dux - 0.5;
        const double rv = m.v0 + (y + 0.5) * m.dvy + 0.5 * m.dvx - 0.5;
        int x0 = 0, x1 = dw;
        const bool inked = m.inkX1 > m.inkX0 && m.inkY1 > m.inkY0;
        Clip(ru, m.dux, inked ? m.inkX0 : 0, inked ? m.inkX1 : w, x0, x1);
        Clip(rv, m.dvx, inked ? m.inkY0 : 0, inked ? m.inkY1 : h, x0, x1);
        if (x1 <= x0) {
            std::memset(row, 0, static_cast<size_t>(dw) * 4);
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(x0) * 4);
        std::memset(row + x1, 0, static_cast<size_t>(dw - x1) * 4);
        int32_t u = static_cast<int32_t>(std::lround((ru + x0 * m.dux + kBias) * kOne));
        int32_t v = static_cast<int32_t>(std::lround((rv + x0 * m.dvx + kBias) * kOne));
        for (int x = x0; x < x1;) {
            const int n = std::min(kRun, x1 - x);
            RunBox box;
            if (m.flat && Inside(w, h, u, v, u + (n - 1) * dux, v + (n - 1) * dvx, box)) {
                if (Flat(m.flat, stride, box)) {
                    const auto* texel = reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(box.j0) * srcPitch);
                    std::fill_n(row + x, n, texel[box.i0]);
                    x += n, u += n * dux, v += n * dvx;
                } else {
                    BlendInside(src, w, h, srcPitch, row, x, x + n, u, v, dux, dvx);
                }
                continue;
            }
            for (const int end = x + n; x < end; ++x, u += dux, v += dvx) row[x] = Sample(src, w, h, srcPitch, u, v);
        }
    }
}

int FlatStride(int w) { return (w + 7) / 8 + 8; }  // room for a 64-bit read at any pixel

void FlatAreas(const uint32_t* srcPixels, int w, int h, int pitch, std::vector<uint8_t>& bits) {
    const int stride = FlatStride(w);
    bits.assign(static_cast<size_t>(stride) * h, 0);
    const auto* src = reinterpret_cast<const uint8_t*>(srcPixels);
    for (int y = 0; y + 1 < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * pitch);
        const auto* below = reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(y + 1) * pitch);
        uint8_t* out = bits.data() + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x + 1 < w; ++x)
            if (row[x] == row[x + 1] && row[x] == below[x] && row[x] == below[x + 1]) out[x >> 3] |= static_cast<uint8_t>(1u << (x & 7));
    }
}

void InkBounds(const uint32_t* src, int w, int h, int pitch, int& x0, int& y0, int& x1, int& y1) {
    x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + static_cast<std::ptrdiff_t>(y) * pitch);
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y), y1 = y + 1;
    }
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
}

}  // namespace purrlo::sdl
