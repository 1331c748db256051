// Off-screen images: creating, putting in the five modes, grabbing.
#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/colour_depth.h"
#include "platform/screen_state.h"

namespace {

std::uint8_t Channel(Colour c, int shift) { return static_cast<std::uint8_t>(c >> shift); }

// Source over destination with the source's alpha, rounded to nearest.
Colour Blend(Colour source, Colour destination) {
  unsigned a = source >> 24;
  if (a == 0xFF) return source;
  if (a == 0) return destination;
  auto mix = [a](unsigned s, unsigned d) { return (s * a + d * (255 - a) + 127) / 255; };
  unsigned r = mix(Channel(source, 16), Channel(destination, 16));
  unsigned g = mix(Channel(source, 8), Channel(destination, 8));
  unsigned b = mix(Channel(source, 0), Channel(destination, 0));
  unsigned out_a = a + ((destination >> 24) * (255 - a) + 127) / 255;
  return (out_a << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time; AVX2 is common but not universal, so it is asked
// for at run time.
__attribute__((target("avx2"))) inline __m256i Piece(const Colour* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

#endif

// Blend over a whole row.  Four pixels at a time with SSE2, giving exactly
// Blend's results: the division by 255 is done as (v + 1 + (v >> 8)) >> 8,
// which is exact for every value a blend can produce.  Opaque and clear
// pixels are stored or skipped four at a time.
// The loop for machines without AVX2; the AVX2 loop has a blend of its own
// to the end of each row, as mixing the two encodings costs more than the
// blend itself.
inline void BlendRow(const Colour* source, Colour* destination, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i round = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  auto divide = [&](__m128i v) {
    v = _mm_add_epi16(v, round);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i a = _mm_and_si128(s, alpha_bits);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha_bits)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), s);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
    // The source's alpha lane counts as 255, which makes the alpha lane come
    // out as a + (da (255 - a) + 127) / 255, as Blend has it.
    const __m128i opaque_s = _mm_or_si128(s, alpha_bits);
    __m128i halves[2];
    for (int h = 0; h < 2; ++h) {
      const __m128i s16 = h ? _mm_unpackhi_epi8(opaque_s, zero) : _mm_unpacklo_epi8(opaque_s, zero);
      const __m128i d16 = h ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
      const __m128i raw = h ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
      const __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(raw, 0xFF), 0xFF);
      const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)));
      halves[h] = divide(mixed);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_packus_epi16(halves[0], halves[1]));
  }
#endif
  for (; i < count; ++i) destination[i] = Blend(source[i], destination[i]);
}

// A rectangle of rows, with the strides of both images in pixels.
struct PixelArea {
  const Colour* source;
  int source_stride;
  Colour* destination;
  int destination_stride;
  int width, height;
};

#if defined(__x86_64__) && defined(__GNUC__)
// The blend of BlendRow, eight pixels at a time.
__attribute__((target("avx2"))) inline __m256i BlendPiece(__m256i s, __m256i d) {
  const __m256i alpha_bits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i round = _mm256_set1_epi16(127);
  const __m256i one = _mm256_set1_epi16(1);
  const __m256i opaque_s = _mm256_or_si256(s, alpha_bits);
  __m256i halves[2];
  for (int h = 0; h < 2; ++h) {
    const __m256i s16 = h ? _mm256_unpackhi_epi8(opaque_s, zero) : _mm256_unpacklo_epi8(opaque_s, zero);
    const __m256i d16 = h ? _mm256_unpackhi_epi8(d, zero) : _mm256_unpacklo_epi8(d, zero);
    const __m256i raw = h ? _mm256_unpackhi_epi8(s, zero) : _mm256_unpacklo_epi8(s, zero);
    const __m256i a16 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(raw, 0xFF), 0xFF);
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(s16, a16), _mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a16)));
    v = _mm256_add_epi16(v, round);
    halves[h] = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, one), _mm256_srli_epi16(v, 8)), 8);
  }
  // Unpacking and packing both work within each 128-bit half, so the order holds.
  return _mm256_packus_epi16(halves[0], halves[1]);
}

