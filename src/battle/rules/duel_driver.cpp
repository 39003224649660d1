// A duel's frame in its one order (duel_driver.h): the bookkeeping and the button in every scene,
// and the battle's rule steps as one list, cut where the battle scene draws a layer.
#include "battle/rules/duel_driver.h"

#include <algorithm>

#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

// Tells of each seal of the side that is gone since `fire` and `ice` were taken.
void TellLiftedSeals(Duel& duel, RuleEnv& env, Side side, int fire, int ice) {
  const Combatant& c = sideOf(duel, side);
  if (fire != 0 && c.fireSealed == 0) Tell(env, duel, {.kind = BattleEventKind::SealLifted, .side = side, .element = Element::Fire});
  if (ice != 0 && c.iceSealed == 0) Tell(env, duel, {.kind = BattleEventKind::SealLifted, .side = side, .element = Element::Ice});
}

// In the player's command phase the selected row's skill is the one shown, and the opponent's
// seals, which lasted through its own turn, fall away.
void ShowSelectedCommand(Duel& duel, RuleEnv& env) {
  BattleState& b = duel.battle;
  if (b.selectedRow < 1) b.selectedRow = 1;
  if (b.phase != BattlePhase::PlayerCommand) return;
  b.currentSkill = b.selectedRow >= 1 && b.selectedRow <= kRowCount ? duel.player.row(b.selectedRow).skill : NoSkill;
  const int fire = duel.opponent.fireSealed, ice = duel.opponent.iceSealed;
  duel.opponent.fireSealed = 0;
  duel.opponent.iceSealed = 0;
  TellLiftedSeals(duel, env, Side::Opponent, fire, ice);
}

void ClampLives(Duel& duel) {
  for (Combatant* side : {&duel.player, &duel.opponent}) {
    if (side->maxLife < side->life) side->life = side->maxLife;
    if (side->life < 1) side->life = 0;
    if (side->maxLife < 1) side->maxLife = 0;
  }
}

// A middle-column pick means something only to the skills that use one.
void ForgetTargetRowOfOtherSkills(Duel& duel) {
  if (!takesTargetRow(duel.battle.currentSkill)) duel.battle.targetRow = 0;
}

// Every frame in every scene: the middle column's copy of the player's skills, the odd turn.
void BeginDuelFrame(Duel& duel) {
  for (int i = 0; i < kRowCount; ++i) duel.battle.mirrorColumn[i] = duel.player.column[i].skill;
  duel.battle.turnOdd = duel.battle.turn % 2 != 0 ? 1 : 0;
}

void StepDuelOpening(Duel& duel, RuleEnv& env) {
  // 1. FlashBeat's destruction, then its pauses
  StepFlashBeatDestruction(duel, env);
  StepFlashBeatPauses(duel);
  // 2. SnakeHeart's delayed heals
  StepSnakeHeartTimers(duel, env);
  // 3. presence of the auto abilities; the pause after the player's attack
  TakeBattleCensus(duel);
  StepPlayerAfterHitTimer(duel);
}

void StepDuelTurn(Duel& duel, RuleEnv& env) {
  // 4. the player's selected command
  ShowSelectedCommand(duel, env);
  // 5. life clamps, player first
  ClampLives(duel);
  // 6. column counts; guarding auto abilities back at AP 9
  TakeBattleCensus(duel);
  KeepPassiveRowsAtNine(duel);
  // 7. turn end and turn start
  StepPlayerTurnEnd(duel);
  StepTrojan(duel, env, Side::Player);
  StepPlayerStalemateCheck(duel);
  StepChangedRowsTimer(duel);
  StepUpkeep(duel, Side::Player);
  StepManaStone(duel, env, Side::Player);
  StepOpponentTurnEnd(duel);
  StepTrojan(duel, env, Side::Opponent);
  StepUpkeep(duel, Side::Opponent);
  StepManaStone(duel, env, Side::Opponent);
  // 8. the opponent's decision, then the AP limit
  const int playerFire = duel.player.fireSealed, playerIce = duel.player.iceSealed;
  StepOpponentThinking(duel);
  TellLiftedSeals(duel, env, Side::Player, playerFire, playerIce);
  TakeBattleCensus(duel);
  LimitAp(duel);
  ForgetTargetRowOfOtherSkills(duel);
}

