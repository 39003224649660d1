// What the game asked of the platform since the back buffer was last cleared: every draw and text,
// and every sound the silent audio face was asked to start, recorded whether or not the picture or
// sound file exists. The software video face replays the draws to make the picture; scripts and
// tests read the log.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/asset_manifest.h"
#include "platform/video.h"

namespace zalmoa {

enum class DrawKind : std::uint8_t { Tile, Stretched, Mirrored, Rotated, Box, Text, Blend, FontSize };

struct DrawOp {
  DrawKind kind;
  Sheet sheet;
  BlendMode blend;  // for Blend ops
  Colour colour;
  int tile;
  int x, y, x2, y2;  // x2/y2: stretched and box corners; for Blend, y holds p; for FontSize, x
  double scale, angle;
  std::uint32_t textOffset, textLength;
};

class FrameLog {
 public:
  static constexpr int kMaxOps = 16384;
  static constexpr int kMaxTextBytes = 1 << 18;
  static constexpr int kMaxSounds = 64;

  void Reset();
  // While draws are not kept, only the sounds are: for frames whose picture and draws nobody reads.
  void KeepDraws(bool keep) { keepDraws_ = keep; }
  void Add(const DrawOp& op);
  void AddText(DrawOp op, std::string_view text);
  void AddSound(Sound sound);

  int size() const { return count_; }
  const DrawOp& op(int i) const { return ops_[static_cast<std::size_t>(i)]; }
  std::string_view text(const DrawOp& op) const {
    return {texts_.data() + op.textOffset, op.textLength};
  }
  int soundCount() const { return soundCount_; }
  Sound sound(int i) const { return sounds_[static_cast<std::size_t>(i)]; }
  bool overflowed() const { return overflowed_; }

 private:
  std::array<DrawOp, kMaxOps> ops_;
  std::array<char, kMaxTextBytes> texts_;
  std::array<Sound, kMaxSounds> sounds_;
  int count_ = 0;
  std::uint32_t textBytes_ = 0;
  int soundCount_ = 0;
  bool overflowed_ = false;
  bool keepDraws_ = true;
};

}  // namespace zalmoa
