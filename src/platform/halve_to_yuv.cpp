/*
 * Converts BGRA pictures to planar YUV with one U and one V sample per 2x2 output pixels, at full
 * size, at half size, or at a chosen size through YuvScaler, which weighs rows, then columns, into
 * two BGRA rows and hands those to the full-size converter. The converters walk two output rows at
 * a time in steps of sixteen, eight and then two pixels, each narrower step starting at the x
 * where the wider one stopped. Vector and plain forms do the same integer arithmetic, so a
 * coefficient, rounding term or shift has to change in all of them together for their bytes to
 * stay equal. Only whole 2x2 groups are written: an odd last output row or column is left
 * untouched.
 */
#include "platform/halve_to_yuv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace purrlo {

namespace {

// The 4x4 block whose top-left input pixel is column 2x of the rows `r`, giving the
// luma of output pixels x, x+1 of rows y0 and y1 and one colour sample.
inline void Block(const uint8_t* const r[4], int x, uint8_t* y0, uint8_t* y1, uint8_t* u, uint8_t* v) {
    // Colour is summed over all sixteen input pixels and divided once at the end, so it does not
    // pick up the rounding of the four luma results.
    int sb = 0, sg = 0, sr = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const uint8_t* a = r[2 * dy] + (2 * (x + dx)) * 4;
            const uint8_t* b = r[2 * dy + 1] + (2 * (x + dx)) * 4;
            // Sums of four bytes, 0 to 1020, not averages: the shift by 10 below is 8 bits for the
            // coefficients and 2 for the four pixels. White gives 220 * 1020 = 224400, plus 512,
            // shifted to 219, plus 16 = 235; black gives 16.
            const int B = a[0] + a[4] + b[0] + b[4], G = a[1] + a[5] + b[1] + b[5], R = a[2] + a[6] + b[2] + b[6];
            (dy ? y1 : y0)[x + dx] = static_cast<uint8_t>(((66 * R + 129 * G + 25 * B + 512) >> 10) + 16);
            sb += B, sg += G, sr += R;
        }
    // The coefficients add up to 0, so any grey gives exactly 128. The shift by 12 is 8 bits for
    // the coefficients and 4 for sixteen pixels. Pure blue has sb = 4080: 456960 + 2048 shifts to
    // 112, giving 240; pure yellow shifts to -112, giving 16. The result therefore fits a byte
    // without clamping.
    u[x / 2] = static_cast<uint8_t>(((-38 * sr - 74 * sg + 112 * sb + 2048) >> 12) + 128);
    v[x / 2] = static_cast<uint8_t>(((112 * sr - 94 * sg - 18 * sb + 2048) >> 12) + 128);
}

// Row pointers for one pass over output rows y and y + 1: four input rows from 2y on, two luma
// rows and one row each of U and V. y must be even, as the colour row is y / 2. The ptrdiff_t
// casts keep row times pitch from overflowing int in a large picture.
struct Rows {
    const uint8_t* r[4];
    uint8_t *y0, *y1, *u, *v;
    Rows(const uint8_t* src, int pitch, int y, uint8_t* const planes[3], const int lines[3]) {
        for (int k = 0; k < 4; ++k) r[k] = src + static_cast<ptrdiff_t>(2 * y + k) * pitch;
        y0 = planes[0] + static_cast<ptrdiff_t>(y) * lines[0];
        y1 = y0 + lines[0];
        u = planes[1] + static_cast<ptrdiff_t>(y / 2) * lines[1];
        v = planes[2] + static_cast<ptrdiff_t>(y / 2) * lines[2];
    }
};

#if defined(__SSE2__)

// The BGRA sums of two output pixels (16-bit lanes): 4 input pixels of rows a and b.
inline __m128i PairSums(const uint8_t* a, const uint8_t* b) {
    // Bytes are widened to 16 bits before adding, as a sum reaches 1020. `lo` holds pixels 0, 1
    // and `hi` pixels 2, 3; the 64-bit unpacks regroup them as [0, 2] and [1, 3], so the last add
    // joins neighbours into [0+1, 2+3].
    const __m128i z = _mm_setzero_si128();
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(pa, z), _mm_unpacklo_epi8(pb, z));
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(pa, z), _mm_unpackhi_epi8(pb, z));
    return _mm_add_epi16(_mm_unpacklo_epi64(lo, hi), _mm_unpackhi_epi64(lo, hi));
}

// [a0+a1, a2+a3, b0+b1, b2+b3] of 32-bit lanes.
inline __m128i PairAdd(__m128i a, __m128i b) {
    // A multiply-add leaves each pixel as two lanes, B and G in one, R and A in the other; this
    // joins them into one sum per pixel and keeps pixel order. Applied once more to such sums, it
    // joins neighbouring pixels, as the colour code needs.
    const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
    const __m128i even = _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm_add_epi32(even, odd);
}

