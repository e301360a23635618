#include "platform/sdl/FrameDamage.h"

#include "platform/sdl/FnvHash.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace plat {

namespace {
// Past this many rectangles, one box around them all: each rectangle costs a
// pass over the draws that reach it.
constexpr size_t kMaxRects = 12;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& in) {
  return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w && in.y + in.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

uint64_t HashRect(uint64_t h, const SDL_Rect& r) {
  return FnvMix(FnvMix(FnvMix(FnvMix(h, uint32_t(r.x)), uint32_t(r.y)), uint32_t(r.w)), uint32_t(r.h));
}

uint64_t Hash(const DrawCommand& c) {
  uint64_t h = kFnvStart;
  h = FnvMix(FnvMix(h, reinterpret_cast<uintptr_t>(c.texture)), c.serial);
  h = HashRect(HashRect(HashRect(h, c.src), c.dst), c.clip);
  h = FnvMix(h, uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24 |
                 uint64_t(c.flip) << 32 | uint64_t(c.turned) << 40 | uint64_t(c.fade) << 48);
  for (const SDL_FPoint& p : c.corners) {
    uint32_t x = 0, y = 0;
    std::memcpy(&x, &p.x, 4);
    std::memcpy(&y, &p.y, 4);
    h = FnvMix(FnvMix(h, x), y);
  }
  return h;
}

// For each draw of `cur`, the draw of `prev` it repeats (-1: none); each draw
// of prev serves once, the first of its equals first. Sorted hashes, not a
// map: a frame of hundreds of draws allocates nothing a draw.
std::vector<int> Match(const std::vector<DrawCommand>& prev, const std::vector<DrawCommand>& cur) {
  std::vector<std::pair<uint64_t, int>> byHash(prev.size());
  for (int i = 0; i < int(prev.size()); ++i) byHash[size_t(i)] = {Hash(prev[size_t(i)]), i};
  std::sort(byHash.begin(), byHash.end());
  std::vector<char> taken(prev.size(), 0);
  std::vector<int> match(cur.size(), -1);
  for (size_t i = 0; i < cur.size(); ++i) {
    const uint64_t h = Hash(cur[i]);
    for (auto it = std::lower_bound(byHash.begin(), byHash.end(), std::pair<uint64_t, int>{h, -1});
         it != byHash.end() && it->first == h; ++it) {
      const int j = it->second;
      if (!taken[size_t(j)] && prev[size_t(j)] == cur[i]) {
        taken[size_t(j)] = 1;
        match[i] = j;
        break;
      }
    }
  }
  return match;
}

// Marks the longest run of matches that keeps its order: the other matched
// draws changed places with something and count as changed.
std::vector<char> InOrder(const std::vector<int>& match) {
  std::vector<int> tails, tailAt, before(match.size(), -1);
  for (int i = 0; i < int(match.size()); ++i) {
    if (match[i] < 0) continue;
    auto pos = std::lower_bound(tails.begin(), tails.end(), match[i]) - tails.begin();
    if (pos > 0) before[i] = tailAt[pos - 1];
    if (pos == long(tails.size())) {
      tails.push_back(match[i]);
      tailAt.push_back(i);
    } else {
      tails[pos] = match[i];
      tailAt[pos] = i;
    }
  }
  std::vector<char> kept(match.size(), 0);
  for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = before[i]) kept[i] = 1;
  return kept;
}

long Area(const SDL_Rect& r) { return long(r.w) * r.h; }

// Overlapping rectangles become their box.
void MergeOverlaps(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (Overlap(rects[i], rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects[j] = rects.back();
          rects.pop_back();
          merged = true;
          --j;
        }
  }
}

// Overlapping rectangles become their box; of too many, the two whose box adds
// least area are joined until few are left (scattered sparkles stay apart).
void Merge(std::vector<SDL_Rect>& rects) {
  MergeOverlaps(rects);
  while (rects.size() > kMaxRects) {
    // Many (a burst of particles): each joins its best partner, halving them per pass.
    bool many = rects.size() > kMaxRects * 4;
    for (size_t i = 0; i < rects.size() && rects.size() > kMaxRects; ++i) {
      size_t bi = i, bj = i;
      long best = -1;
      for (size_t a = many ? i : 0; a < (many ? i + 1 : rects.size()); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b) {
          long added = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
          if (best < 0 || added < best) best = added, bi = a, bj = b;
        }
      if (bj == bi) continue;
      rects[bi] = Union(rects[bi], rects[bj]);
      rects[bj] = rects.back();
      rects.pop_back();
      if (!many) break;
    }
    MergeOverlaps(rects);
  }
}

// Whether a draw reaches into the rectangles without lying inside one of them.
bool Straddles(const SDL_Rect& b, const std::vector<SDL_Rect>& rects) {
  bool reaches = false;
  for (const SDL_Rect& r : rects) {
    if (Contains(r, b)) return false;
    reaches = reaches || Overlap(r, b);
  }
  return reaches;
}
}  // namespace

SDL_Rect DrawBounds(const DrawCommand& c) {
  if (!c.turned) return Intersect(c.dst, c.clip);
  float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
  for (const SDL_FPoint& p : c.corners) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  int ix0 = int(std::floor(x0)) - 1, iy0 = int(std::floor(y0)) - 1;
  SDL_Rect box{ix0, iy0, int(std::ceil(x1)) + 1 - ix0, int(std::ceil(y1)) + 1 - iy0};
  return Intersect(box, c.clip);
}

bool ClipsExactly(const DrawCommand& c) {
  if (c.turned) {
    // A quad square to the axes may be handed to the scaled copy after all.
    bool square = c.corners[0].x == c.corners[3].x || c.corners[0].y == c.corners[3].y;
    return !square;
  }
  return c.direct || (c.flip == 0 && c.src.w == c.dst.w && c.src.h == c.dst.h);
}

std::vector<SDL_Rect> FrameDamage(const std::vector<DrawCommand>& prev, const std::vector<DrawCommand>& cur) {
  if (prev == cur) return {};
  std::vector<int> match = Match(prev, cur);
  std::vector<char> kept = InOrder(match), served(prev.size(), 0);
  std::vector<SDL_Rect> rects;
  auto add = [&](const DrawCommand& c) {
    SDL_Rect b = DrawBounds(c);
    if (!Empty(b)) rects.push_back(b);
  };
  for (size_t i = 0; i < cur.size(); ++i) {
    if (match[i] >= 0) served[match[i]] = 1;
    if (!kept[i]) add(cur[i]);
  }
  for (size_t j = 0; j < prev.size(); ++j)
    if (!served[j]) add(prev[j]);
  for (bool grew = true; grew && !rects.empty();) {
    Merge(rects);
    grew = false;
    for (const DrawCommand& c : cur) {
      if (ClipsExactly(c)) continue;
      SDL_Rect b = DrawBounds(c);
      if (!Empty(b) && Straddles(b, rects)) {
        rects.push_back(b);
        grew = true;
      }
    }
  }
  return rects;
}

}  // namespace plat
