// The record of a duel: the two sides with their command columns, and the battle-wide state. Rule
// fields only: what the screen and the moving effects keep for themselves lives with them. The game
// keeps one Duel for the whole run; StartDuel re-initialises it and every battle frame brings it up
// to date. Every number a scenario script sets is a 32-bit int or an int enum.
#pragma once

#include <array>

#include "battle/layout.h"
#include "catalogue/skill_catalogue.h"

namespace zalmoa {

inline constexpr int kRowCount = 10;
inline constexpr int kNoRow = 12;            // selectedRow when no row is chosen
inline constexpr int kNoOpponentRow = -100;  // opponentRow when the opponent has not chosen

// Every value a phase can take, named as the turn flow names them.
enum class BattlePhase : int {
  PlayerCommand = 0,
  PlayerAttack = 1,
  PlayerHeal = 2,
  PlayerMoonlight = 3,
  PlayerSlotTarget = 4,
  PlayerField = 5,
  PlayerShuffleOwn = 6,
  PlayerShuffleOpponent = 7,
  PlayerLantern = 8,
  PlayerDrain = 9,
  OpponentThinking = 10,
  OpponentCommand = 11,
  OpponentAfterHit = 12,
  OpponentHeal = 13,
  OpponentMoonlight = 14,
  OpponentLantern = 17,
  OpponentTurnEnd = 20,
  OpponentTrojan = 21,
  PlayerUpkeep = 22,
  PlayerManaStone = 23,
  PlayerTurnEnd = 30,
  PlayerTrojan = 31,
  OpponentUpkeep = 32,
  OpponentManaStone = 33,
  OpponentShuffle = 41,
  OpponentField = 55,
  OpponentMagesHeart = 56,
  OpponentDrain = 58,
  OpponentElixir = 59,
  PlayerThunderRepeat = 60,
  OpponentThunderRepeat = 61,
  PlayerStarRepeat = 70,
  BattleOver = 99,
  Opening = 101,
  OpponentFlashBeat = 302,
  PlayerFlashBeat = 303,
  PlayerStalemateCheck = 333,
  PlayerSalvage = 501,
  PlayerTwilight = 502,
  PlayerMatryoshka = 503,
  PlayerDispel = 504,
  PlayerSpiritStone = 505,
  OpponentBulletShot = 598,
  OpponentBullet = 599,
  OpponentMatryoshka = 603,
  OpponentDispel = 604,
  OpponentTwilight = 605,
  OpponentSpiritStone = 606,
  OpponentSalvage = 701,
  OpponentMatryoshkaWait = 703,
  OpponentStarRepeat = 770,
  PlayerMatryoshkaWait = 830,
  PlayerAfterHit = 888,
};

// How the current skill is activated; set every frame by the forecast.
enum class CommandKind : int {
  NotNow = -1,
  None = 0,
  Attack = 1,
  SelfHeal = 2,
  SelfAp = 3,
  Passive = 4,
  SlotTarget = 5,
  Field = 6,
  ColumnShuffle = 7,
  RowSwap = 8,
  Salvage = 9,
  Sacrifice = 10,
  ApSet = 11,
  Convert = 12,
  Dispel = 13,
  ApDouble = 14,
  Sealed = 19,
  SacrificeShot = 20,
};

// The three places a command is pressed on.
enum class TargetButton : int { None = 0, Self = 1, Opponent = 2, Field = 3 };

enum class Side : int { Player = 0, Opponent = 1 };
constexpr Side otherSide(Side side) { return side == Side::Player ? Side::Opponent : Side::Player; }

struct CommandSlot {
  SkillId skill = 0;  // 0 = empty row; an empty row keeps its ap until it is filled again
  int ap = 0;
};

using CommandColumn = std::array<CommandSlot, kRowCount>;
// The skills of ten rows without their AP: the column as the player arranged it, a dealt deck.
using ColumnSkills = std::array<SkillId, kRowCount>;

struct Combatant {
  int life = 100;
  int maxLife = 100;
  CommandColumn column{};
  int fireSealed = 0;  // 火炎封印: the side's Fire skills cannot be used through its next turn
  int iceSealed = 0;   // 氷結封印
  std::array<int, kRowCount> changedRows{};  // mark i holds row i+1 while it is shown as changed
  int snakeTimer = 0;  // 0 idle; 2..15 while SnakeHeart's delayed heal waits
  int hitsTaken = 0;
  int lifelineFalling = 0;  // 1 while the Lifeline revival runs; the side cannot lose meanwhile
  int lifelineX = 0;
  int lifelineY = 800;
  // Element a Null ability last cancelled on this side (Fire when NullFire spared it an Inferno), 0
  // none; cleared when the striker's next turn begins. The icons drawn over the portraits are the
  // moving effects' own record, which the rules tell of each cancellation and each turn start.
  int cancelMark = 0;