// Eight output pixels of two rows and their four colour samples.
inline void EightBlocks(const Rows& w, int x) {
    // Weights follow the byte order B, G, R, A. Alpha has weight 0 because its content may be
    // anything.
    const __m128i kY = _mm_setr_epi16(25, 129, 66, 0, 25, 129, 66, 0);
    const __m128i kU = _mm_setr_epi16(112, -74, -38, 0, 112, -74, -38, 0);
    const __m128i kV = _mm_setr_epi16(-18, -94, 112, 0, -18, -94, 112, 0);
    __m128i top[4], bottom[4];
    for (int k = 0; k < 4; ++k) {
        // Byte offset in the input rows: output pixel x starts at input pixel 2x, and each k
        // covers four input pixels, so one call reads 16 input pixels (64 bytes) from each of the
        // four rows.
        const int at = (2 * x + 4 * k) * 4;
        top[k] = PairSums(w.r[0] + at, w.r[1] + at);
        bottom[k] = PairSums(w.r[2] + at, w.r[3] + at);
    }
    const __m128i yRound = _mm_set1_epi32(512), y16 = _mm_set1_epi32(16);
    auto luma = [&](const __m128i* s, uint8_t* out) {
        __m128i a = PairAdd(_mm_madd_epi16(s[0], kY), _mm_madd_epi16(s[1], kY));
        __m128i b = PairAdd(_mm_madd_epi16(s[2], kY), _mm_madd_epi16(s[3], kY));
        a = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(a, yRound), 10), y16);
        b = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(b, yRound), 10), y16);
        // Both packs saturate, but the values already lie in 16 to 235, so the bytes equal those
        // of the plain cast in Block.
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    };
    luma(top, w.y0 + x);
    luma(bottom, w.y1 + x);
    __m128i block[4];
    // Still 16-bit lanes: eight input pixels per lane make at most 2040, well within the signed
    // range that the multiply-add expects.
    for (int k = 0; k < 4; ++k) block[k] = _mm_add_epi16(top[k], bottom[k]);
    const __m128i cRound = _mm_set1_epi32(2048), c128 = _mm_set1_epi32(128);
    auto chroma = [&](__m128i coef, uint8_t* out) {
        const __m128i lo = PairAdd(_mm_madd_epi16(block[0], coef), _mm_madd_epi16(block[1], coef));
        const __m128i hi = PairAdd(_mm_madd_epi16(block[2], coef), _mm_madd_epi16(block[3], coef));
        // `lo` and `hi` hold one value per output pixel, 0..3 and 4..7; this third pair add makes
        // [0+1, 2+3, 4+5, 6+7], one value per colour sample.
        __m128i c = PairAdd(lo, hi);
        c = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(c, cRound), 12), c128);
        const __m128i packed = _mm_packs_epi32(c, c);
        const int four = _mm_cvtsi128_si32(_mm_packus_epi16(packed, packed));
        // Exactly four bytes are written, so the store does not run past the samples that belong
        // to these eight pixels; memcpy also needs no alignment of `out`.
        std::memcpy(out, &four, 4);
    };
    chroma(kU, w.u + x / 2);
    chroma(kV, w.v + x / 2);
}

#if defined(__x86_64__) || defined(__i386__)
// Also switches on the other AVX2 parts further down. It is defined only inside the SSE2 branch,
// so wherever it is set the eight-pixel steps exist to take over the remainder.
#define PURRLO_HALVE_AVX2 1

// The same for sixteen output pixels, with AVX2 where the processor has it (checked at
// run time). Each 128-bit half of a register works on every other pair of pixels, so
// the halves are interleaved back before storing.
__attribute__((target("avx2"))) inline __m256i PairSums256(const uint8_t* a, const uint8_t* b) {
    const __m256i z = _mm256_setzero_si256();
    const __m256i pa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i pb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    // Unpacks stay within each 128-bit half: input pixels 0..3 end up as output pixels 0, 1 in the
    // low half, and 4..7 as 2, 3 in the high half, so the four sums are in order here.
    const __m256i lo = _mm256_add_epi16(_mm256_unpacklo_epi8(pa, z), _mm256_unpacklo_epi8(pb, z));
    const __m256i hi = _mm256_add_epi16(_mm256_unpackhi_epi8(pa, z), _mm256_unpackhi_epi8(pb, z));
    return _mm256_add_epi16(_mm256_unpacklo_epi64(lo, hi), _mm256_unpackhi_epi64(lo, hi));
}

// PairAdd on each half separately. With a = [0 1 | 2 3] and b = [4 5 | 6 7] pixels, the result is
// [0 1 4 5 | 2 3 6 7], no longer in order; callers have to undo this.
__attribute__((target("avx2"))) inline __m256i PairAdd256(__m256i a, __m256i b) {
    const __m256 fa = _mm256_castsi256_ps(a), fb = _mm256_castsi256_ps(b);
    const __m256i even = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i odd = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm256_add_epi32(even, odd);
}

