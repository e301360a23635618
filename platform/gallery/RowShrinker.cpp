#include "platform/gallery/RowShrinker.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

std::vector<RowShrinker::Taps> RowShrinker::BoxTaps(int n, int m) {
  std::vector<Taps> taps(static_cast<size_t>(m));
  double k = double(n) / m;
  for (int j = 0; j < m; ++j) {
    double a = j * k, b = (j + 1) * k;
    Taps& t = taps[size_t(j)];
    t.first = int(a);
    for (int i = t.first; i < n && i < b; ++i)
      t.weights.push_back(float((std::min<double>(b, i + 1) - std::max<double>(a, i)) / k));
  }
  return taps;
}

RowShrinker::RowShrinker(int srcWidth, int srcHeight, int channels, int width, int height)
    : srcH_(srcHeight), channels_(channels) {
  out_.width = width;
  out_.height = height;
  out_.channels = channels;
  out_.pixels.resize(size_t(width) * height * channels);
  if (width == srcWidth && height == srcHeight) return;  // rows are copied as they come
  across_ = BoxTaps(srcWidth, width);
  down_ = BoxTaps(srcHeight, height);
  narrowed_.resize(size_t(width) * channels);
  for (auto& s : sums_) s.assign(narrowed_.size(), 0.f);
}

size_t RowShrinker::BytesFor(int srcWidth, int srcHeight, int channels, int width, int height) {
  size_t row = size_t(width) * channels;
  return size_t(height) * row + 3 * row * sizeof(float) +
         (size_t(srcWidth) + srcHeight + width + height) * (sizeof(float) + sizeof(Taps));
}

// The channel count known when compiled: the sums stay in registers (a decode's
// hottest loop). The same additions in the same order as any other count.
template <size_t C>
static void NarrowRow(const std::vector<RowShrinker::Taps>& across, const unsigned char* row, float* out) {
  for (const RowShrinker::Taps& t : across) {
    const unsigned char* in = row + size_t(t.first) * C;
    const float* w = t.weights.data();
    float sum[C] = {};
    for (size_t i = 0, n = t.weights.size(); i < n; ++i)
      for (size_t c = 0; c < C; ++c) sum[c] += w[i] * in[i * C + c];
    for (size_t c = 0; c < C; ++c) *out++ = sum[c];
  }
}

#if defined(__SSE2__)
// Four channels fill one register: the same products and sums, lane by lane.
static void NarrowRow4(const std::vector<RowShrinker::Taps>& across, const unsigned char* row, float* out) {
  const __m128i zero = _mm_setzero_si128();
  for (const RowShrinker::Taps& t : across) {
    const unsigned char* in = row + size_t(t.first) * 4;
    const float* w = t.weights.data();
    __m128 sum = _mm_setzero_ps();
    for (size_t i = 0, n = t.weights.size(); i < n; ++i) {
      int pixel;
      std::memcpy(&pixel, in + i * 4, 4);
      __m128i channels = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), zero), zero);
      sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w[i]), _mm_cvtepi32_ps(channels)));
    }
    _mm_storeu_ps(out, sum);
    out += 4;
  }
}
#endif

void RowShrinker::Narrow(const unsigned char* row) {
  switch (channels_) {
    case 1: return NarrowRow<1>(across_, row, narrowed_.data());
    case 2: return NarrowRow<2>(across_, row, narrowed_.data());
    case 3: return NarrowRow<3>(across_, row, narrowed_.data());
#if defined(__SSE2__)
    default: return NarrowRow4(across_, row, narrowed_.data());
#else
    default: return NarrowRow<4>(across_, row, narrowed_.data());
#endif
  }
}

void RowShrinker::Emit(int targetRow, std::vector<float>& sum) {
  unsigned char* o = out_.pixels.data() + size_t(targetRow) * sum.size();
  for (size_t x = 0; x < sum.size(); ++x) o[x] = static_cast<unsigned char>(std::clamp(sum[x] + 0.5f, 0.f, 255.f));
  std::fill(sum.begin(), sum.end(), 0.f);
}

void RowShrinker::AddRow(const unsigned char* row) {
  if (done()) return;
  const int y = nextRow_++;
  if (down_.empty()) {
    std::memcpy(out_.pixels.data() + size_t(y) * out_.width * channels_, row, size_t(out_.width) * channels_);
    return;
  }
  Narrow(row);
  // Target rows are at least one source row tall, so this row falls into the
  // open target row and at most the one after it; a row is made with its last tap.
  for (int j = openRow_; j < out_.height && down_[size_t(j)].first <= y; ++j) {
    const Taps& t = down_[size_t(j)];
    size_t i = size_t(y - t.first);
    if (i >= t.weights.size()) continue;
    std::vector<float>& sum = sums_[j % 2];
    for (size_t x = 0; x < sum.size(); ++x) sum[x] += t.weights[i] * narrowed_[x];
    if (i + 1 == t.weights.size()) {
      Emit(j, sum);
      openRow_ = j + 1;
    }
  }
}

}  // namespace plat
