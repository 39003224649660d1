// A battle whose frames are made of the rule steps an animation follows and the animation's own
// draw, so the pictures are checked against the positions the rules really produce, whether or
// not the battle screen has placed the layers yet.
#pragma once

#include <functional>
#include <vector>

#include "game/anim_clock.h"
#include "battle/fx/battle_fx.h"
#include "battle/fx/fx_internal.h"
#include "battle_fixture.h"

namespace zalmoa::testing {

// One picture draw with the blend it was made in.
struct Drawn {
  DrawKind kind;
  Sheet sheet;
  int tile;
  int x, y;
  double scale, angle;
  BlendMode blend;
  int level;
};

class AnimationFixture : public BattleFixture {
 public:
  using Step = std::function<void(GameState&, Platform&)>;

  // One frame: a clean log, the rule steps, the draws, then the clocks as the frame loop ends.
  void Frame(const std::vector<Step>& rules, const std::vector<Step>& draws) {
    platform.Clear();
    for (const Step& step : rules) step(game, platform);
    for (const Step& draw : draws) draw(game, platform);
    AdvanceAnimClock(game.anim);
  }
  // Only the draws, on a clean log, with the clocks left alone.
  void DrawOnly(const Step& draw) {
    platform.Clear();
    draw(game, platform);
  }

  // The picture draws of the last frame, optionally only those of one sheet and tile.
  std::vector<Drawn> Pictures(int sheetFilter = -1, int tileFilter = -1) const {
    std::vector<Drawn> out;
    const FrameLog& log = run.platform->frameLog();
    BlendMode blend = BlendMode::None;
    int level = 255;
    for (int i = 0; i < log.size(); ++i) {
      const DrawOp& op = log.op(i);
      if (op.kind == DrawKind::Blend) {
        blend = op.blend;
        level = op.y;
        continue;
      }
      if (op.kind == DrawKind::Box || op.kind == DrawKind::Text || op.kind == DrawKind::FontSize) continue;
      if (sheetFilter >= 0 && static_cast<int>(op.sheet) != sheetFilter) continue;
      if (tileFilter >= 0 && op.tile != tileFilter) continue;
      out.push_back({op.kind, op.sheet, op.tile, op.x, op.y, op.scale, op.angle, blend, level});
    }
    return out;
  }
  std::vector<Drawn> Pictures(Sheet sheet, int tile = -1) const { return Pictures(static_cast<int>(sheet), tile); }

  // After the last draw of a frame the blend is back to normal.
  bool BlendEndsNormal() const {
    const FrameLog& log = run.platform->frameLog();
    for (int i = log.size() - 1; i >= 0; --i) {
      if (log.op(i).kind == DrawKind::Blend) return log.op(i).blend == BlendMode::None;
    }
    return true;
  }
};

inline AnimationFixture::Step PlayerPhases() { return [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); StepPlayerActionPhases(g.duel, env); }; }
inline AnimationFixture::Step SharedPhases() { return [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); StepSharedEffectPhases(g.duel, env); }; }
inline AnimationFixture::Step OpponentDispatch() {
  return [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); DispatchOpponentCommand(g.duel, env); };
}
inline AnimationFixture::Step OpponentPhases() {
  return [](GameState& g, Platform& p) { GameRuleEnv env(p, g.fx); StepOpponentActionPhases(g.duel, env); };
}
// The effects' layers as the battle scene moves and draws them.
inline AnimationFixture::Step Layer7() {
  return [](GameState& g, Platform& p) { DrawUpkeepWalkers(FxView{g.duel, g.fx, g.anim}, p); StepUpkeepWalkers(g.fx); };
}
inline AnimationFixture::Step Layer11() {
  return [](GameState& g, Platform& p) {
    StepPhaseAnimations(g.duel, g.fx, g.anim, p);
    DrawPhaseAnimations(FxView{g.duel, g.fx, g.anim}, p);
  };
}
inline AnimationFixture::Step Layer14() {
  return [](GameState& g, Platform& p) {
    StepHitMarker(g.duel, g.fx);
    DrawHitMarker(FxView{g.duel, g.fx, g.anim}, p);
    StepOpponentHitPose(g.duel, g.fx);
  };
}
inline AnimationFixture::Step Layer17() {
  return [](GameState& g, Platform& p) {
    NoticeSnakeHeals(g.duel, g.fx);
    DrawFloatingNumbers(FxView{g.duel, g.fx, g.anim}, p);
    StepFloatingNumbers(g.duel, g.fx);
  };
}
inline AnimationFixture::Step Layer20() {
  return [](GameState& g, Platform& p) {
    StepLifelineSparkles(g.duel, g.fx, p);
    DrawLifelineSprite(FxView{g.duel, g.fx, g.anim}, p);
  };
}

}  // namespace zalmoa::testing