// Luma of sixteen output pixels of a row; each sum holds [0 1 4 5 | 2 3 6 7] of its
// eight after the pair adds, put back in order through the halves.
__attribute__((target("avx2"))) inline void Luma256(const __m256i* s, uint8_t* out) {
    const __m256i kY = _mm256_setr_epi16(25, 129, 66, 0, 25, 129, 66, 0, 25, 129, 66, 0, 25, 129, 66, 0);
    const __m256i round = _mm256_set1_epi32(512), y16 = _mm256_set1_epi32(16);
    __m256i a = PairAdd256(_mm256_madd_epi16(s[0], kY), _mm256_madd_epi16(s[1], kY));
    __m256i b = PairAdd256(_mm256_madd_epi16(s[2], kY), _mm256_madd_epi16(s[3], kY));
    a = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(a, round), 10), y16);
    b = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(b, round), 10), y16);
    const __m128i al = _mm256_castsi256_si128(a), ah = _mm256_extracti128_si256(a, 1);
    const __m128i bl = _mm256_castsi256_si128(b), bh = _mm256_extracti128_si256(b, 1);
    // From al = [0 1 4 5] and ah = [2 3 6 7], the low 64-bit parts give 0..3 and the high ones
    // 4..7, so the pack yields words 0..7 in order.
    const __m128i first = _mm_packs_epi32(_mm_unpacklo_epi64(al, ah), _mm_unpackhi_epi64(al, ah));
    const __m128i second = _mm_packs_epi32(_mm_unpacklo_epi64(bl, bh), _mm_unpackhi_epi64(bl, bh));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
}

// Eight colour samples from the four blocks' sums; they come out as [0 2 4 6 | 1 3 5 7].
__attribute__((target("avx2"))) inline void Chroma256(const __m256i* block, const __m256i& coef, uint8_t* out) {
    const __m256i round = _mm256_set1_epi32(2048), c128 = _mm256_set1_epi32(128);
    const __m256i lo = PairAdd256(_mm256_madd_epi16(block[0], coef), _mm256_madd_epi16(block[1], coef));
    const __m256i hi = PairAdd256(_mm256_madd_epi16(block[2], coef), _mm256_madd_epi16(block[3], coef));
    // The pair adds give lo = [0 1 4 5 | 2 3 6 7] and hi = [8 9 12 13 | 10 11 14 15] in output
    // pixels. Joining neighbours puts pixels 0+1, 4+5, 8+9, 12+13 in the low half: samples 0, 2,
    // 4, 6. The 32-bit unpacks below then interleave the halves to 0..7.
    __m256i c = PairAdd256(lo, hi);
    c = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(c, round), 12), c128);
    const __m128i even = _mm256_castsi256_si128(c), odd = _mm256_extracti128_si256(c, 1);
    const __m128i words = _mm_packs_epi32(_mm_unpacklo_epi32(even, odd), _mm_unpackhi_epi32(even, odd));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
}

// Call only when HasAvx2() is true: the target attribute lets the compiler use AVX2 here whatever
// the build's own settings, and a processor without it would stop on an illegal instruction. x
// must be even and x + 16 within the output width, since 32 input pixels are read from each of
// four rows.
__attribute__((target("avx2"))) void SixteenBlocks(const Rows& w, int x) {
    // top[k], bottom[k]: output pixels 4k..4k+3 of the two rows, in order across the halves.
    __m256i top[4], bottom[4], block[4];
    for (int k = 0; k < 4; ++k) {
        const int at = (2 * x + 8 * k) * 4;
        top[k] = PairSums256(w.r[0] + at, w.r[1] + at);
        bottom[k] = PairSums256(w.r[2] + at, w.r[3] + at);
        block[k] = _mm256_add_epi16(top[k], bottom[k]);
    }
    Luma256(top, w.y0 + x);
    Luma256(bottom, w.y1 + x);
    const __m256i kU = _mm256_setr_epi16(112, -74, -38, 0, 112, -74, -38, 0, 112, -74, -38, 0, 112, -74, -38, 0);
    const __m256i kV = _mm256_setr_epi16(-18, -94, 112, 0, -18, -94, 112, 0, -18, -94, 112, 0, -18, -94, 112, 0);
    Chroma256(block, kU, w.u + x / 2);
    Chroma256(block, kV, w.v + x / 2);
}

