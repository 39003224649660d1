// The phases that carry out the player's command, and the effect phases both sides share.
// A phase's first step runs in the frame it was entered (phaseTimer still 0).
#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

constexpr int kMagesHeartEndsAt = 47;
constexpr int kLanternEndsAt = 50;
constexpr int kFlashBeatEndsAt = 21;  // either side's pause after FlashBeat's destruction
constexpr int kFieldStrikesAt = 30;

bool firstFrame(BattleState& b) { return b.phaseTimer++ == 0; }

CommandSlot& rowInUse(Duel& duel) { return duel.player.row(std::clamp(duel.battle.selectedRow, 1, kRowCount)); }

// The shot flies from the player's portrait (Meteor falls from high up) and hits the frame it
// passes x 520: frame 34, StatueThrow 68, Thunder 19, Meteor 20.
void StepPlayerAttack(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerAttack) return;
  const bool meteor = b.currentSkill == Meteor;
  if (firstFrame(b)) {
    LaunchHit(duel, Side::Player);
    if (b.currentSkill == StatueThrow) b.mashCount = 1;
    b.shotX = meteor ? 250 : kPlayerPortraitX;
    b.shotY = meteor ? -10 : kPortraitY;
    env.Show(Mark::ShotLaunched, Side::Player);
  }
  const bool mashing = b.mashCount >= 1;
  b.shotX += mashing ? 7 : 14;
  if (b.currentSkill == Thunder) b.shotX += 12;
  if (!mashing) env.Show(Mark::CompanionWalks, Side::Player);
  env.Show(Mark::RockFalls, Side::Player);
  if (b.shotX <= kOpponentPortraitX) return;

  b.shotX = kOffScreenX;
  ResolveHit(duel, env, Side::Player);
  EnterPhaseAfterHit(b, Side::Player, rowInUse(duel).ap);
}

void StepPlayerDrain(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerDrain) return;
  if (firstFrame(b)) b.shotX = kOpponentPortraitX;
  b.shotX -= 14;
  if (b.shotX >= kPlayerPortraitX) return;
  b.pendingPower = 6;
  EnterPhase(b, BattlePhase::PlayerHeal);
}

// The heal lands on entry; the sparkle then rises until it is above y 50 (frame 29).
void StepPlayerHeal(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerHeal) return;
  CommandSlot& slot = rowInUse(duel);
  if (firstFrame(b)) {
    ApplyHeal(duel, env, Side::Player, healAmountOf(duel, b.currentSkill, Side::Player, slot.ap));
    // LifeDrain and ElixirOfOblivion paid when they were activated.
    if (b.currentSkill != LifeDrain && b.currentSkill != ElixirOfOblivion) slot.ap -= 1;
    b.shotY = kPortraitY;
  }
  b.shotY -= 5;
  if (b.shotY >= 50) return;
  const bool again = b.currentSkill == StarPiece && slot.ap >= 1;
  EnterPhase(b, again ? BattlePhase::PlayerStarRepeat : BattlePhase::PlayerTurnEnd);
}

void StepPlayerMoonlight(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerMoonlight) return;
  if (++b.phaseTimer < kPlayerMoonlightEndsAt) return;
  ApplyMoonlight(duel, env, Side::Player);
  EnterPhase(b, BattlePhase::PlayerTurnEnd);
}

// MagesHeart slides the middle column away and boosts when it is gone (frame 29); the two
// sacrifices act at once and go on to their heal or shot.
void StepPlayerSlotTarget(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.phase != BattlePhase::PlayerSlotTarget) return;
  const bool entering = firstFrame(b);
  if (b.currentSkill == ElixirOfOblivion) {
    Sacrifice(duel, env, Side::Player, b.targetRow);
    EnterPhase(b, BattlePhase::PlayerHeal);
    return;
  }
  if (b.currentSkill == BulletOfOblivion) {
    Sacrifice(duel, env, Side::Player, b.targetRow);
    b.pendingPower = 15;
    b.pendingElement = Element::Magic;
    EnterPhase(b, BattlePhase::PlayerAttack);
    return;
  }
  if (entering) b.middleColumnX = kMiddleColumnHome;
  if (b.middleColumnX >= 1) {
    b.middleColumnX -= 12;
    if (b.middleColumnX < 1) {
      b.middleColumnX = 0;
      ApplyMagesHeart(duel, env, Side::Player, b.targetRow, b.selectedRow);
    }
  }
  if (b.phaseTimer < kMagesHeartEndsAt) return;
  // Back where the next choice expects it, or its rows would lie over the player's own.
  b.middleColumnX = kMiddleColumnHome;
  EnterPhase(b, BattlePhase::PlayerTurnEnd);
}

void StepPlayerShuffle(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  const bool own = b.phase == BattlePhase::PlayerShuffleOwn;
  if (!own && b.phase != BattlePhase::PlayerShuffleOpponent) return;
  if (++b.phaseTimer < kShuffleEndsAt) return;
  ApplyShuffle(duel, env, own ? Side::Player : Side::Opponent);
  EnterPhase(b, BattlePhase::PlayerTurnEnd);
}

}  // namespace

