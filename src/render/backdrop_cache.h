// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The backdrop (the cleared frame with the ground picture laid over it, before
// any mark, shadow or car) kept as a picture while the camera holds still. A
// still view then copies its backdrop back texel for texel instead of sampling
// the large ground picture in perspective every frame: the same bytes, for about
// half the fill cost on a software rasterizer.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace skid {

// Everything the backdrop's pixels follow. Two frames with equal views draw the
// same backdrop bytes.
struct BackdropView {
  std::array<float, 16> modelView{};
  std::array<float, 16> projection{};
  std::array<std::int32_t, 4> viewport{};
  std::array<std::int32_t, 4> scissor{};  // all 0 while the scissor test is off
  std::array<float, 4> colour{};          // the current colour the ground is lit with
  bool lit = false;
  float groundHalfWidth = 0.0f;
  float groundHalfDepth = 0.0f;
  bool tiled = false;
  std::uint64_t groundPicture = 0;  // backgroundTextureGeneration()

  bool operator==(const BackdropView&) const = default;
};

// The view as the GL stands now, with the camera's matrices set.
BackdropView currentBackdropView(float groundHalfWidth, float groundHalfDepth, bool tiled);

// Rows of the frame kept in one texture; power-of-two sizes, since OpenGL 1.1
// has no others.
struct BackdropBand {
  std::int32_t firstRow = 0;
  std::int32_t textureWidth = 0;
  std::int32_t textureHeight = 0;
};

// Bands covering width x height: the width rounded up to a power of two, the
// height split greedily into powers of two, the last rounded up once what is
// left is under 64 rows. Empty when a band would exceed maxTextureSize or the
// size is not positive.
std::vector<BackdropBand> backdropBands(std::int32_t width, std::int32_t height, std::int32_t maxTextureSize);

class BackdropCache {
 public:
  BackdropCache() = default;
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;
  // Needs the context that made the textures; release() spares the destructor.
  ~BackdropCache() { release(); }

  // Draws the kept backdrop when it is of this view, and says whether it did;
  // otherwise the caller draws the backdrop and offers it. Expects the state the
  // ground is drawn in: texturing on, depth test and blending off.
  bool drawKept(const BackdropView& view);
  // Called right after the backdrop of `view` was drawn: keeps it once the view
  // has held still from one frame to the next, so a moving camera costs no copy.
  void offer(const BackdropView& view);
  // Deletes the textures; the next still view keeps its backdrop anew.
  void release();

 private:
  bool makeBands(const BackdropView& view);

  struct Band {
    BackdropBand rows;
    std::uint32_t texture = 0;
  };
  std::vector<Band> bands_;
  std::array<std::int32_t, 2> bandsSize_{};
  BackdropView kept_{};
  bool haveKept_ = false;
  BackdropView last_{};
  bool haveLast_ = false;
  bool unavailable_ = false;  // the GL could not give the textures for this size
};

}  // namespace skid
