// The lab's player. The "opponent" policy plays the player's side by the opponent's own mind
// turned around: the opponent's scoring table is run on a copy of the duel with the two sides
// swapped, and the best-scoring row among those the game would take is used (the lowest on screen
// among equals, as the opponent does). The few choices the opponent makes for itself elsewhere
// are mirrored too: MagesHeart boosts a ShockWave, Sunshine or Catfish row when there is one, and
// ElixirOfOblivion or BulletOfOblivion give up a row by the opponent's sacrifice steps. Shuffle is
// pressed on the opponent.
//
// How it differs from a person: it never looks ahead, never learns the opponent's deck from what
// it has seen, and where the opponent would pass (every score 0) it must still act, so it uses the
// lowest legal row on screen. It presses with perfect aim, and mashes StatueThrow at a steady ten
// presses a second.
//
// The "random" policy gives a floor: it picks uniformly among every command the game would take
// (row, button and middle-column row), with draws of its own.
#include "lab/player_policy.h"

#include <algorithm>

#include "battle/rules/rules.h"
#include "catalogue/split_mix.h"

namespace zalmoa::lab {
namespace {

bool isPumpRow(SkillId skill) { return skill == ShockWave || skill == Sunshine || skill == Catfish; }

bool isOblivion(SkillId skill) { return skill == ElixirOfOblivion || skill == BulletOfOblivion; }

}  // namespace

void CollectLegalCommands(const Duel& duel, std::vector<PlayerCommand>& out) {
  using B = TargetButton;
  out.clear();
  for (int r = 1; r <= kRowCount; ++r) {
    const CommandSlot& slot = duel.player.row(r);
    if (slot.skill == NoSkill || slot.ap < 1) continue;
    switch (kindOf(duel, slot.skill, Side::Player, true)) {
      case CommandKind::Attack:
      case CommandKind::Dispel:
        out.push_back({r, B::Opponent});
        break;
      case CommandKind::ColumnShuffle:
        out.push_back({r, B::Opponent});
        out.push_back({r, B::Self});
        break;
      case CommandKind::SelfHeal:
      case CommandKind::SelfAp:
        out.push_back({r, B::Self});
        break;
      case CommandKind::SlotTarget: {
        const B button = slot.skill == BulletOfOblivion ? B::Opponent : B::Self;
        for (int t = 1; t <= duel.battle.playerFilledRows; ++t) out.push_back({r, button, t});
        break;
      }
      case CommandKind::Field:
      case CommandKind::RowSwap:
      case CommandKind::Salvage:
      case CommandKind::ApSet:
      case CommandKind::Convert:
      case CommandKind::ApDouble:
        out.push_back({r, B::Field});
        break;
      default:
        break;  // passive, sealed, not now, or nothing to press
    }
  }
}

PlayerPolicy::PlayerPolicy() { legal_.reserve(128); }
PlayerPolicy::~PlayerPolicy() = default;

int PlayerPolicy::below(int n) {
  return static_cast<int>((SplitMixNext(draws_) >> 11) % static_cast<std::uint64_t>(n));
}

void PlayerPolicy::BeginBattle(LabPolicy kind, std::uint64_t seed) {
  kind_ = kind;
  draws_ = seed ^ 0x5EED0F1A5B00C0DEull;
  heartThreshold_ = 10 + below(31);  // the player's own MagesHeart threshold, drawn like the opponent's
}

PlayerCommand PlayerPolicy::Choose(const Duel& duel, std::span<const PlayerCommand> refused) {
  CollectLegalCommands(duel, legal_);
  std::erase_if(legal_, [&](const PlayerCommand& c) { return std::find(refused.begin(), refused.end(), c) != refused.end(); });
  if (legal_.empty()) return {};
  if (kind_ == LabPolicy::Random) return legal_[static_cast<std::size_t>(below(static_cast<int>(legal_.size())))];
  return ChooseByScores(duel);
}

PlayerCommand PlayerPolicy::ChooseByScores(const Duel& duel) {
  Duel& mirror = mirror_;
  mirror.player = duel.opponent;
  mirror.opponent = duel.player;
  mirror.battle = duel.battle;
  mirror.battle.heartThreshold = heartThreshold_;
  std::array<int, kRowCount> scores{};
  ScoreOpponentRows(mirror, scores);
  heartThreshold_ = mirror.battle.heartThreshold;

  int bestRow = 0;
  for (const PlayerCommand& c : legal_)
    if (bestRow == 0 || scores[c.row - 1] >= scores[bestRow - 1]) bestRow = c.row;

  PlayerCommand wanted{bestRow, TargetButton::None, 0};
  const SkillId skill = duel.player.row(bestRow).skill;
  if (skill == Shuffle) wanted.button = TargetButton::Opponent;
  if (skill == MagesHeart) wanted = {bestRow, TargetButton::Self, heartTarget(duel, bestRow, scores)};
  if (skill == ElixirOfOblivion) wanted = {bestRow, TargetButton::Self, sacrificeRow(duel)};
  if (skill == BulletOfOblivion) wanted = {bestRow, TargetButton::Opponent, sacrificeRow(duel)};
  for (const PlayerCommand& c : legal_)
    if (c.row == bestRow && (wanted.button == TargetButton::None || c == wanted)) return c;
  for (const PlayerCommand& c : legal_)
    if (c.row == bestRow) return c;
  return legal_.front();
}

// A pump row if there is one, the lowest on screen; else the best-scoring other row.
int PlayerPolicy::heartTarget(const Duel& duel, int ownRow, const std::array<int, kRowCount>& scores) {
  const int filled = duel.battle.playerFilledRows;
  int target = 0;
  for (int r = 1; r <= filled; ++r)
    if (isPumpRow(duel.player.row(r).skill)) target = r;
  if (target != 0) return target;
  for (int r = 1; r <= filled; ++r)
    if (r != ownRow && (target == 0 || scores[r - 1] >= scores[target - 1])) target = r;
  return target != 0 ? target : ownRow;
}

// The opponent's sacrifice steps from the player's side: each later step that finds a row
// replaces the pick, the lowest row on screen within a step.
int PlayerPolicy::sacrificeRow(const Duel& duel) {
  const Combatant& me = duel.player;
  const Combatant& them = duel.opponent;
  int pick = 1 + below(kRowCount);
  const auto lowestRowWhere = [&](auto qualifies) {
    for (int r = 1; r <= kRowCount; ++r)
      if (qualifies(me.row(r))) pick = r;
  };
  lowestRowWhere([](const CommandSlot& s) { return s.skill != NoSkill && s.ap == 0; });
  lowestRowWhere([&](const CommandSlot& s) {
    const Element element = nullifiesOf(s.skill);
    return element != Element::None && them.countOf(element) == 0;
  });
  if (!them.has(Tempest)) lowestRowWhere([](const CommandSlot& s) { return s.skill == SoulSteal; });
  lowestRowWhere([](const CommandSlot& s) { return s.skill == TrojanHorse || s.skill == SevenStars; });

  const SkillId picked = me.row(pick).skill;
  if (picked != NoSkill && !isPrecious(picked) && pick <= duel.battle.playerFilledRows) return pick;
  for (int r = 1; r <= kRowCount; ++r)
    if (isOblivion(me.row(r).skill)) return r;
  return 1;
}

}  // namespace zalmoa::lab
