// What the rules ask of the world around them: the seeded rule stream, the sound cues they start,
// and the marks they leave for the moving effects (a hit marker at a portrait, a number to float
// up), and what happened for the battle log. The game passes one that plays the sounds and hands the marks to its effects; a simulation
// passes one that keeps only the random stream.
#pragma once

#include <cstdint>

#include "battle/rules/battle_log.h"
#include "battle/rules/duel.h"

namespace zalmoa {

enum class Cue : std::uint8_t {
  Strike,            // a hit or damage lands
  Nullified,         // a hit is cancelled by an auto ability
  Heal,
  Gear,              // a column or a row changes: shuffle, swap, AP change, revival
  Click,             // a row picked in the player's column, a press counted
  BattleMusicStops,  // the battle is decided
};

// What the rules leave for the moving effects to show; the rules never read them back.
enum class Mark : std::uint8_t {
  HitMarker,           // the marker over the side's portrait
  DamageNumber,        // battle.hitDamage floats up from the side's portrait
  SecondDamageNumber,  // battle.secondDamage, a field attack's damage to its caster
  HealNumber,          // value floats up from the side's portrait
  OpponentHitPose,     // the opponent's portrait shows its hit pose
  TrojanLeaves,        // the side's TrojanHorse walks out after its deed
  ManaStoneLeaves,     // the side's ManaStone walker walks out after its heal
  DispelCard,          // value: the auto ability Dispel destroyed, whose card fades out
  CancelIcon,          // value: the Element a Null ability cancelled on the side's hit, 0 none; its
                       // icon stays over the portrait until the striker's next turn begins
  FieldNullIcon,       // NullFire spared the side a field attack: its icon stays until the next turn
  TurnBegins,          // the side's turn begins: the icons of the last action go
  // The action's moving pictures, which no rule reads; the effects move them as the rules say.
  ShotLaunched,        // the side's shot leaves: its rock starts above the target, its creature at the start
  CompanionWalks,      // the creature running along the side's shot takes a step
  RockFalls,           // the rock of the side's shot falls a step
  FieldStreamsStart,   // a field attack's second stream starts in the middle
  FieldStreamFlows,    // and races right a step
  LanternStrips,       // value: 0 the strips start at both ends, 1 they cross a step, 2 they are gone
  LidOpens,            // an effect on the field object turns the Matryoshka picture to its next stage
  LidLifts,            // and its lid rises a step, until the next turn begins
};

class RuleEnv {
 public:
  virtual ~RuleEnv() = default;
  // Uniform in 0..n from the seeded rule stream.
  virtual int Random(int n) = 0;
  virtual void Play(Cue) {}
  virtual void Show(Mark, Side, int /*value*/ = 0) {}
  // A deed for the battle log; the rules never read it back.
  virtual void Tell(const BattleEvent&) {}
};

// A rule draw from lo to hi, both included.
inline int RandomBetween(RuleEnv& env, int lo, int hi) { return lo + env.Random(hi - lo); }

}  // namespace zalmoa