// Lantern's strips cross over row 10 for 50 frames; then the rows change sides. Both sides use it.
void StepLantern(Duel& duel, RuleEnv& env, BattlePhase phase, BattlePhase next) {
  BattleState& b = duel.battle;
  if (b.phase != phase) return;
  const Side user = phase == BattlePhase::PlayerLantern ? Side::Player : Side::Opponent;
  if (firstFrame(b)) {
    env.Play(Cue::Gear);
    env.Show(Mark::LanternStrips, user, 0);
  }
  env.Show(Mark::LanternStrips, user, 1);
  if (b.phaseTimer < kLanternEndsAt) return;
  env.Show(Mark::LanternStrips, user, 2);
  ApplyLantern(duel);
  EnterPhase(b, next);
}

void StepPlayerActionPhases(Duel& duel, RuleEnv& env) {
  StepPlayerAttack(duel, env);
  StepPlayerDrain(duel);
  StepPlayerHeal(duel, env);
  StepPlayerMoonlight(duel, env);
  StepPlayerSlotTarget(duel, env);
  StepPlayerShuffle(duel, env);
  StepLantern(duel, env, BattlePhase::PlayerLantern, BattlePhase::PlayerTurnEnd);
}

void StepPlayerAfterHitTimer(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase == BattlePhase::PlayerAfterHit && ++b.phaseTimer >= kPlayerAfterHitEndsAt) {
    EnterPhase(b, BattlePhase::PlayerTurnEnd);
  }
}

void StepFlashBeatPauses(Duel& duel) {
  BattleState& b = duel.battle;
  if (b.phase == BattlePhase::PlayerFlashBeat && ++b.phaseTimer >= kFlashBeatEndsAt) {
    EnterPhase(b, BattlePhase::PlayerTurnEnd);
  }
  if (b.phase == BattlePhase::OpponentFlashBeat && ++b.phaseTimer >= kFlashBeatEndsAt) {
    EnterPhase(b, BattlePhase::OpponentAfterHit);
  }
}

namespace {

// Inferno and Tempest strike both sides on frame 30.
void StepField(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  const bool player = b.phase == BattlePhase::PlayerField;
  if (!player && b.phase != BattlePhase::OpponentField) return;
  const Side caster = player ? Side::Player : Side::Opponent;
  if (firstFrame(b)) {
    b.shotX = 260;
    b.shotY = 140;
    env.Show(Mark::FieldStreamsStart, caster);
  }
  b.shotX -= 8;
  env.Show(Mark::FieldStreamFlows, caster);
  b.shotY = std::min(b.shotY + 10, kPortraitY);
  if (b.phaseTimer < kFieldStrikesAt) return;
  if (b.currentSkill == Inferno) ApplyInferno(duel, env, caster);
  else ApplyTempest(duel, env, caster);
  EnterPhase(b, player ? BattlePhase::PlayerTurnEnd : BattlePhase::OpponentAfterHit);
}

struct EffectPhase {
  BattlePhase player, opponent;
  int frames;
  void (*onEntry)(Duel& duel, RuleEnv& env, Side user);  // null for a pause
  bool liftsLid;  // the Matryoshka picture on the field object opens
  BattlePhase playerNext, opponentNext;
};

using P = BattlePhase;

constexpr EffectPhase kEffectPhases[] = {
    {P::PlayerSalvage, P::OpponentSalvage, 51, [](Duel& g, RuleEnv& p, Side) { ApplySalvage(g, p); }, false,
     P::PlayerTurnEnd, P::OpponentTurnEnd},
    {P::PlayerTwilight, P::OpponentTwilight, 51, [](Duel& g, RuleEnv& p, Side) { ApplyTwilightOrb(g, p); },
     false, P::PlayerTurnEnd, P::OpponentTurnEnd},
    {P::PlayerDispel, P::OpponentDispel, 51,
     [](Duel& g, RuleEnv& p, Side user) { ApplyDispel(g, p, otherSide(user)); }, true, P::PlayerTurnEnd,
     P::OpponentTurnEnd},
    {P::PlayerMatryoshka, P::OpponentMatryoshka, 51, [](Duel& g, RuleEnv& p, Side) { ApplyMatryoshka(g, p); },
     true, P::PlayerMatryoshkaWait, P::OpponentMatryoshkaWait},
    {P::PlayerMatryoshkaWait, P::OpponentMatryoshkaWait, 21, nullptr, false, P::PlayerTurnEnd, P::OpponentTurnEnd},
    {P::PlayerSpiritStone, P::OpponentSpiritStone, 21, [](Duel& g, RuleEnv& p, Side) { ApplySpiritStone(g, p); },
     false, P::PlayerTurnEnd, P::OpponentTurnEnd},
};

void StepEffectPhase(Duel& duel, RuleEnv& env, const EffectPhase& effect) {
  BattleState& b = duel.battle;
  const bool player = b.phase == effect.player;
  if (!player && b.phase != effect.opponent) return;
  const Side user = player ? Side::Player : Side::Opponent;
  if (firstFrame(b)) {
    if (effect.onEntry) effect.onEntry(duel, env, user);
    if (effect.liftsLid) env.Show(Mark::LidOpens, user);
  }
  if (effect.liftsLid) env.Show(Mark::LidLifts, user);
  if (b.phaseTimer >= effect.frames) EnterPhase(b, player ? effect.playerNext : effect.opponentNext);
}

}  // namespace

void StepSharedEffectPhases(Duel& duel, RuleEnv& env) {
  StepField(duel, env);
  for (const EffectPhase& effect : kEffectPhases) StepEffectPhase(duel, env, effect);
}

}  // namespace zalmoa
