// The opponent's mind: every row gets a score from a fixed table of hand-written rules, and the
// best row is used. It never looks ahead and draws no random number for the choice.
#include "battle/rules/rules.h"

namespace zalmoa {
namespace {

using E = Element;

// What the rules look at, taken from both columns as they stand at the decision.
struct Facts {
  // Facts keeps references into the Duel, so it is only valid while that duel lives; GatherFacts
  // fills every field once per decision, and ScoreOpponentRows then changes only ap from row to
  // row.
  const Duel& duel;
  const Combatant& player;
  const Combatant& opponent;
  // Stays 0 after GatherFacts; ScoreOpponentRows sets it before each row is scored, because both
  // the table and AfterTable read it.
  int ap = 0;  // of the row being scored
  int life = 0, max = 0, playerLife = 0, turn = 0;
  // Indexed by the Element cast to int; an entry is true when the player holds an auto ability
  // whose nullifiesOf gives that element.
  bool playerNullOf[kElementCount] = {};
  bool playerRow1Dark = false, playerRow1Fire = false, opponentCombo = false;
  // LowAp12 counts filled player rows at 1 or 2 ap and LowAp01 counts those at 0 or 1, so a row at
  // 1 ap counts in both; HighApSum adds the ap of each row at 16 or more, e.g. rows at 16 and 20
  // give 36.
  int playerLowAp12 = 0, playerLowAp01 = 0, playerFullRepeaters = 0, playerHighApSum = 0;
  int playerBlockers = 0, playerPumpAp = 0, playerMeteorCount = 0;
  // row10Swap is 1 when the player's row 10 qualifies, else 2 when the opponent's does, else 0;
  // open and blocked split the elements the opponent attacks with by whether the player nullifies
  // them.
  int opponentLowAp = 0, opponentPumpers = 0, row10Swap = 0, openElements = 0, blockedElements = 0;