bool HasAvx2() {
    // The processor is asked once; later calls read the stored answer, which keeps this cheap
    // enough to call inside YuvScaler::Run's row loop.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

#endif

// One 2x2 block of ToYuv: pixels x, x+1 of rows a (luma row ya) and b (yb).
inline void Block1(const uint8_t* a, const uint8_t* b, int x, uint8_t* ya, uint8_t* yb, uint8_t* u, uint8_t* v) {
    // Same formulas as Block without the halving: a luma value comes from one pixel, so its shift
    // is 8, and a colour sample from four, so its shift is 10. The rounding terms are half the
    // divisor, 128 and 512.
    int sb = 0, sg = 0, sr = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const uint8_t* p = (dy ? b : a) + (x + dx) * 4;
            (dy ? yb : ya)[x + dx] = static_cast<uint8_t>(((66 * p[2] + 129 * p[1] + 25 * p[0] + 128) >> 8) + 16);
            sb += p[0], sg += p[1], sr += p[2];
        }
    u[x / 2] = static_cast<uint8_t>(((-38 * sr - 74 * sg + 112 * sb + 512) >> 10) + 128);
    v[x / 2] = static_cast<uint8_t>(((112 * sr - 94 * sg - 18 * sb + 512) >> 10) + 128);
}

#if defined(__SSE2__)
// Luma of the four pixels of `px` (BGRA bytes).
inline __m128i Luma4(__m128i px) {
    const __m128i z = _mm_setzero_si128();
    const __m128i kY = _mm_setr_epi16(25, 129, 66, 0, 25, 129, 66, 0);
    // The low unpack carries pixels 0, 1 and the high one 2, 3, so the pair add returns the four
    // lumas in order.
    __m128i y = PairAdd(_mm_madd_epi16(_mm_unpacklo_epi8(px, z), kY), _mm_madd_epi16(_mm_unpackhi_epi8(px, z), kY));
    return _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(y, _mm_set1_epi32(128)), 8), _mm_set1_epi32(16));
}

// Eight pixels of two rows and their four colour samples.
inline void EightPixels(const uint8_t* a, const uint8_t* b, int x, uint8_t* ya, uint8_t* yb, uint8_t* u, uint8_t* v) {
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x * 4));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x * 4 + 16));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x * 4));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x * 4 + 16));
    const __m128i z = _mm_setzero_si128();
    _mm_storel_epi64(reinterpret_cast<__m128i*>(ya + x), _mm_packus_epi16(_mm_packs_epi32(Luma4(a0), Luma4(a1)), z));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(yb + x), _mm_packus_epi16(_mm_packs_epi32(Luma4(b0), Luma4(b1)), z));
    // At full size a colour sample covers 2x2 input pixels, which is just what PairSums adds up:
    // s0 holds samples 0, 1 and s1 samples 2, 3.
    const __m128i s0 = PairSums(a + x * 4, b + x * 4), s1 = PairSums(a + x * 4 + 16, b + x * 4 + 16);
    auto chroma = [&](__m128i coef, uint8_t* out) {
        __m128i c = PairAdd(_mm_madd_epi16(s0, coef), _mm_madd_epi16(s1, coef));
        c = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(c, _mm_set1_epi32(512)), 10), _mm_set1_epi32(128));
        const __m128i packed = _mm_packs_epi32(c, c);
        const int four = _mm_cvtsi128_si32(_mm_packus_epi16(packed, packed));
        std::memcpy(out, &four, 4);
    };
    chroma(_mm_setr_epi16(112, -74, -38, 0, 112, -74, -38, 0), u + x / 2);
    chroma(_mm_setr_epi16(-18, -94, 112, 0, -18, -94, 112, 0), v + x / 2);
}
#endif

#if defined(PURRLO_HALVE_AVX2)
// Luma of the eight pixels of `px` (BGRA bytes), in order.
__attribute__((target("avx2"))) inline __m256i Luma8(__m256i px) {
    const __m256i z = _mm256_setzero_si256();
    const __m256i kY = _mm256_setr_epi16(25, 129, 66, 0, 25, 129, 66, 0, 25, 129, 66, 0, 25, 129, 66, 0);
    // The unpacks give pixels [0 1 | 4 5] and [2 3 | 6 7]; the pair add within each half then
    // yields [0 1 2 3 | 4 5 6 7], so nothing has to be reordered here.
    const __m256i y = PairAdd256(_mm256_madd_epi16(_mm256_unpacklo_epi8(px, z), kY),
                                 _mm256_madd_epi16(_mm256_unpackhi_epi8(px, z), kY));
    return _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(y, _mm256_set1_epi32(128)), 8), _mm256_set1_epi32(16));
}

__attribute__((target("avx2"))) inline void Luma16(const uint8_t* row, uint8_t* out) {
    const __m256i a = Luma8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row)));
    const __m256i b = Luma8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 32)));
    // The pack works per half and leaves pixels [0-3, 8-11 | 4-7, 12-15]; swapping the two middle
    // quarters restores 0..15.
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), _MM_SHUFFLE(3, 1, 2, 0));
    // Packing `words` with itself repeats each group of eight bytes, giving [0-7, 0-7 | 8-15,
    // 8-15]; the permute brings both groups together in the low half, the only part stored.
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
}

