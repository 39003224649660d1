// The opponent's turn inside: thinking, the dispatch of its chosen row, its attack in flight and
// the phases that carry out its other commands.
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// These are phaseTimer values at which each phase ends.
constexpr int kOpponentMagesHeartEndsAt = 20;
// Bullet ends at 5, so its shot phase starts one step after the sacrifice.
constexpr int kSacrificeAt = 4;  // ElixirOfOblivion and BulletOfOblivion give up a row
constexpr int kOpponentElixirEndsAt = 50;
constexpr int kOpponentBulletEndsAt = 5;

// Reading the flag also advances phaseTimer, so each step function calls it at most once per
// frame.
bool firstFrame(BattleState& b) { return b.phaseTimer++ == 0; }

CommandSlot& opponentRowInUse(Duel& duel) {
  // opponentRow is stored 0-based; the clamp keeps the index inside the column whatever value it
  // holds.
  return duel.opponent.column[std::clamp(duel.battle.opponentRow, 0, kRowCount - 1)];
}

// The shot waits 9 frames at the opponent's portrait, then flies 14 px a frame (Thunder 12 more
// from the start) and hits the frame it passes x 50: frame 43, Meteor 29, Thunder 23.
void StepOpponentShot(Duel& duel, RuleEnv& env, bool paysAtHit) {
  BattleState& b = duel.battle;
  const bool meteor = b.currentSkill == Meteor;
  if (firstFrame(b)) {
    LaunchHit(duel, Side::Opponent);
    b.shotX = meteor ? 320 : kOpponentPortraitX;
    b.shotY = meteor ? -10 : kPortraitY;
    env.Show(Mark::ShotLaunched, Side::Opponent);
  }
  env.Show(Mark::CompanionWalks, Side::Opponent);
  // Thunder's extra 12 px apply every frame, including the wait.
  if (b.currentSkill == Thunder) b.shotX -= 12;
  if (b.phaseTimer > kOpponentShotWaits) {
    b.shotX -= 14;
    env.Show(Mark::RockFalls, Side::Opponent);
  }
  // The hit resolves once the shot reaches kPlayerPortraitX.
  if (b.shotX >= kPlayerPortraitX) return;

  b.shotX = kOffScreenX;
  ResolveHit(duel, env, Side::Opponent);
  b.opponentHitLanded = 1;
  if (!paysAtHit) {
    EnterPhase(b, BattlePhase::OpponentAfterHit);
    return;
  }
  CommandSlot& slot = opponentRowInUse(duel);
  // Paid before EnterPhaseAfterHit, which then receives the row's remaining ap.
  slot.ap -= 1;
  EnterPhaseAfterHit(b, Side::Opponent, slot.ap);
}

void StepOpponentDrain(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentDrain) return;
  if (firstFrame(b)) b.shotX = kPlayerPortraitX;
  // The drain flies the other way, from the player's portrait to the opponent's, and then sets a
  // 6-point heal.
  b.shotX += 14;
  if (b.shotX <= kOpponentPortraitX) return;
  b.pendingPower = 6;
  EnterPhase(b, BattlePhase::OpponentHeal);
}

// The sparkle rises 5 px a frame (StarPiece 20) and the heal lands as it passes y 100.
void StepOpponentHeal(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentHeal) return;
  if (firstFrame(b)) b.shotY = kPortraitY;
  b.shotY -= b.currentSkill == StarPiece ? 20 : 5;
  if (b.shotY >= 100) return;
  CommandSlot& slot = opponentRowInUse(duel);
  ApplyHeal(duel, env, Side::Opponent, healAmountOf(duel, b.currentSkill, Side::Opponent, slot.ap));
  // LifeDrain spends no ap here, while StarPiece repeats for as long as its row has ap left.
  if (b.currentSkill != LifeDrain) slot.ap -= 1;
  const bool again = b.currentSkill == StarPiece && slot.ap >= 1;
  EnterPhase(b, again ? BattlePhase::OpponentStarRepeat : BattlePhase::OpponentAfterHit);
}

void StepOpponentMoonlight(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentMoonlight) return;
  if (++b.phaseTimer < kOpponentMoonlightEndsAt) return;
  // The ap is spent before ApplyMoonlight runs.
  opponentRowInUse(duel).ap -= 1;
  ApplyMoonlight(duel, env, Side::Opponent);
  EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