  bool null(E element) const { return playerNullOf[static_cast<int>(element)]; }
  bool playerHas(SkillId skill) const { return player.has(skill); }
  bool opponentHas(SkillId skill) const { return opponent.has(skill); }
  // WindGodCloth scores on odd turns and ThunderGodDrum on even ones, so at most one of the two is
  // live on a turn.
  bool oddTurn() const { return turn % 2 == 1; }
};

bool isDarkOpener(SkillId skill) { return skill == PoisonSkull || skill == DarkMatango || skill == EvilWorm; }

Facts GatherFacts(const Duel& duel) {
  // The three references take the first three members in order; every other member keeps its
  // default initializer until it is set below.
  Facts f{duel, duel.player, duel.opponent};
  const Combatant& player = duel.player;
  const Combatant& opponent = duel.opponent;
  f.life = opponent.life;
  f.max = opponent.maxLife;
  f.playerLife = player.life;
  f.turn = duel.battle.turn;
  // A skill marks an element only if the player holds it and it nullifies something; two skills
  // for the same element set the same flag, so nothing is counted twice.
  for (const SkillId skill : autoAbilitySet) {
    if (player.has(skill) && nullifiesOf(skill) != E::None) f.playerNullOf[static_cast<int>(nullifiesOf(skill))] = true;
  }
  f.playerRow1Dark = isDarkOpener(player.row(1).skill);
  f.playerRow1Fire = isInGroup(player.row(1).skill, E::Fire);
  f.opponentCombo = opponent.has(BubbleAttack) && opponent.has(FireBlast);

  // pumpAp ends as the highest ap among the player's pumping rows; ShockWave and Catfish count
  // only when the opponent lacks the matching Null ability.
  int pumpAp = 0;
  bool liveMeteor = false;
  for (const CommandSlot& slot : player.column) {
    const bool filled = slot.skill != NoSkill;
    if (filled && (slot.ap == 1 || slot.ap == 2)) ++f.playerLowAp12;
    if (filled && (slot.ap == 0 || slot.ap == 1)) ++f.playerLowAp01;
    // No filled check is needed here because both skills are real skills.
    if ((slot.skill == Thunder || slot.skill == StarPiece) && slot.ap >= 9) ++f.playerFullRepeaters;
    if (slot.ap >= 16) f.playerHighApSum += slot.ap;
    if (isPassiveSkill(slot.skill)) ++f.playerBlockers;
    const bool pumps = slot.skill == Sunshine || (slot.skill == ShockWave && !opponent.has(NullWind)) ||
                       (slot.skill == Catfish && !opponent.has(NullElectric));
    if (pumps && slot.ap > pumpAp) pumpAp = slot.ap;
    if (slot.skill == Meteor) {
      ++f.playerMeteorCount;
      // Every Meteor row is counted, but only one with at least 1 ap makes liveMeteor true.
      liveMeteor = liveMeteor || slot.ap >= 1;
    }
  }
  // A live Meteor zeroes the figure: Sunshine at 7 ap next to a Meteor at 1 ap gives 0, which is
  // the base score TwilightOrb starts from.
  f.playerPumpAp = liveMeteor ? 0 : pumpAp;

  for (const CommandSlot& slot : opponent.column) {
    // Thunder and StarPiece rows are left out of the low-ap count that Moonlight's rules read.
    if (slot.skill != NoSkill && slot.ap < 2 && slot.skill != Thunder && slot.skill != StarPiece) ++f.opponentLowAp;
    if (slot.skill == ShockWave || slot.skill == Sunshine || slot.skill == Catfish) ++f.opponentPumpers;
  }

  const auto isRow10Opener = [](SkillId skill) { return isDarkOpener(skill) || skill == TrojanHorse; };
  // The player's row 10 is tested first, so when both rows qualify the value is 1, and Lantern's
  // rule for 2 does not apply.
  f.row10Swap = isRow10Opener(player.row(10).skill) ? 1 : isRow10Opener(opponent.row(10).skill) ? 2 : 0;

  // Index 0 is never counted. With Fire and Ice attacks held and only Fire nullified by the
  // player, blocked ends at 1 and open at 1.
  for (int e = 1; e < kElementCount; ++e) {
    if (opponent.elementCount[e] == 0) continue;  // the opponent has no attack of this element
    if (f.playerNullOf[e]) ++f.blockedElements;
    else ++f.openElements;
  }
  return f;
}

// A score with rules applied from left to right; a later rule that applies replaces the value.
class Score {
 public:
  constexpr explicit Score(int value) : value_(value) {}
  // when replaces the value and does not add to it, and it returns itself so calls chain;
  // Score(8).when(true, 16).when(true, 4) yields 4, because the last rule that applies wins.
  constexpr Score& when(bool applies, int value) {
    if (applies) value_ = value;
    return *this;
  }
  // The conversion lets each lambda return a chain of when calls as its int result.
  constexpr operator int() const { return value_; }