// Eight colour samples from the blocks' sums, which give them as [0 1 4 5 | 2 3 6 7].
__attribute__((target("avx2"))) inline void Chroma8(__m256i s0, __m256i s1, __m256i coef, uint8_t* out) {
    __m256i c = PairAdd256(_mm256_madd_epi16(s0, coef), _mm256_madd_epi16(s1, coef));
    c = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(c, _mm256_set1_epi32(512)), 10), _mm256_set1_epi32(128));
    // After both packs the low half begins with bytes 0 1 4 5 and the high half with 2 3 6 7.
    // Interleaving them as 16-bit units, two samples at a time, gives 0..7.
    const __m256i packed = _mm256_packs_epi32(c, c);
    const __m256i bytes = _mm256_packus_epi16(packed, packed);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                     _mm_unpacklo_epi16(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
}

// Sixteen pixels of two rows and their eight colour samples, with AVX2.
__attribute__((target("avx2"))) void SixteenPixels(const uint8_t* a, const uint8_t* b, int x, uint8_t* ya, uint8_t* yb,
                                                   uint8_t* u, uint8_t* v) {
    Luma16(a + x * 4, ya + x);
    Luma16(b + x * 4, yb + x);
    // The sums of blocks [0 1 | 2 3] and [4 5 | 6 7].
    const __m256i s0 = PairSums256(a + x * 4, b + x * 4), s1 = PairSums256(a + x * 4 + 32, b + x * 4 + 32);
    Chroma8(s0, s1, _mm256_setr_epi16(112, -74, -38, 0, 112, -74, -38, 0, 112, -74, -38, 0, 112, -74, -38, 0), u + x / 2);
    Chroma8(s0, s1, _mm256_setr_epi16(-18, -94, 112, 0, -18, -94, 112, 0, -18, -94, 112, 0, -18, -94, 112, 0), v + x / 2);
}
#endif

// Shared body of ToYuv and ToYuvPlain. With kVector false the wide steps are skipped and Block1
// does the whole row.
template <bool kVector>
void ToYuvRows(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]) {
#if defined(PURRLO_HALVE_AVX2)
    const bool avx2 = kVector && HasAvx2();
#endif
    // Rows go in pairs because both feed one colour row, y / 2. With h = 5 the pairs are 0, 1 and
    // 2, 3, and output row 4 is not written.
    for (int y = 0; y + 1 < h; y += 2) {
        const uint8_t* a = src + static_cast<ptrdiff_t>(y) * pitch;
        const uint8_t* b = a + pitch;
        uint8_t* ya = planes[0] + static_cast<ptrdiff_t>(y) * lines[0];
        uint8_t* yb = ya + lines[0];
        uint8_t* u = planes[1] + static_cast<ptrdiff_t>(y / 2) * lines[1];
        uint8_t* v = planes[2] + static_cast<ptrdiff_t>(y / 2) * lines[2];
        // x carries over from step to step and stays even, so x / 2 is the right colour sample in
        // each. For w = 27 with AVX2: one step of sixteen, one of eight, one Block1 at x = 24;
        // column 26 is not written.
        int x = 0;
#if defined(PURRLO_HALVE_AVX2)
        if (kVector && avx2)
            for (; x + 16 <= w; x += 16) SixteenPixels(a, b, x, ya, yb, u, v);
#endif
#if defined(__SSE2__)
        if (kVector)
            for (; x + 8 <= w; x += 8) EightPixels(a, b, x, ya, yb, u, v);
#endif
        for (; x + 1 < w; x += 2) Block1(a, b, x, ya, yb, u, v);
    }
}

}  // namespace

// `planes` and `lines` are in the order Y, U, V, with `lines` the bytes from one row to the next.
// Source and planes need no alignment, since the loads and stores are the unaligned kinds.
void ToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]) {
    ToYuvRows<true>(src, pitch, w, h, planes, lines);
}

// Gives the same bytes as ToYuv pixel by pixel, which makes it a reference for the vector steps.
void ToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]) {
    ToYuvRows<false>(src, pitch, w, h, planes, lines);
}

// w and h are input sizes. Output goes in 2x2 groups, so input counts in blocks of 4x4: w = 1366
// gives ow = 683, the last block starts at output x = 680, and input columns 1364 and 1365 are not
// used.
void HalveToYuvPlain(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]) {
    const int ow = w / 2, oh = h / 2;
    for (int y = 0; y + 1 < oh; y += 2) {
        Rows rows(src, pitch, y, planes, lines);
        for (int x = 0; x + 1 < ow; x += 2) Block(rows.r, x, rows.y0, rows.y1, rows.u, rows.v);
    }
}