// 9. the forecast of the current skill
bool StepDuelForecast(Duel& duel, RuleEnv& env) { return StepForecast(duel, env); }

void StepDuelAction(Duel& duel, RuleEnv& env, int mouseX, int mouseY) {
  // 10. repeats, then the player's activation
  StepRepeatPhases(duel, env);
  UpdateHoverTarget(duel, mouseX, mouseY);
  ActivateCommand(duel, env);
  StepBlockedTurnPass(duel);
  // 11. action phases: the player's and the shared effects, the opponent's dispatch, the opponent's
  StepPlayerActionPhases(duel, env);
  StepSharedEffectPhases(duel, env);
  DispatchOpponentCommand(duel, env);
  StepOpponentActionPhases(duel, env);
}

void StepDuelEnd(Duel& duel, RuleEnv& env) {
  // 12. the coin toss, the Lifeline revival and the end of the battle
  StepOpening(duel, env);
  StepLifelineRevival(duel, env);
  CheckBattleEnd(duel, env);
}

// A decided battle leaves; the duel is undecided again.
DuelOutcome LeaveDecidedBattle(Duel& duel) {
  const DuelOutcome decided = duel.outcome;
  duel.outcome = DuelOutcome::Undecided;
  return decided;
}

// ---- frames that only run a wait's clocks (SkipQuietFrames)

// What every battle frame puts right, already right: then a frame that only runs a clock leaves
// everything else as it is.
bool Settled(const Duel& duel, const DuelPointer& pointer) {
  const BattleState& b = duel.battle;
  if (duel.outcome != DuelOutcome::Undecided || b.buttonHeld != 0 || b.flashBeatBy != 0 || b.blockedTimer != 0) return false;
  if (!DuelBookkeepingDone(duel) || b.selectedRow < 1) return false;
  if (!takesTargetRow(b.currentSkill) && b.targetRow != 0) return false;
  if (b.hoverTarget != targetButtonAt(pointer.x, pointer.y)) return false;
  for (const Combatant* side : {&duel.player, &duel.opponent}) {
    if (side->life > side->maxLife || (side->life < 1 && side->life != 0) || (side->maxLife < 1 && side->maxLife != 0)) return false;
    if (side->snakeTimer != 0 || side->lifelineFalling != 0 || (side->life < 1 && side->holdsNow(Lifeline))) return false;
    if (side->counted == 0) return false;
    for (int i = 0; i < kRowCount; ++i) {
      const CommandSlot& slot = side->column[i];
      if (side->countedSkills[i] != slot.skill || slot.ap >= 100 || (isPassiveSkill(slot.skill) && slot.ap != 9)) return false;
    }
  }
  if (b.playerFilledRows != kRowCount - duel.player.held[NoSkill]) return false;
  if (b.phase == BattlePhase::BattleOver) return true;
  // Outside the end, nobody is down and the player still has a usable row.
  return duel.player.life >= 1 && duel.opponent.life >= 1 && b.stuckCount < kRowCount;
}

// The waits whose frames may only run a clock.
bool HasQuietClock(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::OpponentThinking: case BattlePhase::OpponentAfterHit: case BattlePhase::PlayerAfterHit:
    case BattlePhase::PlayerMoonlight: case BattlePhase::OpponentMoonlight: case BattlePhase::Opening:
    case BattlePhase::PlayerHeal: case BattlePhase::OpponentHeal: case BattlePhase::PlayerAttack:
    case BattlePhase::OpponentCommand: case BattlePhase::BattleOver:
      return true;
    default:
      return false;
  }
}