 private:
  int value_;
};

struct ScoreRow {
  SkillId skill;
  // Only lambdas without captures turn into plain function pointers, which the constexpr table
  // needs.
  int (*score)(const Facts& f);
};

constexpr int zero(const Facts&) { return 0; }

// Indexed directly by SkillId, with NoSkill at 0; the static_assert below rejects any row out of
// order.
constexpr ScoreRow kScores[kSkillCount + 1] = {
    {NoSkill, zero},
    {ShockWave, [](const Facts& f) -> int { return Score(f.ap).when(f.null(E::Wind), 3); }},
    {FireBullet, [](const Facts& f) -> int { return Score(f.duel.battle.fireActivations + 7).when(f.null(E::Fire), 2); }},
    {BubbleAttack, [](const Facts& f) -> int {
       // When the player's row 1 is in the Fire group the score is 16 plus the opponent's held
       // FireBlast count, e.g. 2 held gives 18; a Null Ice on the player then forces 4.
       return Score(8).when(f.playerRow1Fire, f.opponent.held[FireBlast] + 16).when(f.null(E::Ice), 4);
     }},
    {Thunder, [](const Facts& f) -> int {
       // At 5 ap this gives 10, or 35 when the player holds SevenStars; a player Null Electric
       // overrides either with 2.
       return Score(f.ap * 2).when(f.playerHas(SevenStars), f.ap * 7).when(f.null(E::Electric), 2);
     }},
    {Ichimokuren, [](const Facts& f) -> int { return Score(f.turn).when(f.null(E::Wind), 1); }},
    {Sunshine, [](const Facts& f) -> int { return f.ap - 1; }},
    {Moonlight, [](const Facts& f) -> int {
       // The Meteor rule comes last, so when both rules apply the score is 20.
       return Score(1)
           .when(f.opponentLowAp >= 1 && f.life >= 16, 12)
           .when(f.opponentLowAp >= 1 && f.playerHas(Meteor), 20);
     }},
    {Meteor, [](const Facts& f) -> int {
       // With Fire open and no player Moonlight, 3 player rows at 1 or 2 ap give 3 + 8 = 11.
       const bool nullFire = f.null(E::Fire);
       Score s(1);
       if (!nullFire) {
         // s is a named object, so the when calls that follow change it in place.
         s = Score(f.playerHas(Moonlight) ? 4 : f.playerLowAp12 + 8);
         s.when(f.playerLowAp12 >= 10 && f.playerLife >= 21, 24);
       }
       // This rule does not need Fire to be open, but a player Null Fire turns its 24 into 1.
       s.when(f.playerLowAp01 >= 6 && !f.playerHas(Moonlight), nullFire ? 1 : 24);
       return s.when(f.playerRow1Fire && f.opponentCombo, 3);
     }},
    {PetalStorm, [](const Facts& f) -> int { return Score(7).when(f.null(E::Ice), 1); }},
    {ThunderDragon, [](const Facts& f) -> int { return Score(8).when(f.null(E::Electric), 1); }},
    {PoisonSkull, [](const Facts& f) -> int { return Score(f.playerLife / 5).when(f.null(E::Dark), 1); }},
    {Tempest, [](const Facts&) -> int { return 4; }},
    {GoronGoron, [](const Facts& f) -> int { return Score(10).when(f.null(E::Physical), 2); }},
    {IceBullet, [](const Facts& f) -> int { return Score(f.duel.battle.iceActivations * 2 + 1).when(f.null(E::Ice), 1); }},
    {Shining, [](const Facts& f) -> int { return Score(16).when(f.null(E::Light), 1); }},
    {DarkMatango, [](const Facts& f) -> int { return Score(f.opponent.hitsTaken).when(f.null(E::Dark), 1); }},
    {NullPhysical, zero},
    {NullFire, zero},
    {NullIce, zero},
    {NullElectric, zero},
    {NullWind, zero},
    {NullLight, zero},
    {NullDark, zero},
    {Tornado, [](const Facts& f) -> int { return Score(9).when(f.null(E::Wind), 1); }},
    {Salamander, [](const Facts& f) -> int { return Score(3 * f.opponent.countOf(E::Fire)).when(f.null(E::Fire), 1); }},
    {Catfish, [](const Facts& f) -> int { return Score(0).when(!f.null(E::Electric), f.ap); }},
    {StatueThrow, [](const Facts&) -> int { return 4; }},
    {MagesHeart, [](const Facts& f) -> int {
       // heartThreshold can already have been zeroed by ScoreOpponentRows, which makes this 0 when
       // neither life check applies.
       return Score(1)
           .when(f.opponentPumpers >= 1, f.duel.battle.heartThreshold)
           .when(f.life < 20, 1)
           .when(f.playerLife < 20, 1);
     }},
    {Inferno, [](const Facts& f) -> int {
       // Both conditions must hold at once: Fire not nullified, and either the opponent's own
       // NullFire or the player below 18 life.
       return Score(1).when(!f.null(E::Fire) && (f.opponentHas(NullFire) || f.playerLife < 18), 19);
     }},
    {Lightning, [](const Facts& f) -> int { return Score(3 * f.opponent.countOf(E::Electric)).when(f.null(E::Electric), 1); }},
    {CoralCrown, [](const Facts& f) -> int { return f.playerLife >= f.life || f.life >= 88 ? 0 : 14; }},
    {BlizzardSword, [](const Facts& f) -> int { return f.life >= f.playerLife ? 0 : Score(13).when(f.null(E::Ice), 1); }},
    {ManaStone, zero},
    {Shuffle, [](const Facts& f) -> int { return Score(1).when(f.playerRow1Dark, 16); }},
    {Lantern, [](const Facts& f) -> int {
       // Either rule gives 41, the highest fixed score in the table, so Lantern then beats any
       // other row that has only a fixed score.
       return Score(1)
           .when(f.opponent.row(10).skill == TrojanHorse && f.player.row(10).skill != TrojanHorse, 41)
           .when(f.opponentHas(DivinePunishment) && f.row10Swap == 2, 41);
     }},
    {TrojanHorse, zero},
    {EvilWorm, [](const Facts& f) -> int { return f.null(E::Dark) ? 3 : f.playerRow1Dark ? 6 : 21; }},
    {DivinePunishment, [](const Facts& f) -> int { return Score(5 * f.player.countOf(E::Dark)).when(f.null(E::Light), 1); }},
    {LifeDrain, [](const Facts& f) -> int { return Score(6).when(f.life < 93, 11).when(f.null(E::Dark), 3); }},
    {ElixirOfOblivion, [](const Facts& f) -> int {
       // Life 40 with max 70 passes both tests (40 < 50 and 40 < 52) and scores 20, but a player
       // below 18 life overrides that with 2.
       return Score(4).when(f.life < 50 && f.life < f.max - 18, 20).when(f.playerLife < 18, 2);
     }},
    {MonsterFish, [](const Facts& f) -> int { return Score(2 * f.player.countOf(E::Fire) + 7).when(f.null(E::Ice), 1); }},
    {FireWheel, [](const Facts& f) -> int { return Score(f.duel.battle.iceActivations + 7).when(f.null(E::Fire), 1); }},
    {ThunderSword, [](const Facts& f) -> int { return f.life >= f.playerLife ? 0 : Score(14).when(f.null(E::Electric), 3); }},
    {FireBlast, [](const Facts& f) -> int { return Score(9).when(f.opponentHas(BubbleAttack), 15).when(f.null(E::Fire), 1); }},
    {FlashBeat, [](const Facts& f) -> int {
       const int electric = f.player.countOf(E::Electric);
       // Each threshold uses >=, so a higher count passes every lower test as well and the last
       // one decides: 0 electric gives 5, 1 gives 13, 2 gives 16, 3 or more give 21.
       return Score(5).when(electric >= 1, 13).when(electric >= 2, 16).when(electric >= 3, 21).when(f.null(E::Light), 1);
     }},
    {StarPiece, [](const Facts& f) -> int {
       // At 4 ap, life 30, max 60 and turn 6: 12 + 30 = 42 < 60, so the score is ap * 3 = 12.
       return Score(6).when(f.life < 40, f.ap * 2).when(f.ap * 3 + f.life < f.max && f.turn >= 5 && f.life < 42, f.ap * 3);
     }},
    {PhilosophersStone, [](const Facts& f) -> int {
       // With countOf 4 the heal is 12; at life 50 and max 55, 62 is not below 55 but is below 75
       // while life is under 60, so the score is 12.
       const int heal = 3 * f.opponent.countOf(E::Light);
       return Score(2)
           .when(heal + f.life < f.max, heal)
           .when(heal + f.life < f.max + 20 && f.life < 60, heal)
           .when(heal + f.life < f.max + 20 && f.playerLife < 12, 8);
     }},
    {BulletOfOblivion, [](const Facts& f) -> int {
       // Lifeline on the player's side keeps the low-life rule from firing.
       return Score(8).when(f.playerLife < 18 && !f.playerHas(Lifeline), 15).when(f.null(E::Magic), 1);
     }},
    {SoulSteal, [](const Facts& f) -> int { return Score(1).when(f.playerLife < 2, 50); }},
    {SevenStars, zero},
    {WindGodCloth, [](const Facts& f) -> int { return f.oddTurn() ? Score(12).when(f.null(E::Wind), 3) : Score(0); }},
    {ThunderGodDrum, [](const Facts& f) -> int { return f.oddTurn() ? Score(0) : Score(12).when(f.null(E::Electric), 3); }},
    {MegatonHammer, [](const Facts& f) -> int {
       // Any skill in the player's row 10 gives 18.
       return Score(3).when(f.player.row(10).skill != NoSkill, 18).when(f.null(E::Physical), 2);
     }},
    {SnakeHeart, zero},
    {BaroqueStone, [](const Facts& f) -> int { return Score(8).when(f.null(E::Magic), 2); }},
    {Poison, [](const Facts& f) -> int { return Score(8).when(f.null(E::Magic), 2); }},
    {DragonBreath, [](const Facts& f) -> int {
       // SevenStars comes last, so it sets 7 even over a player Null Fire.
       return Score(2)
           .when(f.life + 16 < f.max, 16)
           .when(f.playerLife < 17 && f.max >= 17 && !f.playerHas(Lifeline), 21)
           .when(f.null(E::Fire), 1)
           .when(f.playerHas(SevenStars), 7);
     }},
    {Matryoshka, [](const Facts& f) -> int {
       // The base grows with the player's blockers, e.g. 3 blockers give 8; openElements 0 also
       // covers an opponent with no attacks at all, and the combo rules after it can pull 27 back
       // to 18.
       return Score(f.playerBlockers * 2 + 2)
           .when(f.blockedElements >= 1, 13)
           .when(f.blockedElements >= 2, 14)
           .when(f.null(E::Fire) && f.playerHas(Inferno), 24)
           .when(f.null(E::Light) && f.player.countOf(E::Electric) >= 3 && f.opponentHas(FlashBeat), 24)
           .when(f.openElements == 0, 27)
           .when(f.opponentCombo && f.null(E::Fire), 18)
           .when(f.opponentCombo && f.null(E::Ice), 18);
     }},
    {Dispel, [](const Facts& f) -> int {
       // Same ladder as Matryoshka with a base one lower, an extra SevenStars rule at 22, and
       // combo values of 17.
       return Score(f.playerBlockers * 2 + 1)
           .when(f.blockedElements >= 1, 13)
           .when(f.blockedElements >= 2, 14)
           .when(f.playerHas(SevenStars), 22)
           .when(f.null(E::Fire) && f.playerHas(Inferno), 24)
           .when(f.null(E::Light) && f.player.countOf(E::Electric) >= 3 && f.opponentHas(FlashBeat), 24)
           .when(f.openElements == 0, 27)
           .when(f.opponentCombo && f.null(E::Fire), 17)
           .when(f.opponentCombo && f.null(E::Ice), 17);
     }},
    {SpiritStone, [](const Facts&) -> int { return 15; }},
    {Lifeline, zero},
    {TwilightOrb, [](const Facts& f) -> int {
       // The high-ap rule is last and wins whenever it applies: rows at 16 and 20 give 36 + 10 =
       // 46.
       return Score(f.playerPumpAp)
           .when(f.playerLife < 10, 2)
           .when(!f.playerHas(Moonlight) && f.turn < 2 && !f.null(E::Fire) && f.playerMeteorCount < 2, 24)
           .when(f.playerFullRepeaters >= 3 && f.turn < 4, 20)
           .when(f.playerHighApSum >= 16, f.playerHighApSum + 10);
     }},
    {NullMagic, zero},
    {Salvage, [](const Facts& f) -> int {
       // Scores 15 only when the opponent's row 10 is empty and the last destroyed skill was one
       // of the two oblivion skills.
       const SkillId last = f.duel.battle.lastDestroyed;
       return Score(3).when(f.opponent.row(10).skill == NoSkill && (last == ElixirOfOblivion || last == BulletOfOblivion), 15);
     }},
};

// Compares each entry's SkillId with its index, so a skill added out of order fails to compile.
constexpr bool scoresAreInSkillOrder() {
  for (int i = 0; i <= kSkillCount; ++i) {
    if (kScores[i].skill != i) return false;
  }
  return true;
}
static_assert(scoresAreInSkillOrder(), "one score row per skill, in SkillId order");

// The rules that overrule the table, in this order.
int AfterTable(const Facts& f, SkillId skill, int score) {
  // The order matters: when the opponent holds both Salvage and TrojanHorse, an Elixir at life 70
  // first gets 18 and then 25.
  const bool hasAp = f.ap >= 1;
  if (skill == ElixirOfOblivion && hasAp && f.opponentHas(Salvage) && f.life < 74) score = 18;
  if (skill == BulletOfOblivion && hasAp && f.opponentHas(Salvage)) score = f.null(E::Magic) ? 1 : 15;
  if (skill == ElixirOfOblivion && hasAp && f.opponentHas(TrojanHorse) && f.life < 84) score = 25;
  if (skill == BulletOfOblivion && hasAp && f.opponentHas(TrojanHorse)) score = 24;
  // A row without ap scores 0 whatever the earlier rules set.
  if (!hasAp) score = 0;
  // A sealed element's group scores 0, so such rows can never be chosen.
  if (f.opponent.fireSealed && isInGroup(skill, E::Fire)) score = 0;
  if (f.opponent.iceSealed && isInGroup(skill, E::Ice)) score = 0;
  return score;
}

}  // namespace

// heartThreshold is changed in the battle state and stays changed: with a threshold of 5, a
// ShockWave or Catfish row at 6 ap sets it to 0 before MagesHeart is scored.
void ScoreOpponentRows(Duel& duel, std::array<int, kRowCount>& slotScore) {
  BattleState& b = duel.battle;
  for (const CommandSlot& slot : duel.opponent.column) {
    if ((slot.skill == ShockWave || slot.skill == Catfish) && slot.ap > b.heartThreshold) b.heartThreshold = 0;
  }
  Facts facts = GatherFacts(duel);
  for (int i = 0; i < kRowCount; ++i) {
    const CommandSlot& slot = duel.opponent.column[i];
    // A value that is not a skill is scored as NoSkill, which keeps the kScores index in range and
    // gives such a row 0.
    const SkillId skill = isSkill(slot.skill) ? slot.skill : NoSkill;
    facts.ap = slot.ap;
    slotScore[i] = AfterTable(facts, skill, kScores[skill].score(facts));
  }
}

// The best score wins, the lowest row on screen among equals; the opponent passes when every
// score is 0.
int ChooseOpponentCommand(Duel& duel) {
  // slotScore[r - 1] holds the score of row r.
  std::array<int, kRowCount> slotScore{};
  ScoreOpponentRows(duel, slotScore);
  int chosen = kPass;
  int best = 0;
  for (int r = 1; r <= kRowCount; ++r) {
    // Only positive scores count, and >= lets a later row with an equal score take the choice.
    if (slotScore[r - 1] > 0 && slotScore[r - 1] >= best) {
      best = slotScore[r - 1];
      chosen = r;
    }
  }
  // A chosen row without ap still ends in a pass.
  if (chosen != kPass && duel.opponent.row(chosen).ap < 1) return kPass;
  return chosen;
}

namespace {

// The player has no attack the Null ability would ever cancel.
bool isIdleNull(const Duel& duel, SkillId skill) {
  // Skills that nullify nothing are never idle.
  const Element element = nullifiesOf(skill);
  return element != E::None && duel.player.countOf(element) == 0;
}

}  // namespace

// ChooseSacrifice does not give up a row holding one of these skills.
bool isPrecious(SkillId skill) {
  return skill == Salvage || skill == Shining || skill == DarkMatango || skill == Ichimokuren || skill == DragonBreath;
}

// Which of its own rows the opponent gives up. Each later step that finds a row replaces the
// earlier pick; within a step the lowest row on screen wins.
int ChooseSacrifice(Duel& duel, RuleEnv& env) {
  const Combatant& opponent = duel.opponent;
  // The first pick is random, so it stands when none of the steps below finds a row.
  int pick = RandomBetween(env, 1, kRowCount);
  // The scan goes up through the rows and keeps overwriting pick, so the last row that qualifies
  // is kept.
  const auto lowestRowWhere = [&](auto qualifies) {
    for (int r = 1; r <= kRowCount; ++r) {
      if (qualifies(opponent.row(r))) pick = r;
    }
  };
  lowestRowWhere([](const CommandSlot& s) { return s.skill != NoSkill && s.ap == 0; });
  lowestRowWhere([&](const CommandSlot& s) { return isIdleNull(duel, s.skill); });
  // A SoulSteal row is only given up while the player lacks Tempest.
  if (!duel.player.has(Tempest)) lowestRowWhere([](const CommandSlot& s) { return s.skill == SoulSteal; });
  lowestRowWhere([](const CommandSlot& s) { return s.skill == TrojanHorse || s.skill == SevenStars; });

  const SkillId picked = opponent.row(pick).skill;
  // When the pick is empty or precious, the first ElixirOfOblivion or BulletOfOblivion row is used
  // instead, and 0 is returned when there is none.
  if (picked != NoSkill && !isPrecious(picked)) return pick;
  for (int r = 1; r <= kRowCount; ++r) {
    const SkillId skill = opponent.row(r).skill;
    if (skill == ElixirOfOblivion || skill == BulletOfOblivion) return r;
  }
  return 0;
}

}  // namespace zalmoa