// Same contract and same bytes as HalveToYuvPlain, which does all the work in a build without
// SSE2.
void HalveToYuv(const uint8_t* src, int pitch, int w, int h, uint8_t* const planes[3], const int lines[3]) {
#if defined(__SSE2__)
    const int ow = w / 2, oh = h / 2;
#if defined(PURRLO_HALVE_AVX2)
    const bool avx2 = HasAvx2();
#endif
    for (int y = 0; y + 1 < oh; y += 2) {
        Rows rows(src, pitch, y, planes, lines);
        int x = 0;
#if defined(PURRLO_HALVE_AVX2)
        if (avx2)
            for (; x + 16 <= ow; x += 16) SixteenBlocks(rows, x);
#endif
        for (; x + 8 <= ow; x += 8) EightBlocks(rows, x);
        for (; x + 1 < ow; x += 2) Block(rows.r, x, rows.y0, rows.y1, rows.u, rows.v);
    }
#else
    HalveToYuvPlain(src, pitch, w, h, planes, lines);
#endif
}

#if defined(PURRLO_HALVE_AVX2)
namespace {

// The fitting's two passes with AVX2 (see YuvScaler::Run); each goes as far as it can
// and returns where the rest starts.
__attribute__((target("avx2"))) int WeighRows256(const uint8_t* const* in, const int* w, int used, int n, uint16_t* col) {
    // Room for eight weights, so `used` must not exceed 8; YuvScaler::Run checks this before
    // calling.
    __m256i wt[8];
    for (int t = 0; t < used; ++t) wt[t] = _mm256_set1_epi16(static_cast<short>(w[t]));
    const __m256i one = _mm256_set1_epi16(1);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i lo = _mm256_setzero_si256(), hi = lo;
        for (int t = 0; t < used; ++t) {
            const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in[t] + i)));
            const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in[t] + i + 16)));
            // 16-bit lanes suffice because the row weights are not negative and sum to at most
            // 256: the total is at most 255 * 256 = 65280. That needs the unsigned reading, hence
            // the logical shift below; after halving, the largest value is 32640, which fits a
            // signed lane.
            lo = _mm256_add_epi16(lo, _mm256_mullo_epi16(a, wt[t]));
            hi = _mm256_add_epi16(hi, _mm256_mullo_epi16(b, wt[t]));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + i), _mm256_srli_epi16(_mm256_add_epi16(lo, one), 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + i + 16), _mm256_srli_epi16(_mm256_add_epi16(hi, one), 1));
    }
    return i;
}

// Each pixel's four taps are one load: taps 0, 1 in the low half, 2, 3 in the high one.
__attribute__((target("avx2"))) inline __m256i Taps256(const uint16_t* col, const int16_t* pairs) {
    // One load is four pixels of four channels. The unpacks put tap 0 beside tap 1 (and 2 beside
    // 3) channel by channel, so the multiply-add gives w0 * t0 + w1 * t1 for each of B, G, R, A,
    // and the same for w2, w3 in the high half.
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(col));
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs));
    return _mm256_madd_epi16(_mm256_unpacklo_epi16(v, _mm256_unpackhi_epi64(v, v)), w);
}

// Needs exactly four taps per output pixel, with `at` and `pairs` laid out as the YuvScaler
// constructor makes them. It stops before an odd last pixel, which the caller finishes.
__attribute__((target("avx2"))) int WeighColumns256(const uint16_t* col, const int* at, const int16_t* pairs, int dw, uint8_t* out) {
    const __m256i round = _mm256_set1_epi32(1 << 14);
    int x = 0;
    for (; x + 2 <= dw; x += 2) {
        const __m256i a = Taps256(col + at[x], pairs + 16 * x), b = Taps256(col + at[x + 1], pairs + 16 * x + 16);
        // Each of a and b holds one output pixel, split into taps 0, 1 and taps 2, 3. The permutes
        // line up the low halves and the high halves, so the add leaves pixel x in the low half
        // and x + 1 in the high one.
        __m256i sum = _mm256_add_epi32(_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(a, b, 0x31));
        sum = _mm256_srai_epi32(_mm256_add_epi32(sum, round), 15);
        const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(words, words));
    }
    return x;
}

}  // namespace
#endif