  // Census, retaken at fixed points of every battle frame from this side's own column.
  std::array<int, kSkillIndexCount> held{};        // rows holding each skill
  std::array<int, kElementCount> elementCount{};   // rows holding a skill of each element
  // The skills the census above was counted from: a census of the same skills counts nothing again.
  std::array<SkillId, kRowCount> countedSkills{};
  int counted = 0;  // 1 once a census has been taken

  bool has(SkillId skill) const { return skill >= 0 && skill < kSkillIndexCount && held[skill] > 0; }
  // Whether a row holds the skill right now, whatever the census last counted: for rules decided
  // after the action phases changed the column within the same frame.
  bool holdsNow(SkillId skill) const {
    for (const CommandSlot& slot : column)
      if (slot.skill == skill) return true;
    return false;
  }
  int countOf(Element element) const { return elementCount[static_cast<int>(element)]; }
  CommandSlot& row(int r) { return column[r - 1]; }
  const CommandSlot& row(int r) const { return column[r - 1]; }
};

struct BattleState {
  BattlePhase phase = BattlePhase::Opening;
  int phaseTimer = 0;
  int openingTimer = 0;
  int endTimer = 0;
  int turn = 1;
  int turnOdd = 1;
  int opponentFirst = 0;
  int stage = 0;
  int stageFought = 0;

  // the command being chosen or carried out
  int selectedRow = 1;
  SkillId currentSkill = 0;
  CommandKind commandKind = CommandKind::None;
  Element pendingElement = Element::None;
  int pendingPower = 0;
  int hitDamage = 0;
  int secondDamage = 0;  // a field attack's damage to the caster's own side
  Element nullifiedBy = Element::None;
  int targetRow = 0;
  int middleColumnX = kMiddleColumnHome;
  TargetButton hoverTarget = TargetButton::None;
  int buttonHeld = 0;
  int opponentRow = kNoOpponentRow;
  int opponentHitLanded = 0;  // the opponent's hit of this turn has landed: its swords stay usable
  int opponentTarget = 0;     // the row the opponent's MagesHeart boosts, 11 = none
  int heartThreshold = 0;     // the opponent's MagesHeart score, until a pump row outgrows it
  int blockedTimer = 0;       // frames the player has had nothing usable but could not pass

  // battle-long counters
  SkillId lastDestroyed = 0;
  int fireActivations = 0;
  int iceActivations = 0;
  int mashCount = 0;
  std::array<int, kRowCount> dispelOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int playerFilledRows = 0;
  int stuckCount = 0;
  int flashBeatBy = 0;  // 1 the player's FlashBeat, 2 the opponent's, destroys at the next frame
  int changedRowsTimer = 0;

  // turn-start and turn-end walkers: their position decides the frame of the heal or the damage
  int trojanX = 0, trojanDamage = 0;
  int manaX = 0, manaCount = 0;

  // the moving effect of the action: the projectile's x decides the frame of the hit (what only
  // moves with it, its rock and creature, lives with the effects)
  int shotX = kOffScreenX, shotY = 0;

  ColumnSkills startingColumn{};  // the player's skills as the duel started with them
  ColumnSkills opponentDeck{};
  ColumnSkills mirrorColumn{};
};

// How the battle ended, in the frame it ends: the battle scene then leaves for the result or for
// stage select. Set by the end check, cleared when a duel starts.
enum class DuelOutcome : int { Undecided = 0, Won = 1, Lost = 2 };

struct Duel {
  BattleState battle;
  Combatant player;
  Combatant opponent;
  DuelOutcome outcome = DuelOutcome::Undecided;

  Combatant& side(Side s) { return s == Side::Player ? player : opponent; }
  const Combatant& side(Side s) const { return s == Side::Player ? player : opponent; }
};

}  // namespace zalmoa
