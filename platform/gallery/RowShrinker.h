#pragma once
#include <vector>

#include "engine/core/Assets.h"

namespace plat {

// Makes a picture of `width` x `height` from the rows of one at least as large,
// handed in top to bottom as a decoder yields them. A box filter: each target
// pixel averages the source pixels under it, weighted by how much of each it
// covers, which keeps a strong reduction free of the shimmer of point or
// bilinear sampling. It holds two rows of sums, never the source picture.
class RowShrinker {
 public:
  RowShrinker(int srcWidth, int srcHeight, int channels, int width, int height);

  // The next source row: srcWidth * channels bytes.
  void AddRow(const unsigned char* row);
  // Every source row has come in.
  bool done() const { return nextRow_ == srcH_; }
  // The picture made; call once, when done.
  eng::Image Take() { return std::move(out_); }

  // What the shrinker itself holds, for a decoder's memory estimate.
  static size_t BytesFor(int srcWidth, int srcHeight, int channels, int width, int height);

  // The source samples one target sample covers: from `first`, each with its weight.
  struct Taps {
    int first = 0;
    std::vector<float> weights;
  };

 private:
  static std::vector<Taps> BoxTaps(int n, int m);
  void Narrow(const unsigned char* row);
  void Emit(int targetRow, std::vector<float>& sum);

  int srcH_, channels_;
  std::vector<Taps> across_, down_;
  std::vector<float> narrowed_;   // the current source row at the target width
  std::vector<float> sums_[2];    // the two target rows a source row can fall into
  int nextRow_ = 0;               // source rows seen
  int openRow_ = 0;               // first target row not yet made
  eng::Image out_;
};

}  // namespace plat