// How far the shot of a side moves in the coming frame, its phaseTimer still before it.
int PlayerShotStep(const BattleState& b) { return (b.mashCount >= 1 ? 7 : 14) + (b.currentSkill == Thunder ? 12 : 0); }
int OpponentShotStep(const BattleState& b, int phaseTimer) {
  return (b.currentSkill == Thunder ? 12 : 0) + (phaseTimer + 1 > kOpponentShotWaits ? 14 : 0);
}

// The end of a decided battle: true when the coming frame only counts endTimer on.
bool EndCountsQuietly(const Duel& duel, int& endTimer) {
  const auto isDown = [](const Combatant& s) { return s.life < 1; };  // Settled: no Lifeline is left
  int timer = endTimer;
  if (isDown(duel.opponent) && ++timer >= kWinEndsAt) return false;
  for (const bool defeated : {isDown(duel.player), duel.battle.stuckCount >= kRowCount}) {
    if (defeated && ++timer >= kDefeatEndsAt) return false;
  }
  endTimer = timer;
  return true;
}

// Counts the rule stream's draws.
class DrawCounter final : public RuleEnv {
 public:
  explicit DrawCounter(RuleEnv& env) : env_(env) {}
  int Random(int n) override {
    ++draws;
    return env_.Random(n);
  }
  int draws = 0;

 private:
  RuleEnv& env_;
};

// The frames to come, at most `most`, in which running the phase's clocks is all a frame would do,
// played: the clocks run on, and the forecast is made again in each of them as the frame would.
int PlayQuietFrames(Duel& duel, RuleEnv& env, int most) {
  BattleState& b = duel.battle;
  bool anyMark = false;
  for (const Combatant* side : {&duel.player, &duel.opponent}) {
    for (const int mark : side->changedRows) anyMark = anyMark || mark != 0;
  }
  // The marks are cleared on the frame their timer reaches its end.
  if (anyMark) most = std::min(most, kChangedRowsShowFor - 1 - b.changedRowsTimer);
  // A timer that ends the phase on the frame it reaches `endsAt`.
  const auto timerFrames = [&](int endsAt) { return std::min(most, endsAt - 1 - b.phaseTimer); };
  int n = 0;
  bool forecasts = false;
  bool timed = true;  // the phase's clock is phaseTimer
  switch (b.phase) {
    case BattlePhase::OpponentThinking:
      if (duel.player.fireSealed != 0 || duel.player.iceSealed != 0) return 0;
      n = timerFrames(kThinkingEndsAt);
      break;
    case BattlePhase::OpponentAfterHit:
      n = timerFrames(kOpponentAfterHitEndsAt);
      forecasts = true;
      break;
    case BattlePhase::PlayerAfterHit:
      n = timerFrames(kPlayerAfterHitEndsAt);
      break;
    case BattlePhase::PlayerMoonlight:
      n = timerFrames(kPlayerMoonlightEndsAt);
      break;
    case BattlePhase::OpponentMoonlight:
      n = timerFrames(kOpponentMoonlightEndsAt);
      forecasts = true;
      break;
    case BattlePhase::Opening:
      // The opening counts its own timer to the coin toss.
      n = std::min(most, kCoinTossAt - 1 - b.openingTimer);
      if (n > 0) b.openingTimer += n;
      timed = false;
      break;
    case BattlePhase::PlayerHeal: {
      // The heal lands on the first frame; the sparkle then rises until it passes y 50.
      if (b.phaseTimer == 0) return 0;
      n = b.shotY < 50 ? 0 : std::min(most, (b.shotY - 50) / 5);
      if (n > 0) b.shotY -= 5 * n;
      break;
    }
    case BattlePhase::OpponentHeal: {
      // The sparkle rises from the first frame until the heal lands as it passes y 100.
      if (b.phaseTimer == 0) return 0;
      const int step = b.currentSkill == StarPiece ? 20 : 5;
      n = b.shotY < 100 ? 0 : std::min(most, (b.shotY - 100) / step);
      if (n > 0) b.shotY -= step * n;
      forecasts = true;
      break;
    }
    case BattlePhase::PlayerAttack: {
      // In flight (its first frame launches it) until it passes the opponent's portrait.
      if (b.phaseTimer == 0) return 0;
      const int step = PlayerShotStep(b);
      n = b.shotX > kOpponentPortraitX ? 0 : std::min(most, (kOpponentPortraitX - b.shotX) / step);
      if (n > 0) b.shotX += n * step;
      break;
    }
    case BattlePhase::OpponentCommand: {
      // An attack in flight (its first frame launches it, or dispatches another command) until it
      // passes the player's portrait.
      if (b.phaseTimer == 0) return 0;
      int x = b.shotX;
      while (n < most && x - OpponentShotStep(b, b.phaseTimer + n) >= kPlayerPortraitX) x -= OpponentShotStep(b, b.phaseTimer + n++);
      b.shotX = x;
      forecasts = true;
      break;
    }
    case BattlePhase::BattleOver: {
      int endTimer = b.endTimer;
      while (n < most && EndCountsQuietly(duel, endTimer)) ++n;
      b.endTimer = endTimer;
      timed = false;
      break;
    }
    default:
      return 0;
  }
  if (n <= 0) return 0;
  if (timed) b.phaseTimer += n;
  if (anyMark) b.changedRowsTimer += n;
  if (forecasts) {
    // A forecast that draws nothing gives the same every frame: once is each frame's.
    DrawCounter counted(env);
    StepForecast(duel, counted);
    if (counted.draws > 0) {
      for (int i = 1; i < n; ++i) StepForecast(duel, env);
    }
  }
  return n;
}

}  // namespace