// Builds the weights of a triangular filter that fits `from` input positions to `to` output
// positions. Output i reads `taps` inputs from first[i] on; shorter runs are filled with zeros on
// the right, so first[i] + taps may pass the end of the input, but only with zero weights. `from`
// must be at least 1 for the clamp to have a valid range.
YuvScaler::Taps YuvScaler::Make(int from, int to, int atLeast) {
    Taps t;
    // When shrinking, the triangle widens with the ratio so that each input counts; when enlarging
    // it stays at 1, which is linear interpolation between two neighbours.
    const double r = static_cast<double>(from) / to, half = std::max(r, 1.0);
    std::vector<std::vector<double>> each(to);
    t.first.assign(to, 0);
    int span = atLeast;
    for (int i = 0; i < to; ++i) {
        // Centre of output i in input positions, matching pixel centres rather than corners. For
        // from = 4, to = 2, i = 0: c = 0.5 and half = 2, so j runs from -1 to 2 with weights 0.25,
        // 0.75, 0.75, 0.25. The first folds onto input 0, giving 1, 0.75, 0.25, or 128, 96, 32 in
        // 256ths.
        const double c = (i + 0.5) * r - 0.5;
        std::vector<double> w(from, 0.0);
        double total = 0;
        for (int j = static_cast<int>(std::floor(c - half)) + 1; j < c + half; ++j) {
            const double k = 1.0 - std::abs(j - c) / half;
            if (k <= 0) continue;
            w[std::clamp(j, 0, from - 1)] += k;  // past the edge counts as the edge
            total += k;
        }
        int lo = from, hi = -1;
        for (int j = 0; j < from; ++j)
            if (w[j] > 0) lo = std::min(lo, j), hi = j;
        // In 256ths, rounded along the running sum so that they add up to 256 exactly.
        double run = 0;
        int given = 0;
        each[i].assign(hi - lo + 1, 0);
        for (int j = lo; j <= hi; ++j) {
            run += w[j] / total;
            // Rounding each weight alone could miss 256 and shift the brightness: three equal
            // weights would be 85 each, 255 in all. Rounding the running sum gives 85, 171, 256,
            // hence 85, 86, 85. Since the sum never falls, no weight is negative.
            const int upTo = static_cast<int>(std::lround(run * 256));
            each[i][j - lo] = upTo - given;
            given = upTo;
        }
        t.first[i] = lo;
        span = std::max(span, hi - lo + 1);
    }
    t.taps = span;
    // One flat table with `span` weights for each output, so output i starts at i * span.
    t.weights.assign(static_cast<size_t>(to) * span, 0);
    for (int i = 0; i < to; ++i)
        for (size_t k = 0; k < each[i].size(); ++k)
            t.weights[static_cast<size_t>(i) * span + k] = static_cast<int16_t>(each[i][k]);
    return t;
}

// Columns get at least four taps because the vector code loads four at once. Enlarging, or
// shrinking to no less than half, needs no more than four, so those sizes take the fast path;
// stronger shrinking may need more taps and then uses the plain column loop.
YuvScaler::YuvScaler(int sw, int sh, int dw, int dh)
    : sw_(sw), dw_(dw), dh_(dh), cols_(Make(sw, dw, 4)), rows_(Make(sh, dh, 1)) {
    // The spare taps at the end stay 0 and are met only by zero weights; without them, loading
    // four taps for the last output pixels would read past the buffer.
    column_.assign(static_cast<size_t>(sw + cols_.taps) * 4, 0);  // the taps may reach past the row
    out_.assign(static_cast<size_t>(dw) * 4 * 2 + 64, 0);
    at_.resize(dw);
    pairs_.assign(static_cast<size_t>(dw) * 16, 0);
    for (int x = 0; x < dw; ++x) {
        // Offsets count 16-bit channel values, four to a pixel.
        at_[x] = cols_.first[x] * 4;
        if (cols_.taps != 4) continue;
        const int16_t* w = &cols_.weights[static_cast<size_t>(x) * 4];
        // Sixteen values per output pixel: w0 w1 four times, then w2 w3 four times, one pair per
        // channel, as the multiply-adds take them.
        for (int k = 0; k < 8; ++k) pairs_[x * 16 + k] = w[k % 2], pairs_[x * 16 + 8 + k] = w[2 + k % 2];
    }
}

// Scales and converts in one call. The intermediate rows live in the members column_ and out_, so
// one scaler must not run two calls at the same time.
void YuvScaler::operator()(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]) {
    Run<true>(src, pitch, planes, lines);
}

void YuvScaler::Plain(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]) {
    Run<false>(src, pitch, planes, lines);
}