__attribute__((target("avx2"))) void BlendRowAvx2(const Colour* source, Colour* destination, int count) {
  const __m256i alpha_bits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Piece(source + i);
    if (_mm256_testc_si256(s, alpha_bits)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), s);
      continue;
    }
    if (_mm256_testz_si256(s, alpha_bits)) continue;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), BlendPiece(s, Piece(destination + i)));
  }
  if (i == count) return;
  // Sprite rows end mostly all clear or all solid: the last eight pixels,
  // read as one piece that overlaps the one before, are then skipped or
  // copied whole (a solid pixel blends to itself, so the overlap changes
  // nothing).  Else the last few pixels are one piece whose lanes past the
  // row are neither read nor written.
  if (count >= 8) {
    const __m256i last = Piece(source + count - 8);
    if (_mm256_testz_si256(last, alpha_bits)) return;
    if (_mm256_testc_si256(last, alpha_bits))
      return _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + count - 8), last);
  }
  const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + i), lanes);
  const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(destination + i), lanes);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(destination + i), lanes, BlendPiece(s, d));
}

__attribute__((target("avx2"))) void BlendAreaAvx2(const PixelArea& area) {
  for (int row = 0; row < area.height; ++row) {
    const Colour* s = area.source + static_cast<std::ptrdiff_t>(row) * area.source_stride;
    Colour* d = area.destination + static_cast<std::ptrdiff_t>(row) * area.destination_stride;
    BlendRowAvx2(s, d, area.width);
  }
}
#endif

void BlendArea(const PixelArea& area) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) return BlendAreaAvx2(area);
#endif
  for (int row = 0; row < area.height; ++row)
    BlendRow(area.source + static_cast<std::ptrdiff_t>(row) * area.source_stride,
             area.destination + static_cast<std::ptrdiff_t>(row) * area.destination_stride, area.width);
}

// Row by row.  Narrow rows (the editor's sprites) go in pieces of four
// pixels, the last piece of a row overlapping the one before it: no call and
// no test per row.  Wider rows are left to memcpy, which is faster there.
[[maybe_unused]] constexpr int NARROW_ROW = 64;  // unused where neither vector set is built

#if defined(__x86_64__) && defined(__GNUC__)
// The same in pieces of eight.
__attribute__((target("avx2"))) void CopyNarrowAreaAvx2(const PixelArea& area) {
  const int last = area.width - 8;
  for (int row = 0; row < area.height; ++row) {
    const Colour* s = area.source + static_cast<std::ptrdiff_t>(row) * area.source_stride;
    Colour* d = area.destination + static_cast<std::ptrdiff_t>(row) * area.destination_stride;
    const __m256i tail = Piece(s + last);
    for (int n = 0; n < last; n += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n), Piece(s + n));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last), tail);
  }
}
#endif

void CopyArea(const PixelArea& area) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2 && area.width >= 8 && area.width <= NARROW_ROW) return CopyNarrowAreaAvx2(area);
#endif
#ifdef __SSE2__
  if (area.width >= 4 && area.width <= NARROW_ROW) {
    const int last = area.width - 4;
    for (int row = 0; row < area.height; ++row) {
      const Colour* s = area.source + static_cast<std::ptrdiff_t>(row) * area.source_stride;
      Colour* d = area.destination + static_cast<std::ptrdiff_t>(row) * area.destination_stride;
      const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + last));
      for (int n = 0; n < last; n += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + last), tail);
    }
    return;
  }
#endif
  for (int row = 0; row < area.height; ++row) {
    const Colour* s = area.source + static_cast<std::ptrdiff_t>(row) * area.source_stride;
    std::copy(s, s + area.width, area.destination + static_cast<std::ptrdiff_t>(row) * area.destination_stride);
  }
}

}  // namespace