bool DuelBookkeepingDone(const Duel& duel) {
  for (int i = 0; i < kRowCount; ++i) {
    if (duel.battle.mirrorColumn[i] != duel.player.column[i].skill) return false;
  }
  return duel.battle.turnOdd == (duel.battle.turn % 2 != 0 ? 1 : 0);
}

int SkipQuietFrames(Duel& duel, RuleEnv& env, const DuelPointer& pointer, int most) {
  if (most <= 0 || pointer.down || !HasQuietClock(duel.battle.phase) || !Settled(duel, pointer)) return 0;
  return PlayQuietFrames(duel, env, most);
}

void RunDuelFrame(Duel& duel, RuleEnv& env, const DuelPointer& pointer, bool inBattle, DuelLatch button,
                  DuelFrameHost& host) {
  BeginDuelFrame(duel);
  // The press runs on every frame the button is down; the latch marks the press's first frame.
  if (pointer.down) {
    SamplePressForBattle(duel, env, BattlePointer{pointer.x, pointer.y, button.latch == 0, inBattle}, button.lastClick);
    host.TakeScenePresses();
    button.latch = 1;
  } else {
    button.latch = 0;
    button.lastClick = 0;
  }
  host.StepScenes();
}

DuelOutcome StepBattle(Duel& duel, RuleEnv& env, const DuelPointer& pointer, DuelPainter& painter) {
  // The press only runs while the button is down; on release the hold ends here.
  if (!pointer.down) ReleaseButton(duel);
  StepDuelOpening(duel, env);
  painter.AfterOpening();
  StepDuelTurn(duel, env);
  painter.AfterTurn();
  painter.AfterForecast(StepDuelForecast(duel, env));
  StepDuelAction(duel, env, pointer.x, pointer.y);
  painter.AfterAction();
  StepDuelEnd(duel, env);
  const DuelOutcome decided = LeaveDecidedBattle(duel);
  painter.AfterEnd(decided);
  return decided;
}

}  // namespace zalmoa