template <bool kVector>
void YuvScaler::Run(const uint8_t* src, int pitch, uint8_t* const planes[3], const int lines[3]) {
    // Channel values in one input row. All four channels are weighed alike; alpha drops out only
    // in the conversion to YUV.
    const int n = sw_ * 4;
    uint16_t* col = column_.data();
    for (int y = 0; y + 1 < dh_; y += 2) {
        for (int k = 0; k < 2; ++k) {
            // The rows under output row y + k, weighed into `col` (the sum halved: 128ths,
            // so that the columns' weighing fits signed 16-bit lanes).
            const int oy = y + k;
            const uint8_t* in[64];
            int w[64], used = 0;
            for (int t = 0; t < rows_.taps && used < 64; ++t) {
                const int weight = rows_.weights[static_cast<size_t>(oy) * rows_.taps + t];
                // Besides saving work, this keeps `in` from pointing at the filler taps, which may
                // lie below the last input row.
                if (weight == 0) continue;
                in[used] = src + static_cast<ptrdiff_t>(rows_.first[oy] + t) * pitch;
                w[used++] = weight;
            }
            int i = 0;
#if defined(PURRLO_HALVE_AVX2)
            if (kVector && used <= 8 && HasAvx2()) i = WeighRows256(in, w, used, n, col);
#endif
#if defined(__SSE2__)
            if (kVector) {
                const __m128i z = _mm_setzero_si128(), one = _mm_set1_epi16(1);
                // Takes over at the i where the AVX2 pass stopped, or does the row from the start
                // when more than eight rows have weight, as it has no limit of eight.
                for (; i + 16 <= n; i += 16) {
                    __m128i lo = z, hi = z;
                    for (int t = 0; t < used; ++t) {
                        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[t] + i));
                        const __m128i wt = _mm_set1_epi16(static_cast<short>(w[t]));
                        lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(px, z), wt));
                        hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(px, z), wt));
                    }
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(col + i), _mm_srli_epi16(_mm_add_epi16(lo, one), 1));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(col + i + 8), _mm_srli_epi16(_mm_add_epi16(hi, one), 1));
                }
            }
#endif
            for (; i < n; ++i) {
                unsigned sum = 0;
                for (int t = 0; t < used; ++t) sum += static_cast<unsigned>(w[t]) * in[t][i];
                // Rounds the halving just as the vector passes do. A plain 255 becomes (65280 + 1)
                // >> 1 = 32640, which is 255 * 128.
                col[i] = static_cast<uint16_t>((sum + 1) >> 1);
            }

            // Then the columns, into BGRA.
            uint8_t* out = out_.data() + static_cast<size_t>(k) * dw_ * 4;
            const int taps = cols_.taps;
            int x = 0;
#if defined(__SSE2__)
#if defined(PURRLO_HALVE_AVX2)
            if (kVector && taps == 4 && HasAvx2()) x = WeighColumns256(col, at_.data(), pairs_.data(), dw_, out);
#endif
            if (kVector && taps == 4) {
                // Two output pixels at a time: the four taps' channels paired with their
                // weights ([w0 w1] x 4 and [w2 w3] x 4, made up front) for the multiply-adds.
                const __m128i round = _mm_set1_epi32(1 << 14);
                const int16_t* wv = pairs_.data();
                auto one = [&](int at, const int16_t* w) {
                    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(col + at));
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(col + at + 8));
                    // The same pairing as in Taps256, but with taps 0, 1 and taps 2, 3 in two
                    // separate registers.
                    const __m128i sum = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, _mm_unpackhi_epi64(a, a)),
                                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(w))),
                                                      _mm_madd_epi16(_mm_unpacklo_epi16(b, _mm_unpackhi_epi64(b, b)),
                                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 8))));
                    return _mm_srai_epi32(_mm_add_epi32(sum, round), 15);
                };
                for (; x + 2 <= dw_; x += 2) {
                    const __m128i words = _mm_packs_epi32(one(at_[x], wv + 16 * x), one(at_[x + 1], wv + 16 * x + 16));
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(words, words));
                }
            }
#endif
            // Finishes an odd last pixel after the vector steps, and does the whole row when there
            // are not exactly four taps or kVector is false.
            for (; x < dw_; ++x) {
                const int16_t* wt = &cols_.weights[static_cast<size_t>(x) * taps];
                const uint16_t* p = col + cols_.first[x] * 4;
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int t = 0; t < taps; ++t) sum += wt[t] * p[t * 4 + c];
                    // The row pass left 128ths and the column weights are 256ths, so the divisor
                    // is 2^15. White comes back whole: 32640 * 256 + 16384 shifts to 255.
                    out[x * 4 + c] = static_cast<uint8_t>((sum + (1 << 14)) >> 15);
                }
            }
        }
        // The two finished rows are converted as a picture of height 2, so the plane pointers are
        // moved to this pair's place first: luma by y, colour by y / 2.
        uint8_t* const at[3] = {planes[0] + static_cast<ptrdiff_t>(y) * lines[0],
                                planes[1] + static_cast<ptrdiff_t>(y / 2) * lines[1],
                                planes[2] + static_cast<ptrdiff_t>(y / 2) * lines[2]};
        if (kVector) ToYuv(out_.data(), dw_ * 4, dw_, 2, at, lines);
        else ToYuvPlain(out_.data(), dw_ * 4, dw_, 2, at, lines);
    }
}

}  // namespace purrlo
