// A battle begun at a chosen time of day, with helpers that read the background's draws.
#pragma once

#include <vector>

#include "background/background.h"
#include "battle_scene/battle.h"
#include "battle_fixture.h"

namespace zalmoa::testing {

struct TileDraw {
  Sheet sheet;
  int tile, x, y;
};

class BackgroundFixture : public BattleFixture {
 public:
  static constexpr std::array<SkillId, 10> kDeck{GoronGoron, FireBullet, Thunder, Sunshine, Meteor,
                                                 NullFire,   Shining,    Tornado, Poison,   Salvage};

  // StartBattle with the clock at that hour, and the scene put straight into the battle.
  void Begin(int stage, int hour, int minute = 0) {
    game.clock = DateTime{2026, 1, 1, hour, minute, 0};
    StartBattle(game, platform, stage, kDeck);
    game.scene = Scene::Battle;
  }

  // One background frame on its own, moved and drawn as the battle scene does, with a log of its
  // draws only.
  void DrawOnce() {
    platform.Clear();
    const BackgroundView view{game.duel, game.bg, game.anim};
    StepSky(game.duel, game.bg, platform);
    DrawSky(view, platform);
    StepWeather(game.duel, game.bg, platform);
    DrawLandscape(view, platform);
    StepBackgroundAfterDrawing(game.duel, game.bg);
  }

  const FrameLog& log() const { return run.platform->frameLog(); }

  bool Drew(const TileDraw& d) const {
    for (int i = 0; i < log().size(); ++i) {
      const DrawOp& op = log().op(i);
      const bool same = op.sheet == d.sheet && op.tile == d.tile && op.x == d.x && op.y == d.y;
      if (op.kind == DrawKind::Tile && same) return true;
    }
    return false;
  }
  int DrawsOf(Sheet sheet, int tile) const {
    int n = 0;
    for (int i = 0; i < log().size(); ++i) {
      const DrawOp& op = log().op(i);
      n += op.kind == DrawKind::Tile && op.sheet == sheet && op.tile == tile ? 1 : 0;
    }
    return n;
  }

  // The full-screen boxes of the frame: each one's alpha (255 for an opaque fill) and colour.
  struct ScreenBox {
    int alpha;
    Colour colour;
  };
  std::vector<ScreenBox> ScreenBoxes() const {
    std::vector<ScreenBox> boxes;
    int alpha = 255;
    for (int i = 0; i < log().size(); ++i) {
      const DrawOp& op = log().op(i);
      if (op.kind == DrawKind::Blend) alpha = op.blend == BlendMode::Alpha ? op.y : 255;
      if (op.kind == DrawKind::Box && op.x == 0 && op.y == 0 && op.x2 == 640 && op.y2 == 480) {
        boxes.push_back({alpha, op.colour});
      }
    }
    return boxes;
  }

  // Clouds where a test wants them, not moving this frame.
  void PlaceClouds(const std::vector<std::pair<int, int>>& places) {
    bg.cloudCount = static_cast<int>(places.size());
    bg.cloudTimer = 10;
    bg.cloudInterval = 60;
    for (std::size_t i = 0; i < places.size(); ++i) {
      bg.clouds[i].x = places[i].first;
      bg.clouds[i].y = places[i].second;
      bg.clouds[i].boltX = 800;
    }
  }

  BattleBackground& bg = game.bg;
};

}  // namespace zalmoa::testing