void StepOpponentMagesHeart(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentMagesHeart) return;
  // The target is chosen once, kept in opponentTarget and applied at frame 20 together with the
  // 1-based row number.
  if (firstFrame(b)) b.opponentTarget = opponentMagesHeartTarget(duel, env);
  if (b.phaseTimer < kOpponentMagesHeartEndsAt) return;
  ApplyMagesHeart(duel, env, Side::Opponent, b.opponentTarget, b.opponentRow + 1);
  EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

// ElixirOfOblivion heals 18 even when there was nothing to sacrifice.
void StepOpponentElixir(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentElixir) return;
  ++b.phaseTimer;
  if (b.phaseTimer == kSacrificeAt) {
    // The heal of 18 follows whatever ChooseSacrifice returns, even 0.
    Sacrifice(duel, env, Side::Opponent, ChooseSacrifice(duel, env));
    ApplyHeal(duel, env, Side::Opponent, 18);
  }
  if (b.phaseTimer >= kOpponentElixirEndsAt) EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

void StepOpponentBullet(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentBullet) return;
  ++b.phaseTimer;
  if (b.phaseTimer == kSacrificeAt) {
    Sacrifice(duel, env, Side::Opponent, ChooseSacrifice(duel, env));
    // Sets a 15-point Magic shot, which the OpponentBulletShot phase then flies.
    b.pendingPower = 15;
    b.pendingElement = Element::Magic;
  }
  if (b.phaseTimer >= kOpponentBulletEndsAt) EnterPhase(b, BattlePhase::OpponentBulletShot);
}

void StepOpponentShuffle(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentShuffle) return;
  if (++b.phaseTimer < kShuffleEndsAt) return;
  // The opponent's Shuffle always acts on the player's column.
  ApplyShuffle(duel, env, Side::Player);
  opponentRowInUse(duel).ap -= 1;
  EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

// The opponent's single-target Fire and Ice attacks are counted when its action ends.
void StepOpponentAfterHit(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentAfterHit) return;
  if (++b.phaseTimer < kOpponentAfterHitEndsAt) return;
  // These counts feed the FireBullet, IceBullet and FireWheel scores on later decisions.
  if (b.commandKind == CommandKind::Attack && b.pendingElement == Element::Fire) ++b.fireActivations;
  if (b.commandKind == CommandKind::Attack && b.pendingElement == Element::Ice) ++b.iceActivations;
  EnterPhase(b, BattlePhase::OpponentTurnEnd);
}

}  // namespace

void StepOpponentThinking(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentThinking) return;
  // Both player seals are cleared on every thinking frame.
  duel.player.fireSealed = 0;
  duel.player.iceSealed = 0;
  if (++b.phaseTimer < kThinkingEndsAt) return;
  const int row = ChooseOpponentCommand(duel);
  if (row == kPass) {
    EnterPhase(b, BattlePhase::OpponentTurnEnd);
    return;
  }
  // Stored 0-based, as opponentRowInUse expects.
  b.opponentRow = row - 1;
  b.currentSkill = duel.opponent.row(row).skill;
  EnterPhase(b, BattlePhase::OpponentCommand);
}

// An attack launches on the first frame and keeps flying whatever the forecast says meanwhile.
void DispatchOpponentCommand(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::OpponentCommand) return;
  if (b.phaseTimer == 0) Tell(env, duel, {.kind = BattleEventKind::Used, .side = Side::Opponent, .skill = b.currentSkill});
  // A non-attack is handed off once, on frame 0; an attack falls through and flies from that same
  // frame on.
  if (b.phaseTimer == 0 && b.commandKind != CommandKind::Attack) {
    DispatchOpponentNonAttack(duel);
    return;
  }
  StepOpponentShot(duel, env, true);
}

// Each step returns unless its phase matches, so a phase entered here runs again later in the same
// call: Drain passes to Heal, and Bullet's last step starts its shot in the same frame.
void StepOpponentActionPhases(Duel& duel, RuleEnv& env) {
  StepOpponentDrain(duel);
  StepOpponentHeal(duel, env);
  StepOpponentMoonlight(duel, env);
  StepOpponentMagesHeart(duel, env);
  StepOpponentElixir(duel, env);
  StepOpponentBullet(duel, env);
  // StepOpponentShot does not check the phase itself, so the check is made here.
  if (duel.battle.phase == BattlePhase::OpponentBulletShot) StepOpponentShot(duel, env, false);
  StepOpponentShuffle(duel, env);
  StepLantern(duel, env, BattlePhase::OpponentLantern, BattlePhase::OpponentTurnEnd);
  StepOpponentAfterHit(duel);
}

}  // namespace zalmoa
