// Questions the battle screen's tests ask of the last frame's draw log: what text was written where
// and in which colour, which tiles were drawn where and with which blend, and in which order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle_fixture.h"
#include "platform/frame_log.h"

namespace zalmoa::testing {

struct DrawnText {
  int x, y;
  Colour colour;
  int index;  // position in the frame's draw log
};

struct DrawnTile {
  int x, y;
  DrawKind kind;
  BlendMode blend;  // the blend in force when it was drawn
  int level;
  double angle;
  int index;
};

class ScreenLog {
 public:
  // A view of the platform's log: it reads whichever frame was drawn last.
  explicit ScreenLog(const FrameLog& log) : log_(&log) {}

  std::vector<DrawnText> texts(std::string_view text) const {
    std::vector<DrawnText> found;
    for (int i = 0; i < log_->size(); ++i) {
      const DrawOp& op = log_->op(i);
      if (op.kind == DrawKind::Text && log_->text(op) == text) found.push_back({op.x, op.y, op.colour, i});
    }
    return found;
  }
  bool hasText(int x, int y, std::string_view text) const {
    for (const DrawnText& t : texts(text))
      if (t.x == x && t.y == y) return true;
    return false;
  }
  // Every text written at one spot, in drawing order.
  std::vector<std::string> textsAt(int x, int y) const {
    std::vector<std::string> found;
    for (int i = 0; i < log_->size(); ++i) {
      const DrawOp& op = log_->op(i);
      if (op.kind == DrawKind::Text && op.x == x && op.y == y) found.emplace_back(log_->text(op));
    }
    return found;
  }
  std::vector<DrawnTile> tiles(Sheet sheet, int tile) const {
    std::vector<DrawnTile> found;
    BlendMode blend = BlendMode::None;
    int level = 0;
    for (int i = 0; i < log_->size(); ++i) {
      const DrawOp& op = log_->op(i);
      if (op.kind == DrawKind::Blend) blend = op.blend, level = op.y;
      const bool picture = op.kind == DrawKind::Tile || op.kind == DrawKind::Mirrored || op.kind == DrawKind::Rotated ||
                           op.kind == DrawKind::Stretched;
      if (picture && op.sheet == sheet && op.tile == tile) found.push_back({op.x, op.y, op.kind, blend, level, op.angle, i});
    }
    return found;
  }
  bool hasTile(Sheet sheet, int tile, int x, int y) const {
    for (const DrawnTile& t : tiles(sheet, tile))
      if (t.x == x && t.y == y) return true;
    return false;
  }
  // The first draw of a tile or text, as an index into the log; -1 when it was not drawn.
  int firstTile(Sheet sheet, int tile) const {
    const auto found = tiles(sheet, tile);
    return found.empty() ? -1 : found.front().index;
  }
  int firstText(std::string_view text) const {
    const auto found = texts(text);
    return found.empty() ? -1 : found.front().index;
  }
  int indexOfText(int x, int y, std::string_view text) const {
    for (const DrawnText& t : texts(text))
      if (t.x == x && t.y == y) return t.index;
    return -1;
  }

 private:
  const FrameLog* log_;
};

inline constexpr Colour kWhiteText{255, 255, 255};
inline constexpr Colour kGreyText{50, 50, 50};
inline constexpr Colour kBrownText{130, 60, 20};

}  // namespace zalmoa::testing