Image CreateImage(int width, int height, Colour fill) {
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, StoredColour(fill));
  return image;
}

void PutImage(Image* target, int x, int y, const Image& image, PutMode mode) {
  PutImage(target, x, y, image, Rect{0, 0, image.width - 1, image.height - 1}, mode);
}

void PutImage(Image* target, int x, int y, const Image& image, Rect source, PutMode mode) {
  if (image.Empty()) return;
  if (source.x1 > source.x2) std::swap(source.x1, source.x2);
  if (source.y1 > source.y2) std::swap(source.y1, source.y2);
  // Clip the source rectangle to the image, moving the destination with it.
  if (source.x1 < 0) x -= source.x1, source.x1 = 0;
  if (source.y1 < 0) y -= source.y1, source.y1 = 0;
  source.x2 = std::min(source.x2, image.width - 1);
  source.y2 = std::min(source.y2, image.height - 1);
  Image& dest = DrawTarget(target);
  if (target == &image) return;  // a put onto itself would read what it writes
  int width = source.x2 - source.x1 + 1, height = source.y2 - source.y1 + 1;
  int skip_x = std::max(0, -x), skip_y = std::max(0, -y);
  width = std::min(width, dest.width - x);
  height = std::min(height, dest.height - y);
  bool low = TheScreen().depth == 16;
  if (low && mode == PutMode::AlphaBlend) mode = PutMode::Transparent;
  if (!low && (mode == PutMode::Copy || mode == PutMode::AlphaBlend)) {
    // The editor's hot paths (sprites, pictures): row by row.
    const int w = width - skip_x, h = height - skip_y;
    if (w <= 0 || h <= 0) return;
    const PixelArea area{image.Row(source.y1 + skip_y) + source.x1 + skip_x, image.Stride(),
                         &dest.At(x + skip_x, y + skip_y), dest.Stride(), w, h};
    return mode == PutMode::AlphaBlend ? BlendArea(area) : CopyArea(area);
  }
  for (int row = skip_y; row < height; ++row) {
    for (int col = skip_x; col < width; ++col) {
      Colour s = image.At(source.x1 + col, source.y1 + row);
      Colour& d = dest.At(x + col, y + row);
      if (low) {
        std::uint16_t s16 = ReduceTo565(s), d16 = ReduceTo565(d);
        switch (mode) {
          case PutMode::Transparent:
            if (s16 != TRANSPARENT_KEY_16) d = WidenFrom565(s16);
            break;
          case PutMode::And: d = WidenFrom565(s16 & d16); break;
          case PutMode::Or: d = WidenFrom565(s16 | d16); break;
          default: d = WidenFrom565(s16); break;
        }
        continue;
      }
      switch (mode) {
        case PutMode::Copy: d = s; break;
        case PutMode::Transparent:
          if (s != TRANSPARENT_KEY) d = s;
          break;
        case PutMode::AlphaBlend: d = Blend(s, d); break;
        case PutMode::And: d &= s; break;
        case PutMode::Or: d |= s; break;
      }
    }
  }
}

void GrabImage(const Image* source, Rect rect, Image& image) {
  const Image& from = ReadTarget(source);
  if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
  if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
  int width = rect.x2 - rect.x1 + 1, height = rect.y2 - rect.y1 + 1;
  image.width = width;
  image.height = height;
  // Parts of the rectangle outside the source come back as the transparent key.
  image.pixels.assign(static_cast<std::size_t>(width) * height, StoredColour(TRANSPARENT_KEY));
  for (int row = 0; row < height; ++row) {
    int sy = rect.y1 + row;
    if (sy < 0 || sy >= from.height) continue;
    for (int col = 0; col < width; ++col) {
      int sx = rect.x1 + col;
      if (sx >= 0 && sx < from.width) image.At(col, row) = from.At(sx, sy);
    }
  }
}
